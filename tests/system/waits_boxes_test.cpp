// Numbered waits, the delay and the message boxes, on a driven clock.
#include "tests/system/system_fixture.h"

namespace {

class WaitsTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    elSystem::ResetWaits();
  }
};

TEST_F(WaitsTest, WaitNumbersOutsideOneToTenAreReportedAndChangeNothing) {
  clock.now = 5000;
  // Wait 10 gets the deadline 5000 and has already run out. The check further down reads it again
  // to show that the refused number 11 did not touch its neighbour.
  ASSERT_EQ(elSystem::SetWait(10, 0), 1);
  for (int32_t number : {0, 11}) {
    SCOPED_TRACE(number);
    boxes.clear();
    EXPECT_EQ(elSystem::SetWait(number, 0), 0);
    EXPECT_EQ(elSystem::InitWait(number), 0);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, "エラー発生");
    EXPECT_EQ(boxes[0].text, "elSystem::SetWait : ウェイトNoが範囲外です");
    EXPECT_EQ(boxes[1].text, "elSystem::InitWait : ウェイトNoが範囲外です");
  }
  // Neighbouring waits kept their deadlines, and nothing outside 1..10 ever
  // runs out, the delay's own entry included.
  EXPECT_EQ(elSystem::CheckWait(1), 0);
  EXPECT_EQ(elSystem::CheckWait(10), 1);
  // At the highest 32-bit clock value a deadline can no longer lie ahead, so a 0 here comes from
  // the number being out of range.
  clock.now = 0xFFFFFFFF;
  for (int32_t number : {-1, 0, 11, 12}) EXPECT_EQ(elSystem::CheckWait(number), 0) << number;
}

TEST_F(WaitsTest, AWaitRunsOutAtItsDeadline) {
  clock.now = 2000;
  elSystem::SetWait(1, 0);
  EXPECT_EQ(elSystem::CheckWait(1), 1);  // zero milliseconds: already run out

  elSystem::SetWait(2, 100);
  clock.now = 2099;
  EXPECT_EQ(elSystem::CheckWait(2), 0);
  // Set at 2000 with a length of 100, the wait has the deadline 2100. Reaching it exactly is
  // enough, and 2099 is still too early.
  clock.now = 2100;
  EXPECT_EQ(elSystem::CheckWait(2), 1);

  // An initialised wait runs out only once the clock passes 999999999.
  elSystem::InitWait(2);
  EXPECT_EQ(elSystem::CheckWait(2), 0);
  // Equality counts here too, just as it did for the deadline of 2100 above.
  clock.now = 999999999;
  EXPECT_EQ(elSystem::CheckWait(2), 1);
}

TEST_F(WaitsTest, DelayEndsAfterItsLengthEvenWhenTheClockWraps) {
  clock.advancePerRead = 1;
  // The second start is 16 ms short of the 32-bit limit, so the clock goes through zero early in
  // the delay of 100 ms.
  for (uint32_t start : {1000u, 0xFFFFFFF0u}) {
    SCOPED_TRACE(start);
    clock.now = start;
    // A nonzero step beforehand makes the zero checked below proof that Delay cleared it.
    FrameStep = 0.5f;
    elSystem::Delay(100);
    // It returns at the first reading past the length, not before.
    const uint32_t waited = clock.now - start;
    // The unsigned difference stays right across the wrap. Each clock read costs 1 ms here, and
    // the last one leaves now one past the value it returned, so the upper bound leaves room for a
    // few reads.
    EXPECT_GE(waited, 101u);
    EXPECT_LE(waited, 104u);
    EXPECT_EQ(FrameStep, 0.0f);
  }
}

class MessageBoxesTest : public SystemTest {
 protected:
  void TearDown() override {
    // The tests' question hooks capture local variables by reference, and the base TearDown clears
    // only the message box hook, so this one has to be removed here.
    platform::SetQuestionHook(nullptr);
    SystemTest::TearDown();
  }
};

TEST_F(MessageBoxesTest, ABoxOpenForTenSecondsDoesNotReachTheNextFrameStep) {
  elWindowState.fullScreen = 0;
  elWindowState.cursorShown = 0;
  int32_t openFlag = -1, cursorShown = -1;
  // Replaces the fixture's recorder. It runs while Message is still busy, which is the only moment
  // the open flag and the forced cursor can be seen together.
  platform::SetMessageBoxHook([&](const std::string& title, const std::string& text) {
    boxes.push_back({title, text});
    openFlag = elWindowState.messageBoxOpen;
    cursorShown = elWindowState.cursorShown;
    clock.now += 10000;  // the player reads for ten seconds
  });
  clock.now = 1000;
  elSystem::ResetFrameTime();
  clock.now = 1013;
  elSystem::Message("残り%d個", 3);

  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "メッセージ");
  EXPECT_EQ(boxes[0].text, "残り3個\r\n");
  EXPECT_EQ(openFlag, 1);
  EXPECT_EQ(cursorShown, 1);
  EXPECT_EQ(platform::CursorShowCallsForTesting(), 1);
  EXPECT_EQ(elWindowState.messageBoxOpen, 0);

  // The box opened at 1013 and closed at 11013, so 13 ms later the step is 0.013 seconds. Measured
  // from the reset at 1000 it would span 10026 ms.
  clock.now = 11013 + 13;
  elSystem::UpdateFrameTime();
  EXPECT_FLOAT_EQ(FrameStep, 0.013f);
}

TEST_F(MessageBoxesTest, AskTakesTheAnswerFromTheHookAndSaysNoWithoutOne) {
  std::string asked;
  for (bool answer : {true, false}) {
    platform::SetQuestionHook([&](const std::string& title, const std::string& text) {
      asked = title + "|" + text;
      return answer;
    });
    EXPECT_EQ(elSystem::Ask("%s?", "続けますか"), answer ? 1 : 0);
    EXPECT_EQ(asked, "メッセージ|続けますか?\r\n");
  }
  // With no hook the text goes to stderr as one line ending in a plain newline, and the answer
  // counts as no.
  platform::SetQuestionHook(nullptr);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(elSystem::Ask("終了しますか"), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "メッセージ: 終了しますか\n");
  EXPECT_EQ(elWindowState.messageBoxOpen, 0);
}

TEST_F(MessageBoxesTest, LongTextIsCutOnACharacterBoundaryBeforeTheLineBreak) {
  // 85 three-byte characters (255 bytes) and then one more: 258 bytes.
  std::string text;
  for (int i = 0; i < 86; ++i) text += "あ";
  elSystem::Message("%s", text.c_str());
  ASSERT_EQ(boxes.size(), 1u);
  // The 86th character would end at byte 258, one past the 257 bytes that fit, so it is dropped
  // whole and 255 bytes remain.
  EXPECT_EQ(boxes[0].text, text.substr(0, 255) + "\r\n");

  boxes.clear();
  const std::string ascii(300, 'x');
  elSystem::Message("%s", ascii.c_str());
  // One-byte characters show the limit itself: 257 of the 300 are kept, and the line break is
  // added on top of them.
  EXPECT_EQ(boxes[0].text, std::string(257, 'x') + "\r\n");
}

}  // namespace
