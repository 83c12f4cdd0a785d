// Screenshots and the PNG writer: the file's pixels read back, the names,
// and a folder that cannot be written reported once.
#include "platform/screenshot.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/pixels.h"
#include "platform/png_file.h"
#include "platform/program_identity.h"

namespace {

namespace fs = std::filesystem;
using ::testing::internal::CaptureStderr;
using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStderr;
using ::testing::internal::GetCapturedStdout;

// Saves small hand-built frames as screenshots and checks the files, their names and what is
// printed. The fixture gives each process a folder of its own, cleared before and after each test
// but not created, so that a test can see SaveScreenshot make it or can prepare obstacles in it
// first. ReadPng goes straight to libpng, which keeps the check of saved pixels independent of the
// project's own reader. Bad sizes are also given directly to WritePngFile, and the file name
// format is tested without the fixture, as it touches no folder.
class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("poko_shots_" + std::to_string(getpid()));
    fs::remove_all(folder);
  }
  void TearDown() override {
    fs::remove_all(folder);
    platform::SetPicturesFolderForTesting("");
  }
  fs::path folder;
};

// Reads a PNG back as 8-bit RGBA rows.
bool ReadPng(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba) {
  // libpng needs the structure zeroed and its version set before the first call.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  // The format has to be chosen between the two read calls: it sets the size PNG_IMAGE_SIZE
  // computes and tells the finishing call what to convert to.
  image.format = PNG_FORMAT_RGBA;
  rgba.resize(PNG_IMAGE_SIZE(image));
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  // The nulls mean no background colour and no colour map, and a row stride of 0 means rows packed
  // without gaps.
  return png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) != 0;
}

TEST_F(ScreenshotTest, SavesTheFrameAsPngAndPrintsItsPath) {
  // PackRgb packs for the current global layout, so this must come before the frame's pixels are
  // made.
  platform::SetPixelLayout(platform::PixelLayout::Rgb565);
  platform::Surface frame;
  frame.width = 3;
  frame.height = 2;
  // The pitch is in bytes: 8 bytes are four 16-bit pixels, one more than the width.
  frame.pitch = 8;  // one spare pixel per row, which must not show
  frame.pixels = {platform::PackRgb(255, 255, 255), platform::PackRgb(0, 0, 0), platform::PackRgb(255, 0, 0), 0x1234,
                  platform::PackRgb(0, 255, 0), platform::PackRgb(0, 0, 255), platform::PackRgb(128, 64, 32), 0x1234};
  CaptureStdout();
  const std::string path = platform::SaveScreenshot(frame, (folder / "deeper").string());  // made when missing
  const std::string printed = GetCapturedStdout();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(printed, path + "\n");
  EXPECT_EQ(fs::path(path).parent_path(), folder / "deeper");
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  ASSERT_TRUE(ReadPng(path, w, h, rgba));
  ASSERT_EQ(w, 3);
  ASSERT_EQ(h, 2);
  // The last pixel shows the loss in 5-6-5: 128, 64, 32 are kept as 16, 16, 4, and repeating the
  // top bits widens these to 132, 65, 33. Alpha is 255 throughout.
  const std::vector<uint8_t> expected = {255, 255, 255, 255, 0, 0, 0, 255, 255, 0,   0,   255,
                                         0,   255, 0,   255, 0, 0, 255, 255, 132, 65, 33, 255};
  EXPECT_EQ(rgba, expected);

  // A second one in the same second gets a name of its own.
  CaptureStdout();
  // If the clock has moved on, the time in the name differs; if not, the number does. The check
  // holds either way.
  const std::string second = platform::SaveScreenshot(frame, (folder / "deeper").string());
  GetCapturedStdout();
  EXPECT_FALSE(second.empty());
  EXPECT_NE(second, path);
}

