// Buttons held, as key phases, and as hold values.
#include "platform/input_taps.h"
#include "tests/joystick/joystick_fixture.h"

namespace {

using JoystickButtonsTest = JoystickTest;

// Each ButtonPhase call compares the device with the phase stored by the call before, so the order
// of the steps matters. A button down after a stored 0 reads 1, and after a stored 1 it reads 3.
// The last step goes down straight after a 2 and reads 3, so a fresh 1 needs a 0 in between.
TEST_F(JoystickButtonsTest, APressAndReleaseBetweenCallsReadsOneThenTwo) {
  const int id = PlugAtRest();
  elJoystick::Init();
  struct Step {
    uint32_t buttons;
    KeyPhase phase2;
  } steps[] = {{0b0010, 1}, {0b0000, 2}, {0b0000, 0}, {0b0010, 1}, {0b0010, 3}, {0b0000, 2}, {0b0010, 3}};
  for (const Step& step : steps) {
    Set(id, 32767, 32767, step.buttons);
    EXPECT_EQ(elJoystick::ButtonPhase(0, 2), step.phase2);
  }
  // All four at once, button 1 and 4 held.
  Set(id, 32767, 32767, 0b1001);
  // 9 is no phase, so an output left unwritten would show.
  KeyPhase p1 = 9, p2 = 9, p3 = 9, p4 = 9;
  elJoystick::ButtonPhases(0, p1, p2, p3, p4);
  EXPECT_EQ(p1, 1u);
  // Button 2 was left at 3 by the last step above and is now up. ButtonPhases works on the same
  // stored phases as ButtonPhase.
  EXPECT_EQ(p2, 2u);
  EXPECT_EQ(p3, 0u);
  EXPECT_EQ(p4, 1u);
  int32_t b1 = 9, b2 = 9, b3 = 9, b4 = 9;
  elJoystick::Buttons(0, b1, b2, b3, b4);
  // Packs the four values into decimal digits, button 1 first, so 1001 means 1 and 4 are down.
  EXPECT_EQ(b1 * 1000 + b2 * 100 + b3 * 10 + b4, 1001);
  EXPECT_EQ(elJoystick::Button(0, 4), 1);
  EXPECT_EQ(elJoystick::Button(0, 3), 0);
}

TEST_F(JoystickButtonsTest, AButtonTappedBetweenFramesReadsAPressThenARelease) {
  const int id = PlugAtRest();
  elJoystick::Init();
  platform::BeginInputFrame();
  Set(id, 32767, 32767, 0b0100);
  // The button is up again before the next frame begins, so a plain look at the device there would
  // miss the tap.
  Set(id, 32767, 32767, 0b0000);
  platform::BeginInputFrame();
  EXPECT_EQ(elJoystick::Button(0, 3), 1);
  EXPECT_EQ(elJoystick::ButtonPhase(0, 3), 1u);
  platform::BeginInputFrame();
  EXPECT_EQ(elJoystick::ButtonPhase(0, 3), 2u);
  platform::BeginInputFrame();
  EXPECT_EQ(elJoystick::ButtonPhase(0, 3), 0u);
  // A button held over the frames is read as it is.
  Set(id, 32767, 32767, 0b0100);
  platform::BeginInputFrame();
  EXPECT_EQ(elJoystick::ButtonPhase(0, 3), 1u);
  platform::BeginInputFrame();
  EXPECT_EQ(elJoystick::ButtonPhase(0, 3), 3u);
  Set(id, 32767, 32767, 0b0000);
  // No new frame has begun since the release, yet it already shows.
  EXPECT_EQ(elJoystick::ButtonPhase(0, 3), 2u);
}

TEST_F(JoystickButtonsTest, PhasesReadIdleWhileTextIsTyped) {
  const int id = PlugAtRest();
  elJoystick::Init();
  Set(id, 32767, 32767, 1);
  elWindowState.textInputMode = 1;
  // The 1 read after typing ends shows that this call stored nothing; a stored press would make it
  // 3.
  EXPECT_EQ(elJoystick::ButtonPhase(0, 1), 0u);
  elWindowState.textInputMode = 0;
  EXPECT_EQ(elJoystick::ButtonPhase(0, 1), 1u);
}

TEST_F(JoystickButtonsTest, BadNumbersAndFailedReadingsAreNeutralAndStoreNothing) {
  const int id = PlugAtRest();
  elJoystick::Init();
  // Every bit is set, so a bad number that reached any bit would read as down.
  Set(id, 32767, 32767, 0xFFFFFFFF);
  for (int32_t button : {0, 5, -1, 32}) {
    EXPECT_EQ(elJoystick::Button(0, button), 0) << button;
    EXPECT_EQ(elJoystick::ButtonPhase(0, button), 0u) << button;
    EXPECT_EQ(elJoystick::ButtonHold(0, button), 0) << button;
  }
  EXPECT_EQ(elJoystick::ButtonPhase(2, 1), 0u);
  EXPECT_EQ(elJoystick::ButtonPhase(0, 1), 1u);
  EXPECT_EQ(elJoystick::ButtonPhase(0, 1), 3u);

  // Pulled out: 0, and the stored phase waits for the device.
  platform::UnplugTestJoystick(id);
  EXPECT_EQ(elJoystick::ButtonPhase(0, 1), 0u);
  // Taking the failed reading as a release would have stored 2 here.
  EXPECT_EQ(JoystickState[0].phase[0], 3u);
  KeyPhase p[4] = {9, 9, 9, 9};
  elJoystick::ButtonPhases(0, p[0], p[1], p[2], p[3]);
  EXPECT_EQ(p[0] | p[1] | p[2] | p[3], 0u);
  EXPECT_EQ(JoystickState[0].phase[0], 3u);
  int32_t b[4] = {9, 9, 9, 9};
  elJoystick::Buttons(0, b[0], b[1], b[2], b[3]);
  EXPECT_EQ(b[0] | b[1] | b[2] | b[3], 0);
}

TEST_F(JoystickButtonsTest, HoldsGrowWhileHeldStopAtOneHundredAndDropWhenLetGo) {
  const int id = PlugAtRest();
  elJoystick::Init();
  elJoystick::SetSpeeds(0, 0.0f, 1800.0f);  // 30 a frame
  Set(id, 32767, 32767, 0b0001);
  // Each call adds 30 with no new frame begun, and 90 + 30 stops at 100.
  const int32_t expected[] = {30, 60, 90, 100, 100};
  for (int32_t value : expected) EXPECT_EQ(elJoystick::ButtonHold(0, 1), value);
  int32_t h[4] = {};
  elJoystick::ButtonHolds(0, h[0], h[1], h[2], h[3]);
  EXPECT_EQ(h[0], 100);
  EXPECT_EQ(h[1], 0);

  // A failed reading: ButtonHolds keeps the holds, ButtonHold lets go.
  platform::UnplugTestJoystick(id);
  elJoystick::ButtonHolds(0, h[0], h[1], h[2], h[3]);
  // The caller gets 0 although the stored hold stays at 100.
  EXPECT_EQ(h[0], 0);
  EXPECT_EQ(JoystickState[0].hold[0], 100.0f);
  EXPECT_EQ(elJoystick::ButtonHold(0, 1), 0);
  EXPECT_EQ(JoystickState[0].hold[0], 0.0f);
}

}  // namespace
