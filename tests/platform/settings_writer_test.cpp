// Rewriting the settings file, and the atomic replacement under it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/atomic_file.h"
#include "platform/program_identity.h"
#include "platform/settings.h"
#include "platform/settings_writer.h"

namespace {

namespace fs = std::filesystem;

// Checks the three layers of saving settings: RewriteSettingsText edits a text in memory,
// ReplaceFileAtomically swaps a file's content, and WriteSettings does the whole job on the
// settings file. The file tests work in a scratch folder made by the fixture and use this helper
// to see what is really on disk. Refusals matter as much as successes: each is followed by a check
// that the old content or link is still there.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(SettingsRewrite, ChangedKeysAreReplacedInPlaceAndEverythingElseKept) {
  const std::string before =
      "# my settings\nkey-swing = Z   # my swing key\nfullscreen = off # set by me\n\nscaling=sharp\nnonsense line";
  // The new value is one character shorter than the old, so a space is added and the trailing
  // comment keeps its column. volume is not in the text and goes at the end, after a line break
  // that the unfinished last line lacked.
  const std::string after = platform::RewriteSettingsText(before, {{"fullscreen", "on"}, {"volume", "40"}});
  EXPECT_EQ(after,
            "# my settings\nkey-swing = Z   # my swing key\nfullscreen = on  # set by me\n\nscaling=sharp\n"
            "nonsense line\nvolume = 40\n");
  EXPECT_EQ(platform::RewriteSettingsText("", {{"scaling", "integer"}}), "scaling = integer\n");
}

class AtomicFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetProgramIdentity("pokopoko", "");  // the settings folder is named after the program
    std::string pattern = (fs::temp_directory_path() / "poko-atomic-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override {
    unsetenv("XDG_CONFIG_HOME");
    platform::UseSettingsTextForTesting(std::nullopt);
    fs::remove_all(folder);
  }
  fs::path folder;
};

TEST_F(AtomicFiles, ALinkIsNeverWrittenThroughAndNothingIsLeftOver) {
  std::ofstream(folder / "target") << "precious";
  fs::create_symlink(folder / "target", folder / "save.txt");
  std::string why;
  EXPECT_FALSE(platform::ReplaceFileAtomically(folder.string(), "save.txt", "new", why));
  EXPECT_EQ(ReadText(folder / "target"), "precious");
  EXPECT_TRUE(fs::is_symlink(folder / "save.txt"));

  fs::create_directories(folder / "real");
  fs::create_directory_symlink(folder / "real", folder / "linked");
  // Here the folder itself is the link, while the file name in it is new; that must be refused
  // too.
  EXPECT_FALSE(platform::ReplaceFileAtomically((folder / "linked").string(), "save.txt", "new", why));
  EXPECT_FALSE(fs::exists(folder / "real" / "save.txt"));

  ASSERT_TRUE(platform::ReplaceFileAtomically(folder.string(), "plain.txt", "one", why)) << why;
  ASSERT_TRUE(platform::ReplaceFileAtomically(folder.string(), "plain.txt", "two", why)) << why;
  EXPECT_EQ(ReadText(folder / "plain.txt"), "two");
  // The iterator does not descend into folders, so only direct entries count. A temporary file
  // left by any of the four calls above would make it six.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++files;
  EXPECT_EQ(files, 5) << "target, save.txt, real, linked, plain.txt and no temporary file";
}

TEST_F(AtomicFiles, ASettingsFileThatCannotBeReadWholeIsNeverReplaced) {
  setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  platform::ReloadSettings();
  std::string why;
  // No file yet: the folder is made and the file written, and read back.
  ASSERT_TRUE(platform::WriteSettings({{"fullscreen", "on"}}, why)) << why;
  // The new value must be visible without another ReloadSettings call.
  EXPECT_EQ(platform::Setting("fullscreen"), "on");

  const fs::path file = folder / "pokopoko" / "settings.conf";
  const std::string huge(200 * 1024, '#');
  std::ofstream(file, std::ios::binary) << huge;
  EXPECT_FALSE(platform::WriteSettings({{"fullscreen", "off"}}, why));
  // The size tells the outcomes apart: a file started afresh would be far shorter than 204800
  // bytes, and one with a line added would be longer.
  EXPECT_EQ(ReadText(file).size(), huge.size());

  fs::remove(file);
  fs::create_directory(file);  // a folder where the file should be
  EXPECT_FALSE(platform::WriteSettings({{"fullscreen", "off"}}, why));
  EXPECT_TRUE(fs::is_directory(file));
}

}  // namespace
