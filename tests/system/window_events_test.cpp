// The window procedure's mouse, activation and move handling, and the
// cursor rule the frame applies.
#include "el/draw/el_draw.h"
#include "tests/system/system_fixture.h"

namespace {

class WindowEventsTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    // Windowed mode is the common start because the cursor rule does nothing in full screen. The
    // test that needs full screen sets the flag itself.
    elWindowState.fullScreen = 0;
    elWindowState.windowWidth = 800;
    elWindowState.windowHeight = 600;
  }
};

TEST_F(WindowEventsTest, MouseButtonsAndPositionReachTheInputState) {
  Send(platform::WindowMessage::MouseMove, 0, 123, 456);
  EXPECT_EQ(elInputState.mouseX, 123u);
  EXPECT_EQ(elInputState.mouseY, 456u);
  // Only the low 16 bits are kept, without a sign: -1 becomes 65535 and 70000 becomes 70000 -
  // 65536 = 4464.
  Send(platform::WindowMessage::MouseMove, 0, -1, 70000);  // 16-bit words
  EXPECT_EQ(elInputState.mouseX, 0xFFFFu);
  EXPECT_EQ(elInputState.mouseY, 70000u & 0xFFFFu);

  Send(platform::WindowMessage::LButtonDown);
  EXPECT_EQ(elInputState.leftHeld, 1);
  EXPECT_EQ(elInputState.leftClick, 1);
  EXPECT_EQ(elInputState.lastButtonHeld, 1);
  Send(platform::WindowMessage::RButtonDown);
  // The value is 1 for the left button, 2 for the right and 0 for none. A release clears it only
  // when it names the released button, so the left release below leaves 2 and the right one brings
  // 0.
  EXPECT_EQ(elInputState.lastButtonHeld, 2);
  EXPECT_EQ(elInputState.lastButtonPressed, 2);
  Send(platform::WindowMessage::LButtonUp);  // the right button was last
  EXPECT_EQ(elInputState.leftHeld, 0);
  EXPECT_EQ(elInputState.lastButtonHeld, 2);
  Send(platform::WindowMessage::RButtonUp);
  EXPECT_EQ(elInputState.lastButtonHeld, 0);
  // These two flags stay set after both buttons are up, unlike the held state.
  EXPECT_EQ(elInputState.leftPressedSinceStart, 1);
  EXPECT_EQ(elInputState.rightPressedSinceStart, 1);

  // During text input a left press is kept in a field of its own: leftHeld stays 0, and the double
  // click that follows is dropped.
  elSystem::BeginTextInput();
  Send(platform::WindowMessage::LButtonDown);
  Send(platform::WindowMessage::LButtonDblClk);
  EXPECT_EQ(elInputState.leftHeld, 0);
  EXPECT_EQ(elInputState.leftHeldInTextInput, 1);
  EXPECT_EQ(elInputState.leftDoubleClick, 0);
}

TEST_F(WindowEventsTest, FrameFormsMouseMovementAndClearsOneFrameEvents) {
  Send(platform::WindowMessage::MouseMove, 0, 100, 50);
  // This first frame makes 100, 50 the previous position. The second frame then gets 90 - 100 =
  // -10 and 80 - 50 = 30.
  elSystem::RunFrame(nullptr);
  Send(platform::WindowMessage::MouseMove, 0, 90, 80);
  Send(platform::WindowMessage::LButtonDown);
  Send(platform::WindowMessage::RButtonDblClk);
  elSystem::RunFrame(nullptr);
  EXPECT_EQ(elInputState.mouseDX, -10);
  EXPECT_EQ(elInputState.mouseDY, 30);
  // Clicks last for one frame and are gone once it has run, while the held state stays until a
  // button-up event arrives.
  EXPECT_EQ(elInputState.leftClick, 0);
  EXPECT_EQ(elInputState.rightDoubleClick, 0);
  EXPECT_EQ(elInputState.leftHeld, 1);
}

TEST_F(WindowEventsTest, MoveMakesEachWordSignedAndUpdatesTheClientRectangle) {
  struct MoveCase {
    int x, y;
    int32_t left, top;
  };
  // Coordinates arrive as unsigned 16-bit words, and values above 32768 have 65536 taken off:
  // 65516 becomes -20 and 32769 becomes -32767. A plain cast to a signed 16-bit type would also
  // turn 32768 negative, which the last row rules out.
  const MoveCase cases[] = {
      {100, 200, 100, 200},
      {65536 - 20, 5, -20, 5},        // dragged left of the screen
      {32768, 32769, 32768, -32767},  // 32768 itself stays positive
  };
  for (const MoveCase& c : cases) {
    Send(platform::WindowMessage::Move, 0, c.x, c.y);
    EXPECT_EQ(elWindowState.clientX, c.left);
    EXPECT_EQ(elWindowState.clientY, c.top);
    EXPECT_EQ(elWindowState.clientLeft, c.left);
    EXPECT_EQ(elWindowState.clientRight, c.left + elDraw::ScreenWidth());
    EXPECT_EQ(elWindowState.clientBottom, c.top + elDraw::ScreenHeight());
  }
}

