// Picture packs: the file layout the builder writes, the colour reduction,
// appending, loading into the table, swapping and reloading after a loss,
// and damaged packs.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/draw/draw_fixture.h"

namespace {

// A file that cannot be opened gives an empty vector rather than an error, so a missing pack shows
// up as a failed size or content comparison.
std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {});
}

// Low byte first, whatever the host's byte order: 0x7C00 becomes 00 7C. Bits above the sixteenth
// are dropped.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

// One pack entry as the file stores it.
std::vector<uint8_t> Entry(int width, int height, const std::string& name, const std::vector<uint16_t>& pixels) {
  // The layout is width, height, the name with a closing zero, then two bytes a pixel. The pixel
  // count is not checked against width times height, which lets the damage tests write headers
  // that promise more than follows.
  std::vector<uint8_t> out;
  Put16(out, static_cast<uint32_t>(width));
  Put16(out, static_cast<uint32_t>(height));
  out.insert(out.end(), name.begin(), name.end());
  out.push_back(0);
  for (uint16_t p : pixels) Put16(out, p);
  return out;
}

// Entries stand back to back with no header, count or padding between them, so joining their bytes
// gives a whole pack.
std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Adds pack writing and building to the drawing fixture. Names are relative to the fixture's own
// program folder, which lasts for the whole test, even across a second StartLayer.
class PackTest : public DrawTest {
 protected:
  // The assertion leaves only this helper when the write fails, so the calling test would run on
  // without the pack having been chosen.
  void WritePack(const std::vector<uint8_t>& bytes, const std::string& name = "pics.pak") {
    ASSERT_TRUE(bmptest::WriteFile(folder + "/" + name, bytes));
    elDraw::SetPackFile(name);
  }
  // Builds a pack at the full-colour depth the builder needs.
  int Build(const std::string& pack, const std::string& from, int fresh) {
    // The depth goes back to 16 before the result is returned. Tests that call Convert directly
    // rely on that to meet the refusal on a 16-bit desktop.
    platform::SetDesktopDepth(32);
    const int result = elDraw::Convert(pack, from, fresh);
    platform::SetDesktopDepth(16);
    return result;
  }
  bool Exists(const std::string& name) { return std::filesystem::exists(folder + "/" + name); }
};

TEST_F(PackTest, BuildsTheEntriesOfAFolderInNameOrderAndFindsTheSecond) {
  std::filesystem::create_directories(folder + "/src");
  // Written in reverse order: the pack still lists A before B.
  WriteSolid("src/b.bmp", 1, 1, 0x0000FF);
  WritePicture("src/A.BMP", 2, 1, {0xFF0000, 0x00FF00});
  ASSERT_EQ(Build("pics.pak", "src", 1), 1);

  // Each entry takes 4 bytes of size, 6 of name with its zero, and 2 a pixel: 14 for A and 12 for
  // B make the 26 checked below. Pure red is 31 in the top five-bit field, 31 << 10 = 0x7C00.
  const std::vector<uint8_t> expected =
      Join({Entry(2, 1, "A.BMP", {0x7C00, 0x03E0}), Entry(1, 1, "B.BMP", {0x001F})});
  ASSERT_EQ(expected.size(), 26u);
  EXPECT_EQ(ReadBytes(folder + "/pics.pak"), expected);

  elDraw::SetPackFile("pics.pak");
  const int object = elDraw::LoadPack("b.bmp", 2);
  ASSERT_EQ(object, 4);
  // The request was in lower case, yet the table holds the pack's own spelling: the search ignores
  // case and the stored name is the one kept.
  EXPECT_STREQ(ObjectTable[object].name, "B.BMP");
  EXPECT_EQ(ObjectTable[object].fromPack, 1);
  EXPECT_EQ(ObjectTable[object].width, 1);
  EXPECT_EQ(ObjectTable[object].height, 1);
  EXPECT_EQ(ObjectPixel(object, 0, 0), 0x001F);
  EXPECT_TRUE(reports.empty());
}

