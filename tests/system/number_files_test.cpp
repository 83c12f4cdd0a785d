// Number files, the date and the machine queries.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/files.h"
#include "platform/machine.h"
#include "tests/system/system_fixture.h"

namespace {

// Gives each test a fresh temporary folder and makes it the executable's folder, so the bare file
// names passed to ReadNumber and WriteNumber land there. TearDown lifts that override before it
// deletes the folder.
class NumberFilesTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    std::string pattern = ::testing::TempDir() + "number_files_XXXXXX";
    // mkdtemp writes the real name over the six X characters in place, so it needs the string's
    // own buffer.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    // The closing slash matters: names are appended to folder directly.
    folder = pattern + "/";
    platform::OverrideExecutableDir(folder);
  }
  void TearDown() override {
    platform::OverrideExecutableDir("");
    std::system(("rm -rf '" + folder + "'").c_str());
    SystemTest::TearDown();
  }
  // Binary mode and std::string keep zero bytes intact. The temporary stream closes at the end of
  // the statement, so the bytes are in the file before a test reads it, and opening it again
  // replaces the old contents.
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder + name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) {
    std::ifstream in(folder + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::string folder;
};

TEST_F(NumberFilesTest, WrittenNumbersReadBackAndTheFileHoldsOnlyTheDigits) {
  EXPECT_EQ(elSystem::WriteNumber("score.txt", 42), 0);
  EXPECT_EQ(Read("score.txt"), "42");
  EXPECT_EQ(elSystem::ReadNumber("score.txt"), 42);
  // The lowest int32_t, spelled as a sum because 2147483648 does not fit an int literal.
  EXPECT_EQ(elSystem::WriteNumber("score.txt", -2147483647 - 1), 0);
  EXPECT_EQ(elSystem::ReadNumber("score.txt"), -2147483647 - 1);
  // Game-style names with a backslash find their folder.
  ASSERT_EQ(mkdir((folder + "save").c_str(), 0755), 0);
  // The folder on disk is lower case, so the lookup has to match SAVE to save as well as turn the
  // backslash.
  EXPECT_EQ(elSystem::WriteNumber("SAVE\\slot.txt", 7), 0);
  EXPECT_EQ(Read("save/slot.txt"), "7");
}

TEST_F(NumberFilesTest, AFileThatCannotBeCreatedIsAFailedWrite) {
  EXPECT_EQ(elSystem::WriteNumber("no such folder/score.txt", 1), -1);
  EXPECT_EQ(elSystem::WriteNumber("", 1), -1);
  // 300 characters is longer than the 255 bytes common file systems allow for one name.
  EXPECT_EQ(elSystem::WriteNumber(std::string(300, 'n'), 1), -1);
}

TEST_F(NumberFilesTest, ContentsThatHoldNoUsableNumberReadAsZeroOrTheNearestValue) {
  struct Case {
    const char* name;
    // The binary case starts with a zero byte, so it is built with its length of 4; as a plain C
    // string it would be empty.
    std::string bytes;
    int32_t value;
  } cases[] = {
      {"empty", "", 0},
      {"garbage", "abc", 0},
      {"sign only", "-", 0},
      {"binary", std::string("\0\x01\xff\x80", 4), 0},
      {"blanks then digits", " \t\r\n-17xyz", -17},
      {"plus sign", "+8\n", 8},
      {"too large", "99999999999999999999", 2147483647},
      {"too small", "-99999999999", -2147483647 - 1},
  };
  for (const Case& c : cases) {
    Write("n.txt", c.bytes);
    // Leading blanks are skipped, a sign may follow, and the first character that is no digit ends
    // the number: the blanks case gives -17 and drops xyz. Values out of range stop at the nearest
    // int32_t limit.
    EXPECT_EQ(elSystem::ReadNumber("n.txt"), c.value) << c.name;
  }
}

TEST_F(NumberFilesTest, MissingFoldersAndPipesReadAsZeroWithoutWaiting) {
  EXPECT_EQ(elSystem::ReadNumber("missing.txt"), 0);
  ASSERT_EQ(mkdir((folder + "dir").c_str(), 0755), 0);
  EXPECT_EQ(elSystem::ReadNumber("dir"), 0);
  // Opening a pipe for reading normally blocks until a writer comes, and none does here, so a
  // plain open would hang the test.
  ASSERT_EQ(mkfifo((folder + "pipe").c_str(), 0644), 0);
  EXPECT_EQ(elSystem::ReadNumber("pipe"), 0);
}

TEST_F(NumberFilesTest, TheNumberAtTheStartIsReadWhateverFollowsIt) {
  struct Case {
    const char* name;
    std::string bytes;
    int32_t value;
  } cases[] = {
      {"spaces beyond any cap", "5" + std::string(10 * 1024 * 1024, ' '), 5},
      {"binary tail", "-31\n" + std::string(100000, '\0'), -31},
      {"a line of text after it", "1234 points\nsecond line", 1234},
  };
  // The first case puts 10 MiB of spaces after the 5, so the size of a file must not decide
  // whether its number is read.
  for (const Case& c : cases) {
    Write("n.txt", c.bytes);
    EXPECT_EQ(elSystem::ReadNumber("n.txt"), c.value) << c.name;
  }
}

TEST_F(NumberFilesTest, TheWeekdayIsItsKanji) {
  // Index 0 is Sunday and 6 is Saturday, the numbering of LocalTime's weekday.
  const char* kanji[] = {"日", "月", "火", "水", "木", "金", "土"};
  platform::LocalTime fixed;
  fixed.year = 2026;
  fixed.month = 12;
  fixed.day = 20;
  fixed.hour = 23;
  fixed.minute = 59;
  fixed.second = 58;
  for (int weekday = 0; weekday < 7; ++weekday) {
    fixed.weekday = weekday;
    platform::FixLocalTimeForTesting(fixed);
    int32_t year = 0, month = 0, day = 0;
    std::string text;
    elSystem::GetDate(year, month, day, text);
    EXPECT_EQ(text, kanji[weekday]);
    // Packs the date into one number: 2026 x 10000 + 12 x 100 + 20 = 20261220. The date stays the
    // same while weekday changes, so the kanji must come from the weekday field and not from the
    // date.
    EXPECT_EQ(year * 10000 + month * 100 + day, 20261220);
  }
  int32_t hour = 0, minute = 0, second = 0;
  // The clock is still fixed from the loop's last pass, which gives 23:59:58.
  elSystem::GetTime(hour, minute, second);
  EXPECT_EQ(hour * 10000 + minute * 100 + second, 235958);

  // The real clock gives a date that exists.
  platform::FixLocalTimeForTesting(std::nullopt);
  int32_t year = 0, month = 0, day = 0;
  std::string text;
  elSystem::GetDate(year, month, day, text);
  EXPECT_GE(year, 2024);
  EXPECT_TRUE(month >= 1 && month <= 12 && day >= 1 && day <= 31);
  // One kanji takes three bytes in UTF-8.
  EXPECT_EQ(text.size(), 3u);
}

TEST_F(NumberFilesTest, MachineQueriesAnswerWithinThirtyTwoBits) {
  const std::optional<uint64_t> free = platform::FreeDiskBytes(folder);
  ASSERT_TRUE(free.has_value());
  const uint32_t reported = elSystem::GetDiskFree('C');
  if (*free >= 0xFFFFFFFFull) {
    EXPECT_EQ(reported, 0xFFFFFFFFu);  // held at the largest answer, never wrapped
  } else {
    // Free space can change between the two queries, so the exact figure is not compared.
    EXPECT_GT(reported, 0u);
  }
  EXPECT_FALSE(platform::FreeDiskBytes(folder + "missing/").has_value());
  EXPECT_GT(elSystem::GetFreeMemory(), 0u);
  EXPECT_EQ(elSystem::GetScreenDepth(), 16);
  EXPECT_EQ(elSystem::GetOsVersion(), -1);

  elWindowState.clientX = 100;
  elWindowState.clientY = 50;
  // The position counts from the client area's corner: 100 + 10 = 110 and 50 - 20 = 30. A negative
  // coordinate is accepted and lands above the client area.
  EXPECT_EQ(elSystem::SetCursorPosition(10, -20), 1);
  int x = 0, y = 0;
  platform::GetCursorPosition(x, y);
  EXPECT_EQ(x, 110);
  EXPECT_EQ(y, 30);
}

}  // namespace