TEST_F(WindowEventsTest, CursorIsToldOncePerCrossingOfTheClientArea) {
  // With the corner at 50, 40 and a size of 800 by 600, the area ends before x = 850 and y = 640.
  Send(platform::WindowMessage::Move, 0, 50, 40);
  struct Position {
    int x, y;
    int32_t shown;
    int calls;  // show/hide calls so far
  };
  // The rows form one continuous path and the call count adds up along it, so their order matters.
  // The count rises only when the cursor crosses the border, not on each update.
  const Position path[] = {
      {10, 10, 1, 0},    // outside from the start: nothing to do
      {50, 40, 0, 1},    // top-left corner is inside
      {300, 300, 0, 1},  // still inside
      {849, 639, 0, 1},  // last pixel inside
      {850, 300, 1, 2},  // right edge is outside
      {900, 900, 1, 2},
      {400, 639, 0, 3},
      {400, 640, 1, 4},  // bottom edge is outside
  };
  for (const Position& p : path) {
    platform::SetCursorPositionForTesting(p.x, p.y);
    elSystem::UpdateCursorVisibility();
    EXPECT_EQ(elWindowState.cursorShown, p.shown) << p.x << "," << p.y;
    EXPECT_EQ(platform::CursorShowCallsForTesting(), p.calls) << p.x << "," << p.y;
  }
}

TEST_F(WindowEventsTest, CursorIsLeftAloneWhileAMessageBoxIsOpenOrInFullScreen) {
  // The point lies inside the client area, whose origin is 0, 0 here, so the cursor would be
  // hidden if neither condition held it back. The two conditions are tried one at a time.
  platform::SetCursorPositionForTesting(10, 10);
  elWindowState.messageBoxOpen = 1;
  elSystem::UpdateCursorVisibility();
  elWindowState.messageBoxOpen = 0;
  elWindowState.fullScreen = 1;
  elSystem::UpdateCursorVisibility();
  EXPECT_EQ(platform::CursorShowCallsForTesting(), 0);
  EXPECT_EQ(elWindowState.cursorShown, 1);
}

TEST_F(WindowEventsTest, DeactivationShowsTheCursorAndReactivationResetsFrameTime) {
  platform::SetCursorPositionForTesting(10, 10);
  elSystem::UpdateCursorVisibility();  // hidden: origin 0, 0
  ASSERT_EQ(elWindowState.cursorShown, 0);

  EXPECT_EQ(Send(platform::WindowMessage::ActivateApp, 0, 0, 0, 0), 0);
  EXPECT_EQ(elWindowState.appActive, 0);
  EXPECT_EQ(elWindowState.cursorShown, 1);
  // The first call hid the cursor above, and the second is the show that deactivation made.
  EXPECT_EQ(platform::CursorShowCallsForTesting(), 2);

  clock.now += 60000;  // a minute in another application
  Send(platform::WindowMessage::ActivateApp, 0, 0, 0, 1);
  EXPECT_EQ(elWindowState.appActive, 1);
  clock.now += 13;
  // Reactivation restarted the frame time, so the step is 13 ms. Otherwise it would cover the
  // whole 60013 ms since the start.
  elSystem::UpdateFrameTime();
  EXPECT_FLOAT_EQ(FrameStep, 0.013f);
}

TEST_F(WindowEventsTest, ConfinementFollowsActivationAndRightDoubleClicks) {
  int left, top, right, bottom;
  // cursorConfinement says whether confining is wanted, and cursorConfined whether it is in force
  // now. With the first one on, a move is enough to clip the cursor to the new client rectangle.
  elWindowState.cursorConfinement = 1;
  Send(platform::WindowMessage::Move, 0, 30, 20);
  EXPECT_TRUE(platform::GetCursorConfinementForTesting(left, top, right, bottom));
  EXPECT_EQ(left, 30);
  EXPECT_EQ(top, 20);
  // Each right double-click switches the clip over: this one releases it and the next one sets it
  // again.
  Send(platform::WindowMessage::RButtonDblClk);
  EXPECT_FALSE(platform::GetCursorConfinementForTesting(left, top, right, bottom));
  EXPECT_EQ(elWindowState.cursorConfined, 0);
  Send(platform::WindowMessage::RButtonDblClk);
  EXPECT_EQ(elWindowState.cursorConfined, 1);
  // Losing activation lifts the clip so the cursor is free for other applications, and getting it
  // back restores it.
  Send(platform::WindowMessage::ActivateApp, 0, 0, 0, 0);
  EXPECT_EQ(elWindowState.cursorConfined, 0);
  Send(platform::WindowMessage::ActivateApp, 0, 0, 0, 1);
  EXPECT_EQ(elWindowState.cursorConfined, 1);

  // With confinement off (the game), a right double-click changes nothing.
  elSystem::ReleaseCursorClip();
  // The reactivation above left the clip on, so it had to be released first. Otherwise the final
  // check could not tell an old clip from one set by the double-click.
  elWindowState.cursorConfinement = 0;
  Send(platform::WindowMessage::RButtonDblClk);
  EXPECT_FALSE(platform::GetCursorConfinementForTesting(left, top, right, bottom));
}

TEST_F(WindowEventsTest, ScreenSaverRequestIsRefused) {
  EXPECT_EQ(Send(platform::WindowMessage::ScreenSave), 0);
  // The ordinary message returns 1, which shows that the 0 above belongs to the refusal and is not
  // the answer to everything.
  EXPECT_EQ(Send(platform::WindowMessage::MouseMove, 0, 1, 1), 1);
}

}  // namespace
