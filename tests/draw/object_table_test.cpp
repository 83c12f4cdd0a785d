// The object table: numbering, name limits, a full table, failed loads,
// name resolution, colour keys (black, near-black, corner), swapping,
// creating and releasing entries.
#include "platform/resources.h"
#include "tests/draw/draw_fixture.h"

namespace {

using ObjectTableTest = DrawTest;

// Loads and creates draw on one numbering, and loading the same file twice gives two separate
// entries. Numbers 0 to 3 are already taken when the test starts, so the first free one is 4.
TEST_F(ObjectTableTest, LoadsTakeTheLowestFreeNumberFromFour) {
  WriteSolid("BMP/a.bmp", 2, 2, 0xFFFFFF);
  EXPECT_EQ(elDraw::LoadObject("BMP\\a.bmp", 2), 4);
  EXPECT_EQ(elDraw::LoadObject("BMP\\a.bmp", 2), 5);
  EXPECT_EQ(elDraw::CreateObject(3, 3, 2), 6);
  EXPECT_EQ(elDraw::LoadObject("BMP\\a.bmp", 2), 7);
  // Releasing clears the name, the surface and the size. The empty name is what the tests here
  // read as a free entry, and the next load fills the gap at 5 instead of going on to 8.
  elDraw::ReleaseObject(5);
  EXPECT_EQ(ObjectTable[5].name[0], '\0');
  EXPECT_EQ(ObjectTable[5].surface, nullptr);
  EXPECT_EQ(ObjectTable[5].width, 0);
  EXPECT_EQ(elDraw::LoadObject("BMP\\a.bmp", 2), 5);
  // The entries are given back in the order 6, 4, yet 4 is handed out first. The choice follows
  // the number, not the order of release, and the create and the load after it share the two gaps.
  elDraw::ReleaseObject(6);
  elDraw::ReleaseObject(4);
  EXPECT_EQ(elDraw::CreateObject(3, 3, 2), 4);
  EXPECT_EQ(elDraw::LoadObject("BMP\\a.bmp", 2), 6);
  EXPECT_STREQ(ObjectTable[6].name, "BMP\\a.bmp");
  EXPECT_EQ(ObjectTable[6].fromPack, 0);
  EXPECT_EQ(ObjectTable[6].placement, 2);
  EXPECT_TRUE(reports.empty());
}

// The limit counts the whole name with its folder: 4 characters for the folder part, 22 for the
// n's and 4 for the extension make 30.
TEST_F(ObjectTableTest, NamesUpToThirtyCharactersLoad) {
  const std::string thirty = "BMP\\" + std::string(22, 'n') + ".bmp";
  ASSERT_EQ(thirty.size(), 30u);
  WriteSolid("BMP/" + std::string(22, 'n') + ".bmp", 2, 2, 0xFFFFFF);
  // The picture with the 31-character name exists on disk as well, so the refusals below come from
  // the length and not from a missing file.
  WriteSolid("BMP/" + std::string(23, 'n') + ".bmp", 2, 2, 0xFFFFFF);
  EXPECT_EQ(elDraw::LoadObject(thirty, 2), 4);
  EXPECT_STREQ(ObjectTable[4].name, thirty.c_str());
  const std::string thirtyOne = "BMP\\" + std::string(23, 'n') + ".bmp";
  EXPECT_EQ(elDraw::LoadObject(thirtyOne, 2), 0);
  // The length is checked before the entry is touched, which is why entry 4 keeps its picture
  // here. A swap that fails later, while reading the file, frees the entry instead.
  EXPECT_EQ(elDraw::SwapObject(thirtyOne, 4, 2), 0);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0], "elDraw::LoadObject : ファイル名またはリソース名が長すぎます");
  EXPECT_EQ(reports[1], "elDraw::SwapObject : ファイル名またはリソース名が長すぎます");
  EXPECT_EQ(ObjectTable[5].name[0], '\0');  // nothing claimed
  EXPECT_STREQ(ObjectTable[4].name, thirty.c_str());  // nothing swapped
}

