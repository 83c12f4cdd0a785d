// The program's identity: the executable's name until the program gives
// its own, mended into one safe folder name, and the folders, file names
// and report lines that follow it.
#include "platform/program_identity.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <string>

#include "platform/screenshot.h"
#include "platform/settings.h"

namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// Sets or unsets environment variables for one test, putting them back after.
class EnvironmentTest : public ::testing::Test {
 protected:
  // The identity is global to the process, as the environment is, so both are put back here for
  // the tests that follow.
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
    platform::ResetProgramIdentityForTesting();
  }
  // Only the first call for a name saves the old value; a later one would otherwise record the
  // test's own value as the original. The old text is copied before setenv, which may invalidate
  // the pointer getenv returned. A null value unsets the variable.
  void Set(const std::string& name, const char* value) {
    if (!saved_.count(name)) {
      const char* old = std::getenv(name.c_str());
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) {
      setenv(name.c_str(), value, 1);
    } else {
      unsetenv(name.c_str());
    }
  }

 private:
  // An empty optional means the variable was not set at all, which differs from being set to an
  // empty string.
  std::map<std::string, std::optional<std::string>> saved_;
};

using ProgramIdentityTest = EnvironmentTest;

TEST_F(ProgramIdentityTest, UntilSetTheNameIsTheExecutablesAndThereIsNoIcon) {
  // An earlier test in the same process may have set a name, so the default can only be seen after
  // a reset. The expected name is that of the test executable.
  platform::ResetProgramIdentityForTesting();
  EXPECT_EQ(platform::ProgramName(), "test_platform");
  EXPECT_EQ(platform::ProgramIcon(), "");
  platform::SetProgramIdentity("mygame", "icon.png");
  EXPECT_EQ(platform::ProgramName(), "mygame");
  EXPECT_EQ(platform::ProgramIcon(), "icon.png");
}

// In the folder name, slashes, backslashes and control characters become underscores, while dots
// stay unless they are the whole name. The environment name is made from the mended one: letters
// go to upper case, digits stay and each other byte becomes an underscore, so 21 three-byte
// characters give 63 of them.
TEST_F(ProgramIdentityTest, ANameIsMendedIntoOneFolderName) {
  const std::string katakana = "ポ";  // three bytes
  std::string longKana;
  for (int i = 0; i < 30; ++i) longKana += katakana;
  const struct {
    std::string given, name, environment;
  } cases[] = {
      {"my-game 2", "my-game 2", "MY_GAME_2"},
      {"../../etc/passwd", ".._.._etc_passwd", "______ETC_PASSWD"},
      {"a\\b\nc\x7f", "a_b_c_", "A_B_C_"},
      {"", "program", "PROGRAM"},
      {".", "program", "PROGRAM"},
      {"..", "program", "PROGRAM"},
      {std::string(70, 'a'), std::string(64, 'a'), std::string(64, 'A')},
      // Cut on a character boundary: 21 whole characters, not 64 bytes.
      {longKana, longKana.substr(0, 63), std::string(63, '_')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    platform::SetProgramIdentity(c.given, "");
    EXPECT_EQ(platform::ProgramName(), c.name);
    EXPECT_EQ(platform::ProgramEnvironmentName(), c.environment);
  }
}

TEST_F(ProgramIdentityTest, FoldersFilesAndReportsFollowTheName) {
  platform::SetProgramIdentity("mygame", "");
  Set("XDG_CONFIG_HOME", "/config");
  Set("XDG_DATA_HOME", "/data");
  Set("HOME", "/home/someone");
  EXPECT_EQ(platform::ProgramConfigFolder(), "/config/mygame");
  EXPECT_EQ(platform::ProgramDataFolder(), "/data/mygame");
  EXPECT_EQ(platform::SettingsFilePath(), "/config/mygame/settings.conf");
  // Relative folders in the variables are not used; the home folder's are.
  Set("XDG_CONFIG_HOME", "config");
  // An empty variable counts as unset, so it too falls back to the home folder.
  Set("XDG_DATA_HOME", "");
  EXPECT_EQ(platform::ProgramConfigFolder(), "/home/someone/.config/mygame");
  EXPECT_EQ(platform::ProgramDataFolder(), "/home/someone/.local/share/mygame");
  // With no usable variable left the paths are empty, rather than relative to the current folder
  // or the root.
  Set("HOME", nullptr);
  EXPECT_EQ(platform::ProgramConfigFolder(), "");
  EXPECT_EQ(platform::ProgramDataFolder(), "");
  EXPECT_EQ(platform::SettingsFilePath(), "");

  std::tm t{};
  // tm_year counts from 1900 and tm_mon from 0, so the zeroed month is January; the day counts
  // from 1 and has to be set.
  t.tm_year = 2027 - 1900;
  t.tm_mday = 1;
  EXPECT_EQ(platform::ScreenshotFileName(t, 1), "mygame-2027-01-01-00-00-00.png");

  CaptureStderr();
  // Report puts the program's name and a colon in front, but the line's end comes from the
  // caller's format.
  platform::Report("%d pictures %s\n", 3, "missing");
  EXPECT_EQ(GetCapturedStderr(), "mygame: 3 pictures missing\n");
}

}  // namespace
