// The offer of full screen when the desktop has too few colours.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/files.h"
#include "platform/pixels.h"
#include "tests/system/system_fixture.h"

namespace {

// Runs CheckWindowedDepth without a player: the question hook records each question and replies
// with answer, while message boxes collect in boxes. Number files go to a temporary folder that
// stands in for the executable's.
class WindowedDepthTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    elWindowState.fullScreen = 0;
    std::string pattern = ::testing::TempDir() + "windowed_depth_XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern + "/";
    platform::OverrideExecutableDir(folder);
    // The hook captures this, so TearDown has to remove it before the fixture is gone.
    platform::SetQuestionHook([this](const std::string&, const std::string& text) {
      questions.push_back(text);
      return answer;
    });
  }
  void TearDown() override {
    platform::SetQuestionHook(nullptr);
    platform::OverrideExecutableDir("");
    // The desktop's depth and the wanted depths are kept outside the fixture, so both go back to
    // 16 for the tests that follow.
    platform::SetDesktopDepth(16);
    elSystem::SetDisplayDepths(16, 0, 0);
    std::system(("rm -rf '" + folder + "'").c_str());
    SystemTest::TearDown();
  }
  // A missing file reads as an empty string, which lets a case expect "" when nothing was written.
  std::string FileText(const std::string& name) {
    std::ifstream in(folder + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::string folder;
  bool answer = false;
  std::vector<std::string> questions;
};

// Must match the library's text byte for byte, including the full-width space at the start, the
// bare line feed in the middle and the CR LF at the end. below is the colour count of the
// desktop's level, needed that of the wanted one.
std::string Explanation(const std::string& below, const std::string& needed) {
  return "　ウィンドウ状態で実行しようとしていますが、画面が" + below + "色以下に設定されています。\n正しく動作させるには、" +
         needed + "色以上に設定するか、フルスクリーンで実行させて下さい。\r\n";
}

TEST_F(WindowedDepthTest, NothingIsAskedWhenTheDesktopHasEnoughColoursOrTheDepthIsUnknown) {
  struct Case {
    int32_t wanted;
    int desktop;
    int32_t fullScreen;
  } cases[] = {{16, 16, 0}, {8, 16, 0}, {32, 32, 0}, {15, 8, 0}, {0, 8, 0}, {32, 16, 1}};
  // The first three cases have enough colours. Wanted depths 15 and 0 ask nothing even on an 8-bit
  // desktop, and the last case is short of colours but already full screen. Each returns 1,
  // meaning the program goes on.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wanted);
    elSystem::SetDisplayDepths(c.wanted, 0, 0);
    platform::SetDesktopDepth(c.desktop);
    elWindowState.fullScreen = c.fullScreen;
    EXPECT_EQ(elSystem::CheckWindowedDepth("*"), 1);
  }
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(questions.empty());
  EXPECT_EQ(elWindowState.shutdownDone, 0);
}

// The argument picks the offer. An empty name asks nothing and shuts down, even with answer set to
// true; "*" offers a switch; a file name offers to change the setting, and a yes also writes 1 to
// that file.
TEST_F(WindowedDepthTest, EachAnswerGoesOnOrShutsDown) {
  struct Case {
    const char* file;
    bool answer;
    int expected;
    const char* question;  // "" when none is asked
    const char* written;   // the number file afterwards
  } cases[] = {
      {"", true, 0, "", ""},
      {"*", false, 0, "フルスクリーンに切り換えますか？\r\n", ""},
      {"*", true, 1, "フルスクリーンに切り換えますか？\r\n", ""},
      {"full.txt", false, 0, "フルスクリーンに設定し直しますか？\r\n", ""},
      {"full.txt", true, 1, "フルスクリーンに設定し直しますか？\r\n", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.answer ? " yes" : " no"));
    // A case may end with the library shut down or the window in full screen, so both are set up
    // anew before the next.
    elSystem::Initialize();
    platform::ResetWindowForTesting();
    elWindowState.fullScreen = 0;
    boxes.clear();
    questions.clear();
    // Without this, a file from an earlier case or run could pass for one written by this call.
    unlink((folder + "full.txt").c_str());
    elSystem::SetDisplayDepths(32, 0, 0);
    platform::SetDesktopDepth(16);
    answer = c.answer;

    EXPECT_EQ(elSystem::CheckWindowedDepth(c.file), c.expected);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "メッセージ");
    // The desktop's 16 bits give 65536 colours; the wanted 32 are named as 1670万, the 16.7 million
    // of 24 colour bits.
    EXPECT_EQ(boxes[0].text, Explanation("65536", "1670万"));
    // An empty entry stands for no question at all, so it becomes an empty list and not a list
    // holding one empty string.
    EXPECT_EQ(questions, std::string(c.question).empty() ? std::vector<std::string>{}
                                                         : std::vector<std::string>{c.question});
    EXPECT_EQ(elWindowState.shutdownDone, c.expected == 0 ? 1 : 0);
    EXPECT_EQ(elSystem::IsWindowed(), c.expected == 1 ? 0 : 1);
    EXPECT_EQ(platform::IsWindowFullscreen(), c.expected == 1);
    EXPECT_EQ(FileText("full.txt"), c.written);
  }
}

// Hands the queued window events to the window procedure, as the main loop
// does between frames.
void DeliverWindowEvents() {
  // Runs until the queue is empty, so events posted while another is being handled are delivered
  // too.
  platform::WindowEvent event;
  while (platform::PollEvent(event)) elSystem::WindowProc(event);
}

TEST_F(WindowedDepthTest, AfterTheSwitchTheWindowedAnswerFollowsThePlayersToggles) {
  elSystem::SetDisplayDepths(32, 0, 0);
  platform::SetDesktopDepth(16);
  answer = true;
  ASSERT_EQ(elSystem::CheckWindowedDepth("*"), 1);
  DeliverWindowEvents();
  EXPECT_EQ(elSystem::IsWindowed(), 0);
  // Alt+Enter or F11 toggle the window itself; the library hears of it.
  for (bool fullscreen : {false, true, false}) {
    SCOPED_TRACE(fullscreen);
    ASSERT_TRUE(platform::SetWindowFullscreen(fullscreen));
    // The toggle goes to the window itself, so its events have to be delivered before the
    // library's fullScreen is checked.
    DeliverWindowEvents();
    EXPECT_EQ(elSystem::IsWindowed(), fullscreen ? 0 : 1);
    EXPECT_EQ(elWindowState.fullScreen, fullscreen ? 1 : 0);
  }
}

// Here the desktop's 8 bits give 256 colours and the wanted 16 give 65536, so both figures differ
// from those of the 32-bit cases.
TEST_F(WindowedDepthTest, TheTextNamesTheLevelBelowAndTheWantedOne) {
  elSystem::SetDisplayDepths(16, 0, 0);
  platform::SetDesktopDepth(8);
  answer = true;
  EXPECT_EQ(elSystem::CheckWindowedDepth("*"), 1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, Explanation("256", "65536"));
}

}  // namespace