// Creating 1 x 1 entries fills the table without needing a file for each. The loop also checks
// that the numbers come out in sequence, from 4 up to kObjectCount - 1.
TEST_F(ObjectTableTest, AFullTableRefusesLoadsAndCreates) {
  WriteSolid("BMP/a.bmp", 2, 2, 0xFFFFFF);
  for (int i = 4; i < kObjectCount; ++i) ASSERT_EQ(elDraw::CreateObject(1, 1, 2), i);
  EXPECT_EQ(elDraw::LoadObject("BMP\\a.bmp", 2), 0);
  EXPECT_EQ(elDraw::CreateObject(1, 1, 2), 0);
  EXPECT_EQ(reports, (std::vector<std::string>{"elDraw::LoadObject : オブジェクト数が多過ぎます",
                                              "elDraw::CreateObject : オブジェクト数が多過ぎます"}));
  // One gap in the middle is enough: the load that was refused a moment ago now succeeds and gets
  // exactly the released number.
  elDraw::ReleaseObject(300);
  EXPECT_EQ(elDraw::LoadObject("BMP\\a.bmp", 2), 300);
}

TEST_F(ObjectTableTest, AMissingOrBrokenFileIsReportedAndLeavesTheEntryFree) {
  // Five bytes carry the BMP signature but stop well inside the 14-byte file header, so the file
  // opens but cannot be decoded.
  ASSERT_TRUE(bmptest::WriteFile(folder + "/BMP/broken.bmp", {'B', 'M', 1, 2, 3}));
  // The names cover different ways to fail, among them a folder given as a file, and each must end
  // in the same single report. Clearing the reports first keeps one round from hiding another's.
  for (const char* name : {"BMP\\missing.bmp", "BMP\\broken.bmp", "BMP", ""}) {
    reports.clear();
    EXPECT_EQ(elDraw::LoadObject(name, 2), 0) << name;
    EXPECT_EQ(reports, std::vector<std::string>{"elDraw::LoadObject : BMPファイルを読み込めません"});
    EXPECT_EQ(ObjectTable[4].name[0], '\0');
    EXPECT_EQ(ObjectTable[4].surface, nullptr);
  }
  // A sprite that cannot be made has its own message. Entry 4 is free before and after, so a
  // failed create leaves no claimed number behind.
  EXPECT_EQ(elDraw::CreateObject(70000, 4, 2), 0);
  EXPECT_EQ(reports.back(), "elDraw::CreateObject : スプライトを作成できません");
  EXPECT_EQ(ObjectTable[4].name[0], '\0');
}

// Both folders and the file differ in case from the name asked for, so each part of the path has
// to be matched without regard to case, also on a file system that tells cases apart. The 3 x 2
// size shows that the right picture was read.
TEST_F(ObjectTableTest, NamesResolveCaseInsensitivelyWithBackslashes) {
  std::filesystem::create_directories(folder + "/pics/Boss01");
  WriteSolid("pics/Boss01/Dragon_Head.BMP", 3, 2, 0xFFFFFF);
  const int object = elDraw::LoadObject("PICS\\boss01\\dragon_head.bmp", 2);
  ASSERT_EQ(object, 4);
  EXPECT_EQ(ObjectTable[object].width, 3);
  EXPECT_EQ(ObjectTable[object].height, 2);
  EXPECT_TRUE(reports.empty());
}

TEST_F(ObjectTableTest, EmbeddedResourcesLoadByTheirBareName) {
  // The resource depends on the build, so the test is skipped where it is absent. The picture's
  // size is not known here, hence the loose check for a width above 0.
  const platform::EmbeddedResource* icon = platform::FindResource("MAIN");
  if (!icon) GTEST_SKIP() << "this build embeds no MAIN picture";
  const int object = elDraw::LoadObject("MAIN", 2);
  EXPECT_EQ(object, 4);
  EXPECT_GT(ObjectTable[object].width, 0);
  EXPECT_TRUE(reports.empty());
}

TEST_F(ObjectTableTest, AFileInTheProgramFolderComesBeforeAResourceOfTheSameName) {
  if (!platform::FindResource("MAIN")) GTEST_SKIP() << "this build embeds no MAIN picture";
  // The file has no extension, so its name equals the resource's. Its 3 x 2 size tells which of
  // the two was loaded.
  WriteSolid("MAIN", 3, 2, 0xFFFFFF);
  const int object = elDraw::LoadObject("MAIN", 2);
  ASSERT_EQ(object, 4);
  EXPECT_EQ(ObjectTable[object].width, 3);
  EXPECT_EQ(ObjectTable[object].height, 2);
}

