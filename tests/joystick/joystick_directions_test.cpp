// Positions, directions, the keypad code and the smoothed axes.
#include <algorithm>

#include "tests/joystick/joystick_fixture.h"

namespace {

using JoystickDirectionsTest = JoystickTest;

// With the centre at 32767, the first position that counts as left is 16383, which is 16384 away,
// while right begins at 49150, only 16383 away. The cases sit on both sides of each limit to pin
// this one-step difference.
TEST_F(JoystickDirectionsTest, TheMiddleHalfAroundTheCentreIsNeutral) {
  const int id = PlugAtRest();
  elJoystick::Init();
  int32_t cx = 0, cy = 0;
  elJoystick::GetCentre(0, cx, cy);
  EXPECT_EQ(cx, 32767);
  EXPECT_EQ(cy, 32767);
  struct Case {
    uint32_t position;
    int32_t direction;
  } cases[] = {{0, -1}, {16383, -1}, {16384, 0}, {32767, 0}, {49149, 0}, {49150, 1}, {65535, 1}};
  for (const Case& c : cases) {
    // The mirrored y differs from x in every case, so Position cannot swap the axes unnoticed.
    Set(id, c.position, 65535 - c.position);
    int32_t dx = 9, dy = 9;
    elJoystick::Direction(0, dx, dy);
    EXPECT_EQ(dx, c.direction) << c.position;
    // y runs the other way here: 65535 - 16383 = 49152 is down.
    int32_t x = 0, y = 0;
    elJoystick::Position(0, x, y);
    EXPECT_EQ(x, static_cast<int32_t>(c.position));
    EXPECT_EQ(y, static_cast<int32_t>(65535 - c.position));
  }
}

// The code works out as 5 + dx - 3 * dy, with y growing downwards: the top left corner has dx = -1
// and dy = -1, which gives 5 - 1 + 3 = 7.
TEST_F(JoystickDirectionsTest, DirectionCodesFollowTheNumericKeypad) {
  const int id = PlugAtRest();
  elJoystick::Init();
  struct Case {
    uint32_t x, y;
    int32_t code;
  } cases[] = {{0, 0, 7},     {32767, 0, 8},     {65535, 0, 9},     {0, 32767, 4},     {32767, 32767, 5},
               {65535, 32767, 6}, {0, 65535, 1}, {32767, 65535, 2}, {65535, 65535, 3}};
  for (const Case& c : cases) {
    Set(id, c.x, c.y);
    EXPECT_EQ(elJoystick::DirectionCode(0), c.code) << c.x << "," << c.y;
  }
}

TEST_F(JoystickDirectionsTest, MissingDevicesAndBadNumbersGiveNeutralAnswers) {
  const int id = PlugAtRest();
  elJoystick::Init();  // joystick 1 is missing
  // Joystick 0 is pushed into a corner, so an answer wrongly taken from it would not look neutral.
  Set(id, 0, 0);
  for (int32_t j : {1, 2, -1}) {
    SCOPED_TRACE(j);
    int32_t dx = 9, dy = 9, x = 9, y = 9, ax = 9, ay = 9;
    elJoystick::Direction(j, dx, dy);
    elJoystick::Position(j, x, y);
    elJoystick::Axes(j, ax, ay);
    EXPECT_EQ(dx | dy | x | y | ax | ay, 0);
    EXPECT_EQ(elJoystick::DirectionCode(j), 5);
    elJoystick::GetCentre(j, x, y);
    EXPECT_EQ(x | y, 0);
  }
  // Pulled out while running: neutral answers, the smoothed axes stay.
  elJoystick::SetSpeeds(0, 600.0f, 0.0f);
  int32_t ax = 0, ay = 0;
  elJoystick::Axes(0, ax, ay);
  // The stick is still at the left end, and 600 a second is 10 in a frame of 1/60 second.
  EXPECT_EQ(ax, -10);
  platform::UnplugTestJoystick(id);
  elJoystick::Axes(0, ax, ay);
  EXPECT_EQ(ax | ay, 0);
  EXPECT_EQ(elJoystick::DirectionCode(0), 5);
  // Only the returned values were neutral; the stored axis waits, as it did not drift back to 0.
  EXPECT_FLOAT_EQ(JoystickState[0].axisX, -10.0f);
  // A device plugged in again is found at the next Init.
  PlugAtRest();
  // Init both finds the device and clears the -10 left in the stored axis.
  elJoystick::Init();
  EXPECT_EQ(elJoystick::DirectionCode(0), 5);
  EXPECT_EQ(JoystickState[0].axisX, 0.0f);
}

// At 200 a second one call moves an axis by 3.33, so 29 calls reach about 96.7 and the 30th
// reaches 100, where it must stop exactly.
TEST_F(JoystickDirectionsTest, AxesReachTheEndInThirtyFramesAndReturnToZeroWithoutPassingIt) {
  const int id = PlugAtRest();
  elJoystick::Init();
  elJoystick::SetSpeeds(0, 200.0f, 0.0f);
  int32_t x = 0, y = 0;
  Set(id, 65535, 0);  // right and up
  for (int frame = 1; frame <= 30; ++frame) {
    elJoystick::Axes(0, x, y);
    if (frame == 29) {
      EXPECT_LT(JoystickState[0].axisX, 100.0f);
    }
  }
  EXPECT_EQ(JoystickState[0].axisX, 100.0f);
  EXPECT_EQ(JoystickState[0].axisY, -100.0f);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, -100);
  elJoystick::Axes(0, x, y);
  EXPECT_EQ(x, 100);  // held at the end

  Set(id, 32767, 32767);
  // x comes down from 100 and y up from -100, so the lowest x and the highest y would show a step
  // past zero.
  float lowest = 100.0f, highest = -100.0f;
  int frames = 0;
  // The limit of 100 ends the loop if an axis never lands exactly on 0, for instance by swinging
  // around it.
  while ((JoystickState[0].axisX != 0.0f || JoystickState[0].axisY != 0.0f) && frames < 100) {
    elJoystick::Axes(0, x, y);
    lowest = std::min(lowest, JoystickState[0].axisX);
    highest = std::max(highest, JoystickState[0].axisY);
    ++frames;
  }
  // Rounding in the summed steps may leave a tiny rest after frame 30, which takes one more frame.
  EXPECT_LE(frames, 31);
  EXPECT_GE(frames, 30);
  EXPECT_EQ(lowest, 0.0f);
  EXPECT_EQ(highest, 0.0f);
  EXPECT_EQ(x | y, 0);
}

// Speeds are 0 after Init, so SetSpeeds has to follow each Init before a pushed stick moves the
// axes. Reset needs no such repeat, since it clears the axis and leaves its speed in place.
TEST_F(JoystickDirectionsTest, UntilSpeedsAreSetTheAxesDoNotMoveAndResetKeepsSpeeds) {
  const int id = PlugAtRest();
  elJoystick::Init();
  Set(id, 65535, 65535);
  int32_t x = 0, y = 0;
  elJoystick::Axes(0, x, y);
  EXPECT_EQ(x | y, 0);
  elJoystick::SetSpeeds(0, 600.0f, 300.0f);
  elJoystick::Axes(0, x, y);
  EXPECT_EQ(x, 10);
  elJoystick::Reset();
  EXPECT_EQ(JoystickState[0].axisX, 0.0f);
  EXPECT_EQ(JoystickState[0].axisSpeed, 600.0f);
  elJoystick::Init();  // clears the speeds as well
  EXPECT_EQ(JoystickState[0].axisSpeed, 0.0f);
  EXPECT_EQ(JoystickState[0].holdSpeed, 0.0f);
}

}  // namespace
