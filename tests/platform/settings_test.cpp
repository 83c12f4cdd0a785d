// The settings file: its lines, what is ignored and reported, and the file
// itself being missing, unreadable or not a settings file at all.
#include "platform/settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/program_identity.h"

namespace {

namespace fs = std::filesystem;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// Checks how the settings text is parsed and how its problems are reported on standard error. Most
// tests hand over a text with UseSettingsTextForTesting, capture stderr, then look values up with
// Setting or complain through ReportBadSetting, and search the captured lines. The last test
// passes std::nullopt instead, which makes the next lookup read the real file, and points
// XDG_CONFIG_HOME at a scratch folder. The settings in force are shared by the whole process, so
// the fixture resets them after each test.
class SettingsTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::UseSettingsTextForTesting(std::nullopt); }
};

TEST_F(SettingsTest, ReadsKeyValueLinesIgnoringBlanksAndComments) {
  // The scaling line shows the trimming: the spaces around key and value and the carriage return
  // before the line end all go. A key with nothing after the = has an empty value, which is not
  // the same answer as std::nullopt for an absent key.
  platform::UseSettingsTextForTesting(
      "# display\n"
      "  scaling =  integer  \r\n"
      "\n"
      "window-scale=3 # three times\n"
      "window-scale = 2\n"
      "record =\n");
  CaptureStderr();
  EXPECT_EQ(platform::Setting("scaling"), "integer");
  EXPECT_EQ(platform::Setting("window-scale"), "2");  // the last line wins
  EXPECT_EQ(platform::Setting("record"), "");
  EXPECT_EQ(platform::Setting("fullscreen"), std::nullopt);
  EXPECT_EQ(GetCapturedStderr(), "");
}

TEST_F(SettingsTest, MalformedAndUnknownLinesAreReportedOnceAndIgnored) {
  platform::UseSettingsTextForTesting("scaling sharp\n= on\nloudness = 11\nfullscreen = on\n");
  CaptureStderr();
  EXPECT_EQ(platform::Setting("fullscreen"), "on");
  EXPECT_EQ(platform::Setting("scaling"), std::nullopt);
  EXPECT_EQ(platform::Setting("loudness"), std::nullopt);
  const std::string reports = GetCapturedStderr();
  EXPECT_NE(reports.find("line 1: not of the form"), std::string::npos) << reports;
  EXPECT_NE(reports.find("line 2: not of the form"), std::string::npos) << reports;
  EXPECT_NE(reports.find("line 3: unknown setting 'loudness'"), std::string::npos) << reports;
  EXPECT_EQ(reports.find("line 4"), std::string::npos) << reports;
}

TEST_F(SettingsTest, ABadValueIsReportedOncePerKey) {
  platform::UseSettingsTextForTesting("window-scale = 12\n");
  CaptureStderr();
  platform::ReportBadSetting("window-scale", "must be 1 to 8");
  platform::ReportBadSetting("window-scale", "must be 1 to 8");
  const std::string reports = GetCapturedStderr();
  EXPECT_NE(reports.find("'window-scale' must be 1 to 8"), std::string::npos) << reports;
  // The search starts at the end of the first report line, so a second report naming the key would
  // be found here.
  EXPECT_EQ(reports.find("window-scale", reports.find('\n')), std::string::npos) << reports;
}

TEST_F(SettingsTest, ABadValueIsNamedByTheLineThatSetIt) {
  platform::UseSettingsTextForTesting("# display\n\nfullscreen = maybe\nscaling = sharp\nwindow-scale = 2\nwindow-scale = 9\n");
  CaptureStderr();
  platform::ReportBadSetting("fullscreen", "is neither on nor off");
  platform::ReportBadSetting("window-scale", "is not a whole number from 1 to 8");
  const std::string reports = GetCapturedStderr();
  EXPECT_NE(reports.find("settings line 3: setting 'fullscreen' is neither on nor off; the default holds\n"),
            std::string::npos)
      << reports;
  // The last line that sets a key is the one whose value was used.
  EXPECT_NE(reports.find("settings line 6: setting 'window-scale'"), std::string::npos) << reports;
}

TEST_F(SettingsTest, ReportsOfABinaryFileStopAfterAFewLines) {
  std::string noise;
  for (int i = 0; i < 500; ++i) noise += "\x7f\x45\x4c\x46 junk\n";
  platform::UseSettingsTextForTesting(noise);
  CaptureStderr();
  EXPECT_EQ(platform::Setting("scaling"), std::nullopt);
  const std::string reports = GetCapturedStderr();
  // None of the 500 lines has an =, yet fewer than 12 lines may be printed.
  EXPECT_LT(std::count(reports.begin(), reports.end(), '\n'), 12) << reports;
}

// The real file in a private configuration folder: a directory, a file too
// large or holding zero bytes are each refused whole with one line.
TEST_F(SettingsTest, TheFileIsFoundInTheConfigurationFolderAndRefusedWhenItIsNotOne) {
  std::string pattern = (fs::temp_directory_path() / "poko-settings-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path root = pattern;
  const char* old = std::getenv("XDG_CONFIG_HOME");
  // Copied because a later setenv may invalidate the pointer getenv returned; afterwards old is
  // only tested for null.
  const std::string previous = old ? old : "";
  setenv("XDG_CONFIG_HOME", root.c_str(), 1);
  platform::SetProgramIdentity("pokopoko", "");  // the folder is named after the program
  EXPECT_EQ(platform::SettingsFilePath(), (root / "pokopoko/settings.conf").string());
  fs::create_directories(root / "pokopoko");
  const fs::path file = root / "pokopoko/settings.conf";

  std::ofstream(file) << "fullscreen = on\n";
  platform::UseSettingsTextForTesting(std::nullopt);
  EXPECT_EQ(platform::Setting("fullscreen"), "on");

  struct Case {
    const char* what;
    // Each maker clears what the previous case left at the path. From the second case on that
    // takes remove_all, which accepts a folder as well as a file.
    void (*make)(const fs::path&);
  } cases[] = {
      {"a directory", [](const fs::path& f) { fs::remove(f); fs::create_directory(f); }},
      {"10 MB", [](const fs::path& f) { fs::remove_all(f); std::ofstream(f) << std::string(10 << 20, '#'); }},
      {"zero bytes", [](const fs::path& f) { fs::remove_all(f); std::ofstream(f) << std::string("fullscreen = on\0\n", 17); }},
  };
  for (const Case& c : cases) {
    c.make(file);
    platform::UseSettingsTextForTesting(std::nullopt);
    CaptureStderr();
    EXPECT_EQ(platform::Setting("fullscreen"), std::nullopt) << c.what;
    const std::string reports = GetCapturedStderr();
    EXPECT_EQ(std::count(reports.begin(), reports.end(), '\n'), 1) << c.what << ": " << reports;
  }

  fs::remove_all(file);
  platform::UseSettingsTextForTesting(std::nullopt);
  CaptureStderr();
  EXPECT_EQ(platform::Setting("fullscreen"), std::nullopt);
  EXPECT_EQ(GetCapturedStderr(), "");  // no file is no report

  if (old) setenv("XDG_CONFIG_HOME", previous.c_str(), 1); else unsetenv("XDG_CONFIG_HOME");
  fs::remove_all(root);
}

}  // namespace
