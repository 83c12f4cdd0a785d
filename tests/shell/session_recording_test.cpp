// Where a record goes: a relative name is taken from the folder the player
// started from, not the program folder the launcher moves to, and the game
// says where the record is written.
#include "shell/session_recording.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The table pairs a given name and a start folder with the path expected. The rows with a null
// start and with a start that is not absolute share one rule: both fall back to the current
// folder, so their expected paths are built at run time.
TEST(SessionRecordingPath, ARelativeNameIsTakenFromTheStartFolder) {
  const struct {
    const char* given;
    const char* start;
    std::string expected;
  } cases[] = {
      {"bug.session", "/home/me/games", "/home/me/games/bug.session"},
      {"../bug.session", "/home/me/games", "/home/me/bug.session"},
      {"/tmp/bug.session", "/home/me", "/tmp/bug.session"},
      {"bug.session", nullptr, (fs::current_path() / "bug.session").string()},
      {"bug.session", "not/absolute", (fs::current_path() / "bug.session").string()},
  };
  for (const auto& c : cases) {
    // A null start is printed as "-" because a null char pointer must not be streamed.
    EXPECT_EQ(ResolveRecordPath(c.given, c.start), c.expected) << c.given << " from " << (c.start ? c.start : "-");
  }
}

TEST(SessionRecordingPath, TheRecordIsWrittenInTheStartFolderAndNamed) {
  // mkdtemp replaces the six X characters in place, so the string must be writable, and its value
  // is the folder's name only after the call.
  std::string pattern = (fs::temp_directory_path() / "poko-record-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path start = pattern;
  fs::create_directories(start / "program");
  const fs::path previous = fs::current_path();
  // The current folder belongs to the whole process, so the old one is kept and put back before
  // the scratch tree is removed.
  fs::current_path(start / "program");  // where the launcher starts the game
  setenv("POKOPOKO_RECORD", "bug.session", 1);
  setenv("POKOPOKO_START_DIR", start.c_str(), 1);

  testing::internal::CaptureStderr();
  StartSessionRecording();
  EndSessionRecording();
  const std::string said = testing::internal::GetCapturedStderr();

  unsetenv("POKOPOKO_RECORD");
  unsetenv("POKOPOKO_START_DIR");
  fs::current_path(previous);
  EXPECT_TRUE(fs::is_regular_file(start / "bug.session"));
  EXPECT_FALSE(fs::exists(start / "program" / "bug.session"));
  // The whole captured text is compared, so one more line on standard error from either call fails
  // the test.
  EXPECT_EQ(said, "pokopoko: recording this game to " + (start / "bug.session").string() + "\n");
  fs::remove_all(start);
}

TEST(SessionRecordingPath, ALinkAtTheRecordsNameIsReportedAndTheGameIsNotRecorded) {
  std::string pattern = (fs::temp_directory_path() / "poko-record-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path folder = pattern;
  // The link's target is not created. exists() below follows links, so a recording written through
  // this one would show up as "elsewhere", while is_symlink() looks at the link itself and notices
  // if a file has replaced it.
  fs::create_symlink(folder / "elsewhere", folder / "bug.session");
  setenv("POKOPOKO_RECORD", (folder / "bug.session").c_str(), 1);

  testing::internal::CaptureStderr();
  StartSessionRecording();
  EndSessionRecording();
  const std::string said = testing::internal::GetCapturedStderr();

  unsetenv("POKOPOKO_RECORD");
  EXPECT_FALSE(fs::exists(folder / "elsewhere"));
  EXPECT_TRUE(fs::is_symlink(folder / "bug.session"));
  EXPECT_EQ(said, "pokopoko: POKOPOKO_RECORD cannot write '" + (folder / "bug.session").string() +
                      "' (it is a symbolic link, which is not followed); the game is not recorded\n");
  fs::remove_all(folder);
}

}  // namespace