// A dangling link looks absent to a check that follows links, and opening it for writing in the
// usual way would create its target. The saver must treat the name as taken and go on to number 2.
TEST_F(ScreenshotTest, ALinkPlantedUnderTheNextNameIsPassedOver) {
  const fs::path shots = folder / "shots";
  fs::create_directories(shots);
  // Dangling links under this second's and the next second's first name,
  // both pointing out of the pictures folder.
  const fs::path outside = folder / "outside.png";
  const std::time_t now = std::time(nullptr);
  // The clock may tick between this reading and the save, so the first name is occupied for both
  // seconds.
  for (std::time_t t : {now, now + 1}) {
    std::tm local{};
    localtime_r(&t, &local);
    fs::create_symlink(outside, shots / platform::ScreenshotFileName(local, 1));
  }
  platform::Surface frame;
  frame.width = frame.height = 1;
  frame.pitch = 2;
  frame.pixels = {0};
  CaptureStdout();
  const std::string path = platform::SaveScreenshot(frame, shots.string());
  GetCapturedStdout();
  ASSERT_FALSE(path.empty());
  // fs::exists follows links, so the target's own path is tested here: it must not have come into
  // being.
  EXPECT_FALSE(fs::exists(outside));
  EXPECT_FALSE(fs::is_symlink(path));
  EXPECT_EQ(fs::path(path).parent_path(), shots);
  EXPECT_NE(path.find("-2.png"), std::string::npos) << path;
}

TEST_F(ScreenshotTest, AFolderThatCannotBeWrittenIsReportedOnce) {
  fs::create_directories(folder);
  std::ofstream(folder / "file") << "not a folder";
  platform::Surface frame;
  frame.width = frame.height = 1;
  frame.pitch = 2;
  frame.pixels = {0};
  // The path runs through a regular file, so creating the folder fails whatever permissions the
  // test runs with.
  const std::string blocked = (folder / "file" / "shots").string();
  CaptureStderr();
  EXPECT_EQ(platform::SaveScreenshot(frame, blocked), "");
  EXPECT_EQ(platform::SaveScreenshot(frame, blocked), "");
  const std::string err = GetCapturedStderr();
  EXPECT_NE(err.find("cannot save screenshots in " + blocked), std::string::npos) << err;
  // The first newline is also the last character, so the second failed save added nothing.
  EXPECT_EQ(err.find('\n'), err.size() - 1) << err;  // one line
}

TEST_F(ScreenshotTest, MalformedFramesAreNotRead) {
  platform::Surface frame;
  frame.width = 4;
  frame.height = 4;
  frame.pitch = 8;
  // Four rows of 8 bytes need 16 pixels and only 10 are there. The frame is turned down without a
  // message, unlike a folder that cannot be written.
  frame.pixels.resize(10);  // too short for four rows
  CaptureStderr();
  EXPECT_EQ(platform::SaveScreenshot(frame, folder.string()), "");
  EXPECT_EQ(GetCapturedStderr(), "");
  const uint8_t pixel[4] = {};
  // One case each for zero width, negative height, an unsupported channel count and too great a
  // width. They must be refused before any pixels are read, as the buffer holds just four bytes
  // and a row of 70000 RGBA pixels would take 280,000.
  for (auto [w, h, channels] : {std::tuple{0, 5, 3}, std::tuple{5, -1, 3}, std::tuple{1, 1, 2}, std::tuple{70000, 1, 4}}) {
    std::string error;
    EXPECT_FALSE(platform::WritePngFile((folder / "x.png").string(), w, h, channels, pixel, error));
    EXPECT_FALSE(error.empty());
  }
  EXPECT_FALSE(fs::exists(folder / "x.png"));
}

// Number 1 adds no suffix and later ones are appended, as in "-2". Fields are padded with zeros,
// and tm_mon 0 is written as 01.
TEST(ScreenshotNameTest, DateAndTimeWithANumberForTheSameSecond) {
  platform::SetProgramIdentity("pokopoko", "");  // the name starts with the program's
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 0;
  t.tm_mday = 5;
  t.tm_hour = 9;
  t.tm_min = 7;
  t.tm_sec = 3;
  EXPECT_EQ(platform::ScreenshotFileName(t, 1), "pokopoko-2026-01-05-09-07-03.png");
  EXPECT_EQ(platform::ScreenshotFileName(t, 2), "pokopoko-2026-01-05-09-07-03-2.png");
}

}  // namespace
