// Game file names against a case-sensitive folder tree, the program folder,
// and bounded whole-file reads.
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "poko-files-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = pattern;
    for (const char* dir : {"bmp", "Data", "Both", "画像", "É"}) fs::create_directory(root / dir);
    for (const char* file : {"bmp/Ya.bmp", "bmp/waku.BMP", "Data/Map.txt", "Both/a.txt", "Both/A.txt", "画像/Ya.bmp"}) {
      std::ofstream(root / file) << file;
    }
  }
  void TearDown() override { fs::remove_all(root); }

  std::string At(const std::string& relative) const { return root.string() + "/" + relative; }

  fs::path root;
};

TEST_F(FilesTest, ResolvesEachComponentIgnoringAsciiCase) {
  struct Case {
    const char* name;
    const char* expected;
  } cases[] = {
      {"bmp\\YA.BMP", "bmp/Ya.bmp"},
      {"BMP\\waku.bmp", "bmp/waku.BMP"},
      {"data\\map.TXT", "Data/Map.txt"},
      {"bmp\\..\\DATA\\.\\map.txt", "bmp/../Data/./Map.txt"},
      // An exact spelling wins over other matches; without one the
      // byte-wise smallest match is taken.
      {"Both\\a.txt", "Both/a.txt"},
      {"Both\\A.txt", "Both/A.txt"},
      {"both\\A.TXT", "Both/A.txt"},
      // UTF-8 names compare byte-wise, letters outside ASCII are not folded.
      {"画像\\yA.BMP", "画像/Ya.bmp"},
      {"é\\x", "é/x"},
      // From the first component that matches nothing on, the name stays.
      {"missing\\YA.BMP", "missing/YA.BMP"},
      {"BMP\\missing.bmp", "bmp/missing.bmp"},
      {"bmp\\Ya.bmp\\deeper", "bmp/Ya.bmp/deeper"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::ResolvePath(At(c.name)), At(c.expected)) << c.name;
  }
}

TEST_F(FilesTest, ResolvesRelativeNamesAgainstTheCurrentFolder) {
  const fs::path previous = fs::current_path();
  fs::current_path(root);
  EXPECT_EQ(platform::ResolvePath("BMP\\ya.bmp"), "bmp/Ya.bmp");
  EXPECT_EQ(platform::ResolvePath("nothing\\here.txt"), "nothing/here.txt");
  EXPECT_EQ(platform::ResolvePath(""), "");
  fs::current_path(previous);
}

TEST_F(FilesTest, ReadsRegularFilesWholeAndRefusesEverythingElse) {
  std::vector<uint8_t> data;
  ASSERT_TRUE(platform::ReadWholeFile(At("Data/Map.txt"), data));
  EXPECT_EQ(std::string(data.begin(), data.end()), "Data/Map.txt");

  std::ofstream(root / "empty.txt");
  ASSERT_TRUE(platform::ReadWholeFile(At("empty.txt"), data));
  EXPECT_TRUE(data.empty());

  data.assign(3, 7);
  EXPECT_FALSE(platform::ReadWholeFile(At("no-such-file"), data));
  EXPECT_TRUE(data.empty());
  EXPECT_FALSE(platform::ReadWholeFile(At("bmp"), data));
  // A pipe would block a plain read for ever.
  ASSERT_EQ(mkfifo(At("pipe").c_str(), 0600), 0);
  EXPECT_FALSE(platform::ReadWholeFile(At("pipe"), data));
  // A zero byte would cut the name to another file.
  EXPECT_FALSE(platform::ReadWholeFile(At("Data/Map.txt") + std::string(1, '\0') + "x", data));
}

TEST_F(FilesTest, RefusesFilesOverTheSizeLimit) {
  const fs::path big = root / "big.bin";
  { std::ofstream(big) << 'x'; }
  fs::resize_file(big, 256ull * 1024 * 1024 + 1);  // sparse: no real disk use
  std::vector<uint8_t> data;
  EXPECT_FALSE(platform::ReadWholeFile(big.string(), data));
  EXPECT_TRUE(data.empty());
}

TEST_F(FilesTest, EachCallerSetsItsOwnSizeLimit) {
  const fs::path file = root / "ten.txt";
  std::ofstream(file) << "0123456789";
  std::vector<uint8_t> data;
  EXPECT_TRUE(platform::ReadWholeFile(file.string(), data, 10));
  EXPECT_EQ(data.size(), 10u);
  EXPECT_FALSE(platform::ReadWholeFile(file.string(), data, 9));
  EXPECT_TRUE(data.empty());
}

TEST_F(FilesTest, AppendsOnlyToRegularFilesAndNeverWaitsOnAPipe) {
  std::FILE* file = platform::AppendRegularFile(At("new.pak"));
  ASSERT_NE(file, nullptr);
  std::fputs("ab", file);
  std::fclose(file);
  file = platform::AppendRegularFile(At("new.pak"));
  ASSERT_NE(file, nullptr);
  std::fputs("cd", file);
  std::fclose(file);
  std::ifstream in(At("new.pak"));
  std::string text;
  in >> text;
  EXPECT_EQ(text, "abcd");
  // A pipe with no reader would hold an ordinary open for ever.
  ASSERT_EQ(mkfifo(At("pipe").c_str(), 0644), 0);
  for (const char* name : {"pipe", "bmp", "missing/x.pak", ""}) {
    EXPECT_EQ(platform::AppendRegularFile(name[0] ? At(name) : ""), nullptr) << name;
  }
}

TEST(ExecutableDirTest, NamesTheFolderOfTheRunningProgram) {
  const std::string dir = platform::ExecutableDir();
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.back(), '/');
  EXPECT_TRUE(fs::exists(dir + "test_platform"));
  platform::OverrideExecutableDir("elsewhere/");
  EXPECT_EQ(platform::ExecutableDir(), "elsewhere/");
  platform::OverrideExecutableDir("");
  EXPECT_EQ(platform::ExecutableDir(), dir);
}

}  // namespace