TEST_F(PackTest, StoresBlackAsZeroAndNoOtherColourAsZero) {
  std::filesystem::create_directories(folder + "/src");
  // Each channel loses its low three bits. 0x070707 and 0x010000 would both come out as 0, so they
  // are stored as 1 and stay distinct from true black; 0x080000 keeps one step of red, 1 << 10 =
  // 0x0400.
  const std::vector<uint32_t> colours = {0x000000, 0x070707, 0x080000, 0x000800, 0x000008, 0xFFFFFF, 0x010000};
  WritePicture("src/c.bmp", static_cast<int>(colours.size()), 1, colours);
  ASSERT_EQ(Build("pics.pak", "src", 1), 1);
  EXPECT_EQ(ReadBytes(folder + "/pics.pak"),
            Entry(7, 1, "C.BMP", {0x0000, 0x0001, 0x0400, 0x0020, 0x0001, 0x7FFF, 0x0001}));
}

TEST_F(PackTest, ReadsFullEightBitChannelsWhateverTheScreenLayout) {
  // 5-5-5 surfaces hold green in 5 bits, 5-6-5 in 6: the pack is the same.
  std::filesystem::create_directories(folder + "/src");
  // Near-black colours a 16-bit surface would already have turned black.
  WritePicture("src/c.bmp", 3, 1, {0x0C0C0C, 0x050505, 0x000400});
  ASSERT_EQ(Build("first.pak", "src", 1), 1);
  // Only the layer starts afresh here. The folder keeps its source picture and first.pak, so both
  // builds read the same file and can be compared.
  StartLayer(platform::PixelLayout::Rgb555);
  ASSERT_EQ(Build("second.pak", "src", 1), 1);
  EXPECT_EQ(ReadBytes(folder + "/first.pak"), ReadBytes(folder + "/second.pak"));
  // 0x0C is 12, and 12 >> 3 = 1 in each channel gives 0x0421. The other two colours reduce to 0
  // and are raised to 1, although green 4 would survive in a six-bit channel.
  EXPECT_EQ(ReadBytes(folder + "/first.pak"), Entry(3, 1, "C.BMP", {0x0421, 0x0001, 0x0001}));
}

TEST_F(PackTest, LoadsFifteenBitPixelsIntoTheScreenLayout) {
  // For 5-6-5 the five green bits move up by one: 31 becomes 62, so white is 0xF800 + 0x07C0 +
  // 0x001F = 0xFFDF. In 0x0421 green 1 becomes 2, giving 0x0841.
  WritePack(Entry(2, 1, "W.BMP", {0x7FFF, 0x0421}));
  int object = elDraw::LoadPack("w.bmp", 2);
  ASSERT_NE(object, 0);
  EXPECT_EQ(ObjectPixel(object, 0, 0), 0xFFDF);  // green's lowest bit stays 0
  EXPECT_EQ(ObjectPixel(object, 1, 0), 0x0841);

  StartLayer(platform::PixelLayout::Rgb555);
  elDraw::SetPackFile("pics.pak");
  object = elDraw::LoadPack("W.BMP", 2);
  ASSERT_NE(object, 0);
  EXPECT_EQ(ObjectPixel(object, 0, 0), 0x7FFF);
  EXPECT_EQ(ObjectPixel(object, 1, 0), 0x0421);
}