TEST_F(ObjectTableTest, AProgramFolderTooLongForItsBufferFindsNoFiles) {
  // The same picture lies in the current directory, where a cut-off or
  // empty folder would wrongly find it.
  WriteSolid("BMP/a.bmp", 2, 2, 0xFFFFFF);
  // The current directory belongs to the whole process. It is put back right after the load and
  // before the checks, so that neither the checks nor later tests run from inside the test folder.
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  platform::OverrideExecutableDir("/" + std::string(300, 'd') + "/");
  const int object = elDraw::LoadObject("BMP\\a.bmp", 2);
  std::filesystem::current_path(previous);
  EXPECT_EQ(object, 0);
  EXPECT_EQ(reports, std::vector<std::string>{"elDraw::LoadObject : BMPファイルを読み込めません"});
}

// A 4 x 1 strip: black, near-black that keeps a 16-bit value of its own,
// near-black that reduces to black, white.
const std::vector<uint32_t> kDarkStrip = {0x000000, 0x080408, 0x070307, 0xFFFFFF};

// Fills the first four pixels of the back buffer with the background, draws the strip over them
// with its key, and returns what is there. A pixel that still holds the background was
// transparent, so the background must differ from the strip's own colours. The buffer is unlocked
// before the draw.
std::vector<uint16_t> DrawStripOver(int object, uint16_t background) {
  platform::Surface* back = elDraw::BackBuffer();
  int pitch = 0;
  std::fill_n(platform::Lock(*back, pitch), 4, background);
  platform::Unlock(*back);
  elDraw::Draw(0, 0, object, 0, 0, 4, 1);
  return std::vector<uint16_t>(back->pixels.begin(), back->pixels.begin() + 4);
}

TEST_F(ObjectTableTest, BlackKeyLeavesBlackTransparentButNotNearBlack) {
  for (platform::PixelLayout layout : {platform::PixelLayout::Rgb565, platform::PixelLayout::Rgb555}) {
    // Each round starts the layer anew in the other layout, so the picture gets number 4 both
    // times.
    StartLayer(layout);
    WritePicture("BMP/dark.bmp", 4, 1, kDarkStrip);
    const int object = elDraw::LoadObject("BMP\\dark.bmp", 2);
    ASSERT_EQ(object, 4);
    EXPECT_EQ(ObjectTable[object].colorKey, 0);
    // The low bits are dropped, so (8, 4, 8) packs to 0x0821 in 5-6-5 and to 0x0401 in 5-5-5, both
    // different from black. (7, 3, 7) becomes 0 in either layout and turns transparent with the
    // real black.
    const uint16_t nearBlack = platform::PackRgb(8, 4, 8);
    const uint16_t white = static_cast<uint16_t>(PixelFormat.fullMask);
    EXPECT_EQ(DrawStripOver(object, 0x1111), (std::vector<uint16_t>{0x1111, nearBlack, 0x1111, white}));
  }
}

// In corner mode the colorKey field holds -1, and the colour itself is kept in the surface. The
// two strips differ in their first pixel alone, so the same setting makes magenta transparent in
// one and green in the other.
TEST_F(ObjectTableTest, CornerModeKeysEachPictureOnItsTopLeftPixel) {
  WritePicture("BMP/corner.bmp", 4, 1, {0xFF00FF, 0x000000, 0xFF00FF, 0x00FF00});
  WritePicture("BMP/corner2.bmp", 4, 1, {0x00FF00, 0x000000, 0xFF00FF, 0x00FF00});
  elDraw::SetCornerColorKey();
  const int first = elDraw::LoadObject("BMP\\corner.bmp", 2);
  const int second = elDraw::LoadObject("BMP\\corner2.bmp", 2);
  EXPECT_EQ(ObjectTable[first].colorKey, -1);
  const uint16_t magenta = platform::PackRgb(255, 0, 255), green = platform::PackRgb(0, 255, 0);
  EXPECT_EQ(DrawStripOver(first, 0x1111), (std::vector<uint16_t>{0x1111, 0, 0x1111, green}));
  EXPECT_EQ(DrawStripOver(second, 0x1111), (std::vector<uint16_t>{0x1111, 0, magenta, 0x1111}));

  // The per-object setters: a colour, then the corner again.
  EXPECT_EQ(elDraw::SetObjectColorKey(first, 0x000000), 1);
  EXPECT_EQ(ObjectTable[first].colorKey, 0);
  // With black as the key, the second pixel is the transparent one and magenta is drawn again. The
  // setter works on the loaded surface, without a reload.
  EXPECT_EQ(DrawStripOver(first, 0x1111), (std::vector<uint16_t>{magenta, 0x1111, magenta, green}));
  EXPECT_EQ(elDraw::SetObjectCornerColorKey(first), 1);
  EXPECT_EQ(ObjectTable[first].colorKey, -1);
  EXPECT_EQ(DrawStripOver(first, 0x1111), (std::vector<uint16_t>{0x1111, 0, 0x1111, green}));

  // CopyColorKey gives the surface the other's key but keeps the field.
  EXPECT_EQ(elDraw::CopyColorKey(first, second), 1);
  EXPECT_EQ(ObjectTable[first].colorKey, -1);
  // The second picture's key is green, which the first has in its last pixel. The field still says
  // -1, so it no longer describes the key the surface draws with.
  EXPECT_EQ(DrawStripOver(first, 0x1111), (std::vector<uint16_t>{magenta, 0, magenta, 0x1111}));
  // 100 lies inside the table but holds no picture, so a valid number alone is not enough.
  // CopyColorKey has to check both of its numbers, hence the two orders.
  for (int bad : {-1, 512, 100}) {
    EXPECT_EQ(elDraw::CopyColorKey(first, bad), 0);
    EXPECT_EQ(elDraw::CopyColorKey(bad, first), 0);
    EXPECT_EQ(elDraw::SetObjectCornerColorKey(bad), 0);
  }
}

