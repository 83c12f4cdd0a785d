// Session files: what the writer writes reads back as played, broken or
// oversized files are refused with the line named, and nothing that is not
// a regular file is read or written.
#include "shell/session_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/keys.h"

namespace {

namespace fs = std::filesystem;

// Takes session files through writing, reading and refusal. Frames go into a SessionWriter, which
// joins equal neighbours into runs; the text is compared byte for byte and then read back into a
// Session. The parser's refusals are tested on strings in memory, without this fixture. Tests that
// touch the disk get a fresh temporary folder each, removed afterwards, so the links, pipes and
// leftovers they plant cannot meet.
class SessionFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "poko-session-XXXXXX").string();
    // mkdtemp overwrites the six X's inside pattern's own buffer, so pattern holds the real folder
    // name only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override { fs::remove_all(folder); }
  std::string Path(const char* name) const { return (folder / name).string(); }
  // A file that cannot be opened gives an empty string, so comparisons against expected text fail
  // rather than crash.
  static std::string Text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }

  fs::path folder;
};

uint64_t checksumCalls = 0;
// Each call returns a new value, the first being 0xABCD0001, so a checksum found in the file tells
// which call produced it.
uint64_t CountingChecksum() { return 0xABCD0000u + ++checksumCalls; }

TEST_F(SessionFileTest, WrittenSessionReadsBackRunForRunWithItsChecks) {
  using namespace platform::vk;
  SessionWriter writer;
  ASSERT_TRUE(StartSessionFile(writer, Path("a.session"), 4242));
  const uint8_t right = SessionKeyBits({Right});
  const uint8_t rightSwing = SessionKeyBits({Right, 'C', Escape});  // Escape is no game key
  checksumCalls = 0;
  // 590 idle frames and 20 of RIGHT pass frame 600 halfway through the second run. The check line
  // splits that run into 10 and 10, and the last 5 frames bring the total to 615.
  for (int i = 0; i < 590; ++i) AddSessionFrame(writer, 0, CountingChecksum);
  for (int i = 0; i < 20; ++i) AddSessionFrame(writer, right, CountingChecksum);  // crosses frame 600
  for (int i = 0; i < 5; ++i) AddSessionFrame(writer, rightSwing, CountingChecksum);
  // The closing checksum is handed in by the caller, so ending the file does not add to
  // checksumCalls.
  EndSessionFile(writer, 0x1234);
  EXPECT_EQ(checksumCalls, 1u);  // only at frame 600

  EXPECT_EQ(Text(Path("a.session")),
            "pokopoko session 1\nseed 4242\n590 -\n10 RIGHT\ncheck 600 00000000abcd0001\n10 RIGHT\n"
            "5 RIGHT+C\nend 615 0000000000001234\n");
  Session session;
  std::string error;
  ASSERT_TRUE(ReadSessionFile(Path("a.session"), session, error)) << error;
  EXPECT_EQ(session.seed, 4242u);
  EXPECT_TRUE(session.ended);
  EXPECT_EQ(session.frames, 615);
  // The two halves of RIGHT around the check stay separate runs: 590, 10, 10 and 5.
  ASSERT_EQ(session.runs.size(), 4u);
  EXPECT_EQ(session.runs[3].frames, 5);
  EXPECT_EQ(session.runs[3].keys, rightSwing);
  EXPECT_EQ(SessionKeysHeld(rightSwing), (std::vector<uint32_t>{Right, 'C'}));
  // The end line counts as a check too, at frame 615, after the one at 600.
  ASSERT_EQ(session.checks.size(), 2u);
  EXPECT_EQ(session.checks[0].frame, 600);
  EXPECT_EQ(session.checks[0].checksum, 0xabcd0001u);
  EXPECT_EQ(session.checks[1].frame, 615);
}