TEST_F(PackTest, EntriesPastTheFirstQuarterMebibyteAreFoundWhereverTheirHeadersFall) {
  // 4000 entries of 90 bytes: the walk reads the file a block at a time, and
  // headers fall across the blocks' edges.
  std::vector<uint8_t> pack;
  char name[8];
  for (int i = 0; i < 4000; ++i) {
    std::snprintf(name, sizeof name, "E%04d", i);
    // The pixel value i + 1 differs for every entry and is at most 4000, so it fits in 15 bits and
    // identifies the entry that was really read.
    const std::vector<uint8_t> entry = Entry(1, 40, name, std::vector<uint16_t>(40, static_cast<uint16_t>(i + 1)));
    pack.insert(pack.end(), entry.begin(), entry.end());
  }
  WritePack(pack);
  StartLayer(platform::PixelLayout::Rgb555);  // the stored 15-bit pixels as they are
  elDraw::SetPackFile("pics.pak");
  // 256 KiB is 262144 bytes, and entry 2912 starts at 2912 * 90 = 262080 and ends past that mark.
  // The range covers entries on both sides of it.
  for (int i = 2900; i < 2930; ++i) {
    std::snprintf(name, sizeof name, "E%04d", i);
    const int object = elDraw::LoadPack(name, 2);
    ASSERT_NE(object, 0) << name;
    // Row 39 is the last pixel of the entry, so a read that starts at the wrong offset or stops
    // early shows here.
    EXPECT_EQ(ObjectPixel(object, 0, 39), i + 1) << name;
    elDraw::ReleaseObject(object);
  }
  EXPECT_NE(elDraw::LoadPack("E3999", 2), 0);
  EXPECT_EQ(elDraw::LoadPack("E4000", 2), 0);
  // The one report belongs to E4000, the name just past the last entry. All the other loads must
  // succeed silently.
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(PackTest, AppendsWithoutTheFreshFlagAndTheFirstEntryOfANameWins) {
  std::filesystem::create_directories(folder + "/red");
  std::filesystem::create_directories(folder + "/blue");
  WriteSolid("red/a.bmp", 1, 1, 0xFF0000);
  WriteSolid("blue/a.bmp", 1, 1, 0x0000FF);
  // No pack exists yet, so appending also has to create the file. Each build adds one entry of 12
  // bytes.
  ASSERT_EQ(Build("pics.pak", "red", 0), 1);
  ASSERT_EQ(Build("pics.pak", "blue", 0), 1);
  EXPECT_EQ(ReadBytes(folder + "/pics.pak").size(), 2 * 12u);
  elDraw::SetPackFile("pics.pak");
  EXPECT_EQ(ObjectPixel(elDraw::LoadPack("a.bmp", 2), 0, 0), 0xF800);

  ASSERT_EQ(Build("pics.pak", "blue", 1), 1);
  EXPECT_EQ(ReadBytes(folder + "/pics.pak").size(), 12u);
  // The red object loaded earlier is still in the table under the same name. Getting blue shows
  // that a load reads the pack again instead of handing back the older picture.
  EXPECT_EQ(ObjectPixel(elDraw::LoadPack("a.bmp", 2), 0, 0), 0x001F);
}

TEST_F(PackTest, BuilderRefusalsAndFoldersWithoutPictures) {
  std::filesystem::create_directories(folder + "/src");
  std::filesystem::create_directories(folder + "/empty");
  WriteSolid("src/a.bmp", 1, 1, 0xFFFFFF);

  // The 16-bit desktop cannot tell near-black colours apart.
  EXPECT_EQ(elDraw::Convert("pics.pak", "src", 1), 0);
  EXPECT_EQ(reports, std::vector<std::string>{"elDraw::Convert : 画面をフルカラーにして下さい"});
  EXPECT_FALSE(Exists("pics.pak"));

  reports.clear();
  // Having nothing to pack counts as success, and the pack file is not created, not even empty. A
  // missing source folder is treated like an empty one.
  EXPECT_EQ(Build("pics.pak", "empty", 0), 1);
  EXPECT_EQ(Build("pics.pak", "missing", 0), 1);
  EXPECT_FALSE(Exists("pics.pak"));
  // A pack that cannot be written is a failure, though nothing is reported.
  EXPECT_EQ(Build("nowhere\\pics.pak", "src", 0), 0);
  // A folder in the pack's place is not a file to start afresh: it stays.
  EXPECT_EQ(Build("empty", "src", 1), 0);
  EXPECT_TRUE(std::filesystem::is_directory(folder + "/empty"));
  EXPECT_TRUE(reports.empty());
  // The picture's entry is given back either way.
  EXPECT_EQ(ObjectTable[4].name[0], '\0');
}

TEST_F(PackTest, ABrokenPictureIsReportedAndTheOthersArePacked) {
  std::filesystem::create_directories(folder + "/src");
  WriteSolid("src/a.bmp", 1, 1, 0xFFFFFF);
  // The signature is right but the file ends after five bytes, so the picture is recognised and
  // then fails to load.
  ASSERT_TRUE(bmptest::WriteFile(folder + "/src/b.bmp", {'B', 'M', 1, 2, 3}));
  WriteSolid("src/c.bmp", 1, 1, 0x000000);
  // A result of 0 does not mean that no pack was written: it says at least one picture failed,
  // while those before and after it are in the file.
  EXPECT_EQ(Build("pics.pak", "src", 1), 0);
  EXPECT_EQ(reports, std::vector<std::string>{"elDraw::LoadObject : BMPファイルを読み込めません"});
  EXPECT_EQ(ReadBytes(folder + "/pics.pak"), Join({Entry(1, 1, "A.BMP", {0x7FFF}), Entry(1, 1, "C.BMP", {0})}));
}

TEST_F(PackTest, DamagedPacksAreSearchedOnlyUpToTheDamage) {
  const std::vector<uint8_t> good = Entry(1, 1, "A.BMP", {0x001F});
  const std::string name127(127, 'N');
  const std::string name128(128, 'N');
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool finds;  // whether B.BMP is found
  };
  std::vector<uint8_t> cutInName = Join({good, Entry(1, 1, "B.BMP", {1})});
  // The first entry is kept whole, then 4 bytes of size and 2 of the name, so the data stops after
  // "B." with no closing zero.
  cutInName.resize(good.size() + 6);
  std::vector<uint8_t> cutInPixels = Join({good, Entry(2, 2, "B.BMP", {1, 2, 3, 4})});
  cutInPixels.pop_back();
  // Three trailing bytes hold a full width and half a height. The huge entry claims 65535 * 65535
  // * 2 = 8589672450 bytes of pixels, a count too large for 32 bits. The 127 and 128-byte names
  // stand on either side of the longest name the search accepts.
  const std::vector<Case> cases = {
      {"ends inside a width", Join({good, {1, 0, 1}}), false},
      {"ends inside a name", cutInName, false},
      {"ends inside the pixels", cutInPixels, false},
      {"a 127-byte name is skipped", Join({Entry(1, 1, name127, {0}), Entry(1, 1, "B.BMP", {1})}), true},
      {"a 128-byte name ends the search", Join({Entry(1, 1, name128, {0}), Entry(1, 1, "B.BMP", {1})}), false},
      {"a huge entry runs past the file", Join({Entry(0xFFFF, 0xFFFF, "X.BMP", {}), Entry(1, 1, "B.BMP", {1})}),
       false},
      {"an empty entry is skipped", Join({Entry(0, 7, "Z.BMP", {}), Entry(1, 1, "B.BMP", {1})}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WritePack(c.bytes);
    reports.clear();
    const int object = elDraw::LoadPack("b.bmp", 2);
    if (c.finds) {
      EXPECT_NE(object, 0);
      EXPECT_TRUE(reports.empty());
      // The object is released so that the entry is free again for the check below and for the
      // next case.
      elDraw::ReleaseObject(object);
    } else {
      EXPECT_EQ(object, 0);
      EXPECT_EQ(reports, std::vector<std::string>{"elDraw::LoadPack : BMPファイルを読み込めません"});
    }
    // Nothing stays claimed.
    EXPECT_EQ(ObjectTable[4].name[0], '\0');
    EXPECT_EQ(ObjectTable[5].name[0], '\0');
  }
}

TEST_F(PackTest, LoadRefusals) {
  reports.clear();
  EXPECT_EQ(elDraw::LoadPack("a.bmp", 2), 0);  // no pack chosen yet
  WritePack(Join({Entry(1, 1, "A.BMP", {1}), Entry(0, 3, "EMPTY.BMP", {})}));
  EXPECT_EQ(elDraw::LoadPack(std::string(31, 'a'), 2), 0);
  EXPECT_EQ(elDraw::LoadPack("empty.bmp", 2), 0);
  // The pack chosen before does hold A.BMP, but it is not fallen back on. Choosing a missing file,
  // or a name that is too long, leaves no pack chosen, hence the same report as at the start.
  elDraw::SetPackFile("missing.pak");
  EXPECT_EQ(elDraw::SwapPack("a.bmp", 4, 2), 0);
  elDraw::SetPackFile(std::string(300, 'p'));
  EXPECT_EQ(elDraw::LoadPack("a.bmp", 2), 0);
  // One report for each refused call, in order. EMPTY.BMP is found but has no width, so its report
  // comes from CreateObject instead of LoadPack.
  EXPECT_EQ(reports, (std::vector<std::string>{
                         "elDraw::LoadPack : パックファイル名が指定されていません",
                         "elDraw::LoadPack : ファイル名またはリソース名が長すぎます",
                         "elDraw::CreateObject : スプライトを作成できません",
                         "elDraw::SwapPack : パックファイル名が指定されていません",
                         "elDraw::LoadPack : パックファイル名が指定されていません",
                     }));
  // Object numbers outside the table are refused without a report.
  reports.clear();
  EXPECT_EQ(elDraw::SwapPack("a.bmp", -1, 2), 0);
  EXPECT_EQ(elDraw::SwapPack("a.bmp", kObjectCount, 2), 0);
  EXPECT_TRUE(reports.empty());
}

TEST_F(PackTest, SwapPackKeepsTheNumberAndTheRestoreReloadsFromThePack) {
  WriteSolid("BMP/big.bmp", 4, 3, 0xFFFFFF);
  WritePack(Join({Entry(2, 2, "A.BMP", {0x7C00, 0, 0, 0x7C00}), Entry(1, 1, "K.BMP", {0x03E0})}));
  const int first = elDraw::LoadObject("BMP\\big.bmp", 2);
  ASSERT_EQ(first, 4);
  // This must come before the swap, which takes the key setting in force at that moment. The entry
  // records it as -1.
  elDraw::SetCornerColorKey();
  ASSERT_EQ(elDraw::SwapPack("a.bmp", first, 2), first);
  EXPECT_STREQ(ObjectTable[first].name, "A.BMP");
  EXPECT_EQ(ObjectTable[first].fromPack, 1);
  EXPECT_EQ(ObjectTable[first].colorKey, -1);
  EXPECT_EQ(ObjectTable[first].width, 2);
  EXPECT_EQ(ObjectTable[first].height, 2);
  // The key setting changes after the first picture is in place. The restore must therefore use
  // the key recorded in each entry, not the current one, or the first picture would come back
  // keyed on green.
  elDraw::SetColorKey(0x00FF00);
  const int keyed = elDraw::LoadPack("k.bmp", 2);
  ASSERT_EQ(keyed, 5);

  platform::MarkLost(*ObjectTable[first].surface);
  platform::MarkLost(*ObjectTable[keyed].surface);
  elDraw::RestoreAll();
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(ObjectTable[first].fromPack, 1);
  EXPECT_EQ(ObjectPixel(first, 0, 0), 0xF800);
  EXPECT_EQ(ObjectPixel(first, 1, 0), 0);
  EXPECT_EQ(ObjectTable[first].surface->key, 0xF800);  // keyed on its top-left pixel again
  // Stored green 31 widens to 62, 0x07C0, while the key colour's full eight-bit green reduces to
  // 63, 0x07E0.
  EXPECT_EQ(ObjectPixel(keyed, 0, 0), 0x07C0);
  EXPECT_EQ(ObjectTable[keyed].surface->key, 0x07E0);  // the key colour green, as loading reduces it
  EXPECT_TRUE(ObjectTable[keyed].surface->hasKey);
}

TEST_F(PackTest, ASwapLeavesTheEntryAloneUntilTheNameIsFoundAndFreesItOnFailure) {
  WriteSolid("BMP/big.bmp", 4, 3, 0xFFFFFF);
  std::vector<uint8_t> bytes = Join({Entry(0, 2, "EMPTY.BMP", {}), Entry(2, 2, "A.BMP", {1, 2, 3, 4})});
  // A.BMP is last in the pack, so dropping one byte cuts its final pixel and leaves EMPTY.BMP
  // before it whole.
  bytes.pop_back();
  WritePack(bytes);
  const int object = elDraw::LoadObject("BMP\\big.bmp", 2);
  // Missing, or without room for its pixels: not found, and the entry keeps
  // its picture.
  EXPECT_EQ(elDraw::SwapPack("b.bmp", object, 2), 0);
  EXPECT_EQ(elDraw::SwapPack("a.bmp", object, 2), 0);
  EXPECT_STREQ(ObjectTable[object].name, "BMP\\big.bmp");
  EXPECT_NE(ObjectTable[object].surface, nullptr);
  // Found, but no surface can hold it: the entry is freed.
  EXPECT_EQ(elDraw::SwapPack("empty.bmp", object, 2), 0);
  // Both kinds of failure return 0, so the result alone does not tell a caller whether the old
  // picture is still there; the entry has to be looked at.
  EXPECT_EQ(ObjectTable[object].name[0], '\0');
  EXPECT_EQ(ObjectTable[object].surface, nullptr);
  EXPECT_EQ(reports, (std::vector<std::string>{"elDraw::SwapPack : BMPファイルを読み込めません",
                                                "elDraw::SwapPack : BMPファイルを読み込めません",
                                                "elDraw::SwapPack : スプライトを作成できません"}));
}

}  // namespace
