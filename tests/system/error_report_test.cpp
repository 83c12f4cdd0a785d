// Error reports, the debug log, the command line and the program folder.
#include <filesystem>
#include <fstream>
#include <optional>

#include <sys/stat.h>

#include "platform/files.h"
#include "tests/system/system_fixture.h"

namespace {

using ErrorReportTest = SystemTest;

// Each call opens its own box, with the text built as name, " : " and message, and returns 0. The
// first report leaves the flag raised without blocking the second.
TEST_F(ErrorReportTest, ReportShowsNameAndMessageAndRaisesTheFlag) {
  EXPECT_EQ(elSystem::HasError(), 0);
  EXPECT_EQ(elSystem::ReportError("elDraw::LoadObject", "BMPファイルを読み込めません"), 0);
  EXPECT_EQ(elSystem::ReportError("elSound::LoadObject", "WAVファイルを読み込めません"), 0);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].title, "エラー発生");
  EXPECT_EQ(boxes[0].text, "elDraw::LoadObject : BMPファイルを読み込めません");
  EXPECT_EQ(boxes[1].text, "elSound::LoadObject : WAVファイルを読み込めません");
  EXPECT_EQ(elSystem::HasError(), 1);
  // A report stops nothing.
  EXPECT_EQ(elWindowState.shutdownRuns, 0);
}

// The limit covers the whole box text, so the 21 bytes of name and separator leave 238 for the
// message. A character that would only partly fit is dropped whole, which is why some results come
// out shorter than 259.
TEST_F(ErrorReportTest, LongReportsAreCutAt259BytesOnACharacterBoundary) {
  const std::string name = "elDraw::LoadObject";  // with " : ", 21 bytes
  struct CutCase {
    std::string message;
    size_t expectedBytes;
  };
  std::string kana;
  for (int i = 0; i < 100; ++i) kana += "あ";  // 3 bytes each
  // Kana alone gives 21 + 237 = 258 bytes, one short of the limit. One leading "x" shifts the
  // characters so that 79 of them end exactly at 259. With "xx" the 79th would end at 21 + 2 + 237
  // = 260, so only 78 stay and the text is 257 bytes.
  const CutCase cases[] = {
      {std::string(238, 'x'), 259},  // exactly fits
      {std::string(239, 'x'), 259},
      {kana, 21 + 79 * 3},  // the 80th character would need bytes 259 to 261
      {"x" + kana, 21 + 1 + 79 * 3},
      {"xx" + kana, 21 + 2 + 78 * 3},
  };
  for (const CutCase& c : cases) {
    // Emptied for each case, so that the size check and boxes[0] refer to this case's report
    // alone.
    boxes.clear();
    elSystem::ReportError(name, c.message);
    ASSERT_EQ(boxes.size(), 1u);
    const std::string& text = boxes[0].text;
    EXPECT_EQ(text.size(), c.expectedBytes);
    // The text must be a plain prefix of the full report: nothing is appended to mark the cut, and
    // no byte before it changes.
    EXPECT_EQ(text, (name + " : " + c.message).substr(0, c.expectedBytes));
  }
}

// Without a report the call returns 0 and leaves shutdownRuns alone. After one it returns 1, runs
// the shutdown once and leaves closeState at 2.
TEST_F(ErrorReportTest, ShutdownOnErrorRunsTheShutdownOnlyAfterAReport) {
  EXPECT_EQ(elSystem::ShutdownOnError(), 0);
  EXPECT_EQ(elWindowState.shutdownRuns, 0);
  elSystem::ReportError("elSystem::SetWait", "ウェイトNoが範囲外です");
  EXPECT_EQ(elSystem::ShutdownOnError(), 1);
  EXPECT_EQ(elWindowState.shutdownRuns, 1);
  EXPECT_EQ(elWindowState.closeState, 2);
  // The shutdown asks the window to close.
  EXPECT_EQ(TakeQueued(), std::vector<platform::WindowMessage>{platform::WindowMessage::Close});
}

TEST_F(ErrorReportTest, CommandLineIsKeptTo255BytesOnACharacterBoundary) {
  elSystem::SetCommandLine("-a b");
  EXPECT_STREQ(elSystem::GetCommandLine(), "-a b");
  std::string kana;
  for (int i = 0; i < 100; ++i) kana += "う";
  elSystem::SetCommandLine("x" + kana);  // the 85th character would need byte 256
  // One byte for "x" and 84 characters of 3 bytes make 253 bytes, so the last two of the 255 stay
  // unused.
  EXPECT_EQ(std::string(elSystem::GetCommandLine()), "x" + kana.substr(0, 84 * 3));
}

