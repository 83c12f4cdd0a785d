// Screen captures: the 58-byte header, padded rows written bottom-up, and
// the sizes that are refused.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/draw/draw_fixture.h"

namespace {

// A file that cannot be opened gives an empty vector rather than an error, so callers assert the
// size before they index or offset into the result.
std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {});
}

// Reads four bytes, lowest first, without a bounds check, so at + 3 must lie inside b. The top
// byte is cast before the shift because as a promoted int a value of 128 or more would reach the
// sign bit.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

using CaptureTest = DrawTest;

TEST_F(CaptureTest, NarrowCapturesPadTheirRowsToFourBytes) {
  FillBack(0xFFFF);
  // Right and bottom are exclusive, so this fills one pixel. Row 1 is the bottom row of a two-row
  // capture and so comes first in the file.
  elDraw::FillRect(0, 1, 1, 2, 0xF800);  // red at (0, 1)
  struct Case {
    int width;
    uint32_t rowSize;
  };
  // One pixel takes 3 bytes and needs one filler byte to reach 4; four pixels take 12 and need
  // none.
  for (const Case c : {Case{1, 4}, Case{4, 12}}) {
    SCOPED_TRACE(c.width);
    ASSERT_EQ(elDraw::SaveScreen("shot.bmp", c.width, 2), 1);
    const std::vector<uint8_t> file = ReadBytes(folder + "/shot.bmp");
    ASSERT_EQ(file.size(), 58 + 2 * c.rowSize);
    const std::vector<uint8_t> header(file.begin(), file.begin() + 58);
    std::vector<uint8_t> expected = {'B', 'M'};
    bmptest::Put32(expected, 58 + 2 * c.rowSize);
    bmptest::Put32(expected, 0);
    for (uint32_t v : {58u, 40u, static_cast<uint32_t>(c.width), 2u}) bmptest::Put32(expected, v);
    bmptest::Put16(expected, 1);
    bmptest::Put16(expected, 24);
    // The seventh value is what brings the header to 58 bytes: 10 up to here in the file part, 16
    // in the loop above, 4 for the two 16-bit fields and 28 here.
    for (uint32_t v : {0u, 2 * c.rowSize, 2834u, 2834u, 0u, 0u, 0u}) bmptest::Put32(expected, v);
    EXPECT_EQ(header, expected);
    // Bottom row first: the red pixel, then white, as 5-bit channels x 8.
    EXPECT_EQ(std::vector<uint8_t>(file.begin() + 58, file.begin() + 61), (std::vector<uint8_t>{0, 0, 248}));
    EXPECT_EQ(std::vector<uint8_t>(file.begin() + 58 + c.rowSize, file.begin() + 61 + c.rowSize),
              (std::vector<uint8_t>{248, 248, 248}));
    // At width 4 the same offset holds the second pixel's blue, 248, so the check applies to the
    // padded case alone.
    if (c.width == 1) {
      EXPECT_EQ(file[61], 0);  // the filler byte
    }
  }
}

TEST_F(CaptureTest, AFullScreenCaptureStartsWithTheBottomLeftPixel) {
  elDraw::FillRect(0, 599, 1, 600, 0x001F);  // blue
  // The top-right pixel ends the file: the top row is written last, and 800 x 3 = 2400 bytes is
  // already a multiple of four, so no filler follows it.
  elDraw::FillRect(799, 0, 800, 1, 0xFFFF);
  // The back buffer is 16-bit whatever depth the desktop reports.
  platform::SetDesktopDepth(32);
  ASSERT_EQ(elDraw::SaveScreen("BMP\\full.bmp", 800, 600), 1);
  const std::vector<uint8_t> file = ReadBytes(folder + "/BMP/full.bmp");
  ASSERT_EQ(file.size(), 58u + 2400u * 600u);
  EXPECT_EQ(U32(file, 2), file.size());
  EXPECT_EQ(std::vector<uint8_t>(file.begin() + 58, file.begin() + 61), (std::vector<uint8_t>{248, 0, 0}));
  EXPECT_EQ(std::vector<uint8_t>(file.end() - 3, file.end()), (std::vector<uint8_t>{248, 248, 248}));
}