TEST_F(ObjectTableTest, SwapKeepsTheNumberAndTakesTheNewSize) {
  WriteSolid("BMP/small.bmp", 2, 3, 0xFFFFFF);
  WriteSolid("BMP/large.bmp", 7, 5, 0xFF0000);
  const int object = elDraw::LoadObject("BMP\\small.bmp", 2);
  // The mode changes after the first load, so the -1 found below shows that a swap takes the key
  // setting of the moment, not the one the entry was loaded with.
  elDraw::SetCornerColorKey();
  EXPECT_EQ(elDraw::SwapObject("BMP\\large.bmp", object, 2), 1);
  EXPECT_STREQ(ObjectTable[object].name, "BMP\\large.bmp");
  EXPECT_EQ(ObjectTable[object].width, 7);
  EXPECT_EQ(ObjectTable[object].height, 5);
  EXPECT_EQ(ObjectTable[object].colorKey, -1);
  // (6, 4) is the last pixel of a 7 x 5 picture and lies outside the old 2 x 3 one, so the surface
  // was replaced along with the size fields.
  EXPECT_EQ(ObjectPixel(object, 6, 4), platform::PackRgb(255, 0, 0));
  // Into a free entry too; a failed swap leaves the entry free.
  EXPECT_EQ(elDraw::SwapObject("BMP\\small.bmp", 40, 2), 1);
  EXPECT_EQ(ObjectTable[40].width, 2);
  EXPECT_EQ(elDraw::SwapObject("BMP\\gone.bmp", object, 2), 0);
  EXPECT_EQ(reports, std::vector<std::string>{"elDraw::SwapObject : BMPファイルを読み込めません"});
  EXPECT_EQ(ObjectTable[object].name[0], '\0');
  EXPECT_EQ(ObjectTable[object].surface, nullptr);
  // The failed swap gave up the old picture, so its number is the lowest free one again, while 40
  // stays in use.
  EXPECT_EQ(elDraw::LoadObject("BMP\\small.bmp", 2), object);
}

// A created entry has no file behind it. The name "*" marks it as taken, and RestoreAll does not
// try to reload it.
TEST_F(ObjectTableTest, CreatedEntriesAreBlackStarEntries) {
  elDraw::SetCornerColorKey();
  const int object = elDraw::CreateObject(768, 576, 2);
  ASSERT_EQ(object, 4);
  const elDrawObject& entry = ObjectTable[object];
  EXPECT_STREQ(entry.name, "*");
  EXPECT_EQ(entry.width, 768);
  EXPECT_EQ(entry.height, 576);
  EXPECT_EQ(entry.colorKey, -1);
  // Zero-filled, so even in corner mode the key is black.
  EXPECT_EQ(entry.surface->key, 0);
  EXPECT_EQ(std::count(entry.surface->pixels.begin(), entry.surface->pixels.end(), 0),
            768 * 576);
}

}  // namespace