// A scratch folder that is the current directory and the configuration
// folder for one test.
class FolderTest : public SystemTest {
 protected:
  // The test name in the path keeps the tests of one run apart, and a folder left under the same
  // name is deleted before use. The old directory has to be read before the switch, since TearDown
  // returns to it.
  void SetUp() override {
    SystemTest::SetUp();
    folder = std::filesystem::temp_directory_path() /
             ("pokopoko-system-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    previousDir = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    // The value is copied into a string before setenv runs, because setenv may invalidate the
    // pointer that getenv returned.
    if (const char* value = std::getenv("XDG_CONFIG_HOME")) previousConfig = value;
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  }
  // The base folder and the current directory belong to the whole process, so both are put back
  // for later tests. The process leaves the scratch folder before that folder is deleted.
  void TearDown() override {
    elSystem::ReadBaseFolder("no-such-file.txt");  // leaves no base folder behind
    std::filesystem::current_path(previousDir);
    if (previousConfig) {
      setenv("XDG_CONFIG_HOME", previousConfig->c_str(), 1);
    } else {
      unsetenv("XDG_CONFIG_HOME");
    }
    std::filesystem::remove_all(folder);
    SystemTest::TearDown();
  }
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before the caller goes on to read it. An existing file is replaced, so a test can reuse
  // one name.
  void WriteFile(const std::string& name, const std::string& text) {
    std::ofstream(folder / name, std::ios::binary) << text;
  }
  // Yields an empty string when the file cannot be opened, so a missing file looks the same as an
  // empty one.
  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::filesystem::path folder;
  std::filesystem::path previousDir;
  // Empty when the variable was not set at all, in which case TearDown unsets it instead of giving
  // it an empty value.
  std::optional<std::string> previousConfig;
};

TEST_F(FolderTest, DebugLogAppendsOneLinePerCall) {
  elSystem::DebugLog("frame %d: %s", 3, "始まり");
  elSystem::DebugLog("%.1f", 0.5);
  // The log adds the line break itself. The scratch folder is both the current directory and the
  // configuration folder, so this holds whichever of the two the log is written to.
  EXPECT_EQ(ReadFile(folder / "DEBUG.TXT"), "frame 3: 始まり\n0.5\n");
}

TEST_F(FolderTest, ProgramDirIsTheExecutablesFolderWithOrWithoutTheFlag) {
  const std::string dir = elSystem::GetProgramDir(0);
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir, platform::ExecutableDir());
  EXPECT_EQ(dir.back(), '/');
  EXPECT_EQ(dir.front(), '/');
  EXPECT_EQ(elSystem::GetProgramDir(1), dir);
}

TEST_F(FolderTest, BaseFolderReplacesTheParentOfTheProgramFolder) {
  const std::string dir = elSystem::GetProgramDir(0);
  // The trailing slash makes parent_path() strip only the slash, and filename() then takes the
  // last folder: "/opt/game/" gives "/opt/game", then "game", and ownName is "game/".
  const std::string ownName = std::filesystem::path(dir).parent_path().filename().string() + "/";
  struct BaseCase {
    const char* name;
    std::string fileText;
    std::string expectedBase;
  };
  const BaseCase cases[] = {
      {"plain line", "/save/place\n", "/save/place"},
      {"trailing separator", "/save/place/\n", "/save/place"},
      {"Windows line break", "/save/place/\r\n", "/save/place"},
      {"no line break, second line ignored", "/save\nother", "/save"},
      {"over-long line is refused", "/" + std::string(300, 'd') + "\n", ""},
      {"empty file", "", ""},
  };
  // The base folder carries over from case to case. The over-long line comes right after "/save",
  // so its empty result shows that a refused line also clears the earlier base.
  for (const BaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile("base.txt", c.fileText);
    elSystem::ReadBaseFolder("base.txt");
    EXPECT_EQ(elSystem::GetBaseFolder(), c.expectedBase);
    EXPECT_EQ(elSystem::GetProgramDir(0), dir);
    // With base "/save/place" and ownName "game/", flag 1 gives "/save/place/game/". Flag 0
    // ignores the base, and without a base both flags give the same folder.
    EXPECT_EQ(elSystem::GetProgramDir(1), c.expectedBase.empty() ? dir : c.expectedBase + "/" + ownName);
  }
  elSystem::ReadBaseFolder("missing.txt");
  EXPECT_EQ(elSystem::GetBaseFolder(), "");
}

TEST_F(FolderTest, BaseFolderFileThatIsNoFileGivesNoBaseFolder) {
  // A pipe would block a plain open; a folder cannot be read.
  ASSERT_EQ(mkfifo((folder / "pipe.txt").c_str(), 0600), 0);
  std::filesystem::create_directory(folder / "folder.txt");
  for (const char* name : {"pipe.txt", "folder.txt"}) {
    // A valid base is set before each bad name, so the empty result below can only come from the
    // failed read clearing it.
    WriteFile("base.txt", "/save\n");
    elSystem::ReadBaseFolder("base.txt");
    ASSERT_EQ(elSystem::GetBaseFolder(), "/save");
    elSystem::ReadBaseFolder(name);
    EXPECT_EQ(elSystem::GetBaseFolder(), "") << name;
  }
}

TEST_F(FolderTest, ProgramDirThatWouldNotFit255BytesIsRefused) {
  const std::string ownName = std::filesystem::path(elSystem::GetProgramDir(0)).parent_path().filename().string();
  // base + "/" + name + "/" is exactly 255 bytes, then one more.
  const size_t fitting = 255 - 2 - ownName.size();
  // The slash and fitting - 1 letters make a base of fitting bytes. If ownName has 6 bytes,
  // fitting is 247, and 247 + 1 + 6 + 1 = 255.
  WriteFile("base.txt", "/" + std::string(fitting - 1, 'b') + "\n");
  elSystem::ReadBaseFolder("base.txt");
  EXPECT_EQ(elSystem::GetProgramDir(1).size(), 255u);
  WriteFile("base.txt", "/" + std::string(fitting, 'b') + "\n");
  elSystem::ReadBaseFolder("base.txt");
  // The longer base is itself accepted and kept. Only the joined path, now 256 bytes, is refused,
  // and it comes back empty instead of cut short.
  EXPECT_EQ(elSystem::GetBaseFolder().size(), fitting + 1);
  EXPECT_EQ(elSystem::GetProgramDir(1), "");
  EXPECT_FALSE(elSystem::GetProgramDir(0).empty());
}

}  // namespace
