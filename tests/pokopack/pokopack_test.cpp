// The pack tool as a user runs it: packing the game's own pictures, listing
// packs whole and damaged, and its failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "el/draw/el_draw.h"
#include "el/system/el_system.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "tests/pokopack/pokopack_fixture.h"

namespace {

namespace fs = std::filesystem;

using pokopacktest::Quoted;
using pokopacktest::ReadText;
using pokopacktest::ToolRun;

// Runs the pack tool with the arguments a user would type and checks its exit status, what it
// prints and which files it leaves. The first test also loads the pictures in this process through
// elDraw, once from their files and once from the new pack, and compares the pixels. The other
// tests write small packs and pictures byte by byte into the test's folder `dir`. Status 1 is
// expected when a command fails, 2 when the command line itself is wrong.
class PokopackTest : public pokopacktest::PokopackFixture {
 protected:
  PokopackTest() : PokopackFixture("poko_pokopack") {}

  // The folder of `path` must exist, since an ofstream creates the file but no folders; a file
  // already there is replaced.
  void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
};

TEST_F(PokopackTest, TheGamesPicturesLoadFromThePackAsFromTheirFiles) {
  const fs::path pictures = fs::path(POKO_PROGRAM_DIR) / "BMP";
  ASSERT_TRUE(fs::is_directory(pictures));
  const ToolRun packed = Pokopack("pictures " + Quoted(dir / "game.pak") + " " + Quoted(pictures) + " --fresh");
  ASSERT_EQ(packed.status, 0) << packed.err;

  platform::UseHeadlessWindow(true);
  platform::OverrideExecutableDir(std::string(POKO_PROGRAM_DIR) + "/");
  std::vector<std::string> reports;
  platform::SetMessageBoxHook([&](const std::string&, const std::string& text) { reports.push_back(text); });
  ASSERT_EQ(elDraw::Screen(800, 600, 1), 1);
  // The pack is named relative to the program folder, which the override above makes the
  // executable's folder.
  elDraw::SetPackFile((dir / "game.pak").lexically_relative(POKO_PROGRAM_DIR).string());

  int compared = 0;
  for (const auto& file : fs::directory_iterator(pictures)) {
    const std::string name = file.path().filename().string();
    SCOPED_TRACE(name);
    const int fromFile = elDraw::LoadObject("BMP\\" + name, 2);
    const int fromPack = elDraw::LoadPack(name, 2);
    ASSERT_NE(fromFile, 0);
    ASSERT_NE(fromPack, 0);
    const platform::Surface& a = *ObjectTable[fromFile].surface;
    const platform::Surface& b = *ObjectTable[fromPack].surface;
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    int differing = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
      // The pack keeps 5 bits of green, and stores a near-black that is not
      // black as blue 1.
      const uint16_t expected = a.pixels[i] & 0xFFDF;
      // A file pixel of 0x0020, the lowest green bit alone, is masked to 0, so the pack may hold 0
      // or 1 for it; 0xFFFF has to come back as 0xFFDF.
      if (b.pixels[i] != expected && !(expected == 0 && b.pixels[i] == 1)) ++differing;
    }
    EXPECT_EQ(differing, 0);
    elDraw::ReleaseObject(fromFile);
    elDraw::ReleaseObject(fromPack);
    ++compared;
  }
  // Without a least count, an empty picture folder would pass with nothing compared.
  EXPECT_GT(compared, 5);
  EXPECT_TRUE(reports.empty());
  elDraw::ReleaseAll();
  // The hook refers to the local `reports`, so it has to come off before that vector goes.
  platform::SetMessageBoxHook(nullptr);
  platform::OverrideExecutableDir("");

  const ToolRun listed = Pokopack("list " + Quoted(dir / "game.pak"));
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_NE(listed.out.find("PRINCESS.BMP"), std::string::npos);
}