TEST_F(CaptureTest, SizesOutsideTheBackBufferAndUnwritableFilesWriteNothing) {
  // Each pair breaks a single bound: zero, negative, or one past the 800 x 600 back buffer.
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {-1, 5}, {801, 1}, {1, 601}}) {
    EXPECT_EQ(elDraw::SaveScreen("shot.bmp", width, height), 0);
  }
  EXPECT_FALSE(std::filesystem::exists(folder + "/shot.bmp"));
  EXPECT_EQ(elDraw::SaveScreen("no\\such\\folder.bmp", 8, 8), 0);
  elDraw::ReleaseAll();
  EXPECT_EQ(elDraw::SaveScreen("shot.bmp", 8, 8), 0);
  EXPECT_TRUE(reports.empty());
}

TEST_F(CaptureTest, ACaptureReplacesTheFileAtItsNameWholeAndNeverWritesThroughALink) {
  namespace fs = std::filesystem;
  const std::string shot = folder + "/shot.bmp";
  const std::string kept = folder + "/kept.txt";
  { std::ofstream(kept) << "someone's file"; }
  // Opening the name for writing in place would follow the link and overwrite kept.txt, so the
  // checks below look at both the name and the link's target.
  fs::create_symlink(kept, shot);
  ASSERT_EQ(elDraw::SaveScreen("shot.bmp", 8, 8), 1);
  EXPECT_FALSE(fs::is_symlink(shot));
  EXPECT_EQ(ReadBytes(shot).size(), 58u + 24u * 8u);
  const std::string keptText = "someone's file";
  EXPECT_EQ(ReadBytes(kept), std::vector<uint8_t>(keptText.begin(), keptText.end()));

  // A larger old file leaves no tail behind, and no temporary is left over.
  fs::resize_file(shot, 100000);
  FillBack(0x0000);
  // The new file needs only 58 + 2 x 12 = 82 bytes, so writing over the 100000-byte file without
  // truncating it would fail the size check.
  ASSERT_EQ(elDraw::SaveScreen("shot.bmp", 4, 2), 1);
  const std::vector<uint8_t> file = ReadBytes(shot);
  ASSERT_EQ(file.size(), 58u + 2u * 12u);
  EXPECT_EQ(U32(file, 2), file.size());
  EXPECT_TRUE(std::all_of(file.begin() + 58, file.end(), [](uint8_t b) { return b == 0; }));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  // Directory iteration has no fixed order, so the names are sorted before the whole list is
  // compared; an extra file of any name fails the test.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"BMP", "kept.txt", "shot.bmp"}));
  EXPECT_TRUE(reports.empty());
}

TEST_F(CaptureTest, DepthsOtherThanSixteenAndThirtyTwoWriteNothingAndSaySo) {
  for (const int depth : {8, 15, 24}) {
    SCOPED_TRACE(depth);
    platform::SetDesktopDepth(depth);
    EXPECT_EQ(elDraw::SaveScreen("shot.bmp", 8, 8), 0);
    EXPECT_FALSE(std::filesystem::exists(folder + "/shot.bmp"));
  }
  for (const int depth : {16, 32}) {
    SCOPED_TRACE(depth);
    platform::SetDesktopDepth(depth);
    ASSERT_EQ(elDraw::SaveScreen("shot.bmp", 8, 8), 1);
    EXPECT_EQ(ReadBytes(folder + "/shot.bmp").size(), 58u + 24u * 8u);
    // Removed so that the next depth's size check cannot pass on this capture's file.
    std::filesystem::remove(folder + "/shot.bmp");
  }
  EXPECT_TRUE(reports.empty());
}

}  // namespace
