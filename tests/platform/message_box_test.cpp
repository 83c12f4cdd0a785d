// Message boxes never block without a display: the hook gets them, or they
// become one line on standard error.
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/window.h"

namespace {

// Sends message boxes down the paths that need no display and checks where the text ends up. With
// a hook set, the hook gets title and text and standard error stays empty; without one, the box
// becomes a single line there. Headless mode and the hook are global, so SetUp turns the mode on
// and TearDown removes the hook, which may refer to a test's local variables.
class MessageBoxTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::UseHeadlessWindow(true); }
  void TearDown() override { platform::SetMessageBoxHook(nullptr); }
};

TEST_F(MessageBoxTest, TheHookReceivesTitleAndTextUnchanged) {
  std::vector<std::pair<std::string, std::string>> shown;
  platform::SetMessageBoxHook([&](const std::string& title, const std::string& text) { shown.emplace_back(title, text); });
  ::testing::internal::CaptureStderr();
  platform::ShowMessageBox("エラー発生", "elDraw::LoadObject : BMPファイルを読み込めません");
  platform::ShowMessageBox("t", "line one\r\n");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].first, "エラー発生");
  EXPECT_EQ(shown[0].second, "elDraw::LoadObject : BMPファイルを読み込めません");
  EXPECT_EQ(shown[1].second, "line one\r\n");
}

TEST_F(MessageBoxTest, WithoutAHookTheBoxIsOneLineOnStandardError) {
  struct Case {
    const char* title;
    const char* text;
    const char* line;
  } cases[] = {
      {"エラー発生", "elSystem : 失敗", "エラー発生: elSystem : 失敗\n"},
      {"Note", "two\r\nlines\r\n", "Note: two lines\n"},
      {"Note", "a\nb\rc", "Note: a b c\n"},
      {"", "", ": \n"},
  };
  // A line break inside the text becomes one space, with "\r\n" counting as one break, and a break
  // at the end is dropped: "two\r\nlines\r\n" gives "two lines".
  for (const Case& c : cases) {
    ::testing::internal::CaptureStderr();
    platform::ShowMessageBox(c.title, c.text);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.line) << c.text;
  }
}

TEST_F(MessageBoxTest, UnderADriverThatDrawsNowhereBoxesNeverWait) {
  // The driver is named before headless mode goes off, so that a box shown after that finds SDL's
  // dummy driver instead of a real display.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  platform::UseHeadlessWindow(false);
  ::testing::internal::CaptureStderr();
  platform::ShowMessageBox("メッセージ", "notice\r\n");
  // With nobody to answer, the question counts as No.
  EXPECT_FALSE(platform::AskYesNo("メッセージ", "question\r\n"));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "メッセージ: notice\nメッセージ: question\n");
  platform::UseHeadlessWindow(true);
}

TEST_F(MessageBoxTest, HeadlessBeepIsSilent) {
  ::testing::internal::CaptureStderr();
  platform::Beep();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