TEST_F(PokopackTest, ListsEntriesAndWhereADamagedPackStopsMakingSense) {
  // A.BMP 2 x 1 at 0, B.BMP 1 x 1 at 14.
  std::vector<uint8_t> pack = {2, 0, 1, 0, 'A', '.', 'B', 'M', 'P', 0, 1, 0, 2, 0,
                               1, 0, 1, 0, 'B', '.', 'B', 'M', 'P', 0, 3, 0};
  // An entry is two 16-bit sizes, a zero-ended name and two bytes a pixel: 4 + 6 + 4 = 14 bytes
  // for A.BMP and 4 + 6 + 2 = 12 for B.BMP, 26 together.
  WriteBytes(dir / "ok.pak", pack);
  const ToolRun ok = Pokopack("list " + Quoted(dir / "ok.pak"));
  EXPECT_EQ(ok.status, 0);
  EXPECT_NE(ok.out.find("picture pack, 2 entries, 26 bytes"), std::string::npos) << ok.out;
  EXPECT_NE(ok.out.find("A.BMP  2 x 1  0\n"), std::string::npos) << ok.out;
  EXPECT_NE(ok.out.find("B.BMP  1 x 1  14\n"), std::string::npos) << ok.out;

  // The second name starts at 14 + 4 = 18, and 20 bytes leave it two characters and no closing
  // zero. The error gives the start of the name, not the end of the file, and A.BMP is still
  // listed.
  pack.resize(20);  // inside the second name
  WriteBytes(dir / "cut.pak", pack);
  const ToolRun cut = Pokopack("list " + Quoted(dir / "cut.pak"));
  EXPECT_EQ(cut.status, 1);
  EXPECT_NE(cut.out.find("A.BMP"), std::string::npos);
  EXPECT_NE(cut.err.find("damaged at offset 18: the file ends inside a name"), std::string::npos) << cut.err;
}

TEST_F(PokopackTest, FailuresSayWhyAndExitNonZero) {
  fs::create_directories(dir / "empty");
  struct Case {
    std::string args;
    int status;
    std::string says;
  };
  const std::vector<Case> cases = {
      {"", 2, "usage"},
      {"shuffle x", 2, "unknown command"},
      {"pictures onlyone", 2, "usage"},
      {"pictures " + Quoted(dir / "x.pak") + " " + Quoted(dir / "missing"), 1, "not a folder"},
      {"pictures " + Quoted(dir / "x.pak") + " " + Quoted(dir / "empty"), 1, "holds no BMP files"},
      {"list " + Quoted(dir / "missing.pak"), 1, "cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const ToolRun run = Pokopack(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  }
  // Both failing `pictures` calls named x.pak, and neither may leave a pack behind.
  EXPECT_FALSE(fs::exists(dir / "x.pak"));
}

TEST_F(PokopackTest, APackThatCannotBeWrittenOrHoldsAnUnloadableNameFails) {
  fs::create_directories(dir / "src");
  const std::vector<uint8_t> bmp = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0, 0,
                                    1,   0,   0,  0, 1, 0, 24, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                    0,   0,   0,  0, 0, 0, 0,  0, 0, 0, 0, 0, 255, 255, 255, 0};
  WriteBytes(dir / "src" / "w.bmp", bmp);
  // The source folder holds a good picture, so the missing parent folders of the pack are what
  // makes this run fail.
  const ToolRun run = Pokopack("pictures " + Quoted(dir / "no" / "such" / "x.pak") + " " + Quoted(dir / "src"));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("could not be written"), std::string::npos) << run.err;
  const ToolRun built = Pokopack("pictures " + Quoted(dir / "x.pak") + " " + Quoted(dir / "src"));
  EXPECT_EQ(built.status, 0) << built.err;
  EXPECT_NE(built.out.find("1 pictures"), std::string::npos) << built.out;

  // A name too long to load is named, and the rest is still packed.
  const std::string longName = std::string(28, 'l') + ".bmp";
  // 28 letters and the 4 characters of ".bmp" make 32 bytes, two over the limit.
  WriteBytes(dir / "src" / longName, bmp);
  const ToolRun partly = Pokopack("pictures " + Quoted(dir / "y.pak") + " " + Quoted(dir / "src"));
  EXPECT_EQ(partly.status, 1);
  EXPECT_NE(partly.err.find(longName + ": the name is longer than 30 bytes"), std::string::npos) << partly.err;
  // The Japanese text says that the file or resource name is too long; it is expected beside the
  // tool's own message.
  EXPECT_NE(partly.err.find("ファイル名またはリソース名が長すぎます"), std::string::npos) << partly.err;
  const ToolRun listed = Pokopack("list " + Quoted(dir / "y.pak"));
  EXPECT_NE(listed.out.find("1 entry"), std::string::npos) << listed.out;
}

}  // namespace
