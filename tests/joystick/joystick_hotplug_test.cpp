// Devices that come and go after Init: a reading fails only while the
// device is missing, and each slot keeps to its own device.
#include "tests/joystick/joystick_fixture.h"

namespace {

using JoystickHotplugTest = JoystickTest;

int32_t DirectionX(int32_t joystick) {
  int32_t dx = 9, dy = 9;
  elJoystick::Direction(joystick, dx, dy);
  return dx;
}

TEST_F(JoystickHotplugTest, AStickPluggedInAfterInitIsReadWithTheCentreItHadThen) {
  elJoystick::Init();
  EXPECT_EQ(elJoystick::DirectionCode(0), 5);
  const int id = platform::PlugTestJoystick(false);
  // The centre read at Init failed, so it stays 0: 0 is left and every
  // positive position is right.
  struct Case {
    uint32_t x;
    int32_t direction;
  } cases[] = {{0, -1}, {1, 1}, {32767, 1}, {65535, 1}};
  for (const Case& c : cases) {
    Set(id, c.x, 32767, 0b0001);
    EXPECT_EQ(DirectionX(0), c.direction) << c.x;
  }
  EXPECT_EQ(elJoystick::Button(0, 1), 1);
  int32_t cx = 9, cy = 9;
  elJoystick::GetCentre(0, cx, cy);
  EXPECT_EQ(cx | cy, 0);
  // The second slot is still empty: one stick does not answer for both.
  EXPECT_EQ(elJoystick::Button(1, 1), 0);
  EXPECT_EQ(elJoystick::DirectionCode(1), 5);
}

TEST_F(JoystickHotplugTest, AStickPulledOutAndPutBackIsReadAgainAndKeepsItsPhases) {
  const int first = PlugAtRest();
  const int second = PlugAtRest();
  elJoystick::Init();
  Set(first, 0, 32767, 0b0001);
  Set(second, 65535, 32767, 0b0010);
  EXPECT_EQ(elJoystick::ButtonPhase(0, 1), 1u);
  platform::UnplugTestJoystick(first);
  EXPECT_EQ(elJoystick::ButtonPhase(0, 1), 0u);
  EXPECT_EQ(DirectionX(0), 0);
  // With the first stick gone the second one is the only device listed,
  // but it stays joystick 1's.
  EXPECT_EQ(DirectionX(1), 1);
  EXPECT_EQ(elJoystick::Button(1, 2), 1);

  const int back = PlugAtRest();
  Set(back, 0, 32767, 0b0001);
  EXPECT_EQ(DirectionX(0), -1);
  EXPECT_EQ(elJoystick::ButtonPhase(0, 1), 3u);  // the stored phase went on
  EXPECT_EQ(elJoystick::Button(0, 2), 0);
  EXPECT_EQ(DirectionX(1), 1);
}

TEST_F(JoystickHotplugTest, FreeSticksFillFreeSlotsInOrder) {
  elJoystick::Init();
  const int first = platform::PlugTestJoystick(false);
  const int second = platform::PlugTestJoystick(false);
  Set(first, 0, 0, 0b0001);
  Set(second, 0, 0, 0b0010);
  // Asked first, joystick 1 still takes the second free stick.
  EXPECT_EQ(elJoystick::Button(1, 2), 1);
  EXPECT_EQ(elJoystick::Button(0, 1), 1);
  EXPECT_EQ(elJoystick::Button(0, 2), 0);
}

}  // namespace