TEST(SessionParse, RefusesBrokenTextNamingTheLine) {
  struct Case {
    const char* text;
    const char* error;  // the start of the reason
  } cases[] = {
      {"", "not a session file"},
      {"pokopoko session 1\n", "line 1: no seed line"},
      {"pokopoko session 2\nseed 1\n", "line 1: not a session file"},
      {"pokopoko session 1\n5 -\n", "line 2: the second line must be"},
      {"pokopoko session 1\nseed -1\n", "line 2: the second line must be"},
      {"pokopoko session 1\nseed 1\n0 -\n", "line 3: expected \"FRAMES KEYS\""},
      {"pokopoko session 1\nseed 1\n5\n", "line 3: keys must be"},
      {"pokopoko session 1\nseed 1\n5 RIGHT+\n", "line 3: keys must be"},
      {"pokopoko session 1\nseed 1\n5 ESCAPE\n", "line 3: keys must be"},
      {"pokopoko session 1\nseed 1\n5 - x\n", "line 3: keys must be"},
      {"pokopoko session 1\nseed 1\n99999999999999999999 -\n", "line 3: expected \"FRAMES KEYS\""},
      {"pokopoko session 1\nseed 1\n60000000 -\n60000000 -\n", "line 4: more frames than"},
      {"pokopoko session 1\nseed 1\n5 -\ncheck 6 0000000000000000\n", "line 4: a checksum for frame 6 after 5"},
      {"pokopoko session 1\nseed 1\n5 -\ncheck 5 00\n", "line 4: expected \"check"},
      {"pokopoko session 1\nseed 1\nend 0 0000000000000000\n1 -\n", "line 4: a line after the end"},
  };
  for (const Case& c : cases) {
    Session session;
    std::string error;
    EXPECT_FALSE(ParseSession(c.text, session, error)) << c.text;
    // rfind with position 0 matches only at the very start, so this is a prefix test and the tail
    // of a message is free to change.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave: " << error;
  }
  // Blank lines, comments and Windows line breaks are fine.
  Session session;
  std::string error;
  EXPECT_TRUE(ParseSession("\r\n# made by hand\r\npokopoko session 1\r\nseed 9\r\n\r\n3 UP+B\r\n", session, error))
      << error;
  EXPECT_EQ(session.frames, 3);
  // A text without an end line still parses; ended is how a caller tells it from a finished
  // record.
  EXPECT_FALSE(session.ended);
}

TEST_F(SessionFileTest, NothingButARegularFileIsReadOrWritten) {
  // Nobody holds the pipe's other end, so an ordinary blocking open would wait for ever and the
  // test would hang instead of failing.
  ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
  fs::create_directory(folder / "dir");
  { std::ofstream(Path("huge")) << "pokopoko session 1\n"; }
  // One byte over the limit is enough. The valid first line makes the size, not the header, the
  // reason for refusal.
  fs::resize_file(Path("huge"), kSessionFileMaxBytes + 1);  // sparse
  Session session;
  std::string error;
  for (const char* name : {"pipe", "dir", "huge", "missing"}) {
    EXPECT_FALSE(ReadSessionFile(Path(name), session, error)) << name;
    EXPECT_EQ(error.rfind("cannot open", 0), 0u) << name;
  }
  SessionWriter writer;
  for (const char* name : {"pipe", "dir"}) EXPECT_FALSE(StartSessionFile(writer, Path(name), 1)) << name;
  EXPECT_FALSE(StartSessionFile(writer, Path("no-such-dir/a.session"), 1));
  // Writing over an old record replaces it whole.
  { std::ofstream(Path("old")) << std::string(5000, 'x'); }
  // The old content is far longer than the new record, so any x left behind it would show in the
  // comparison.
  ASSERT_TRUE(StartSessionFile(writer, Path("old"), 3));
  EndSessionFile(writer, 0);
  EXPECT_EQ(Text(Path("old")), "pokopoko session 1\nseed 3\nend 0 0000000000000000\n");
}

TEST_F(SessionFileTest, ALinkAtTheRecordsNameIsRefusedAndWhatItNamesIsLeftAlone) {
  { std::ofstream(Path("kept")) << "someone's file"; }
  fs::create_symlink(Path("kept"), Path("to-kept"));
  // This link's target does not exist: an open that followed the link and was allowed to create
  // files would bring "not-yet" into being, which the last check rules out.
  fs::create_symlink(Path("not-yet"), Path("dangling"));
  SessionWriter writer;
  for (const char* name : {"to-kept", "dangling"}) {
    std::string why;
    EXPECT_FALSE(StartSessionFile(writer, Path(name), 1, Edition::Classic, &why)) << name;
    EXPECT_EQ(writer.file, nullptr);
    EXPECT_NE(why.find("symbolic link"), std::string::npos) << name << ": " << why;
    // Refusing must not remove the link or put a regular file in its place.
    EXPECT_TRUE(fs::is_symlink(Path(name))) << name;
  }
  EXPECT_EQ(Text(Path("kept")), "someone's file");
  EXPECT_FALSE(fs::exists(Path("not-yet")));
}

}  // namespace
