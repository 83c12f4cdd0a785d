// Positions, directions, the keypad direction code and the smoothed axes.
#include "el/joystick/el_joystick.h"
#include "el/joystick/joystick_internal.h"

namespace {

bool ReadDirection(int32_t joystick, int32_t& dx, int32_t& dy, platform::JoystickReading& reading) {
  dx = 0;
  dy = 0;
  if (!elJoystick::ReadDevice(joystick, reading)) return false;
  int32_t centreX = 0, centreY = 0;
  elJoystick::GetCentre(joystick, centreX, centreY);
  dx = elJoystick::AxisDirection(static_cast<int32_t>(reading.x), centreX);
  dy = elJoystick::AxisDirection(static_cast<int32_t>(reading.y), centreY);
  return true;
}

// One smoothed axis: towards the direction while it is held, back to 0
// (never past it) when it is not.
void MoveAxis(float& axis, int32_t direction, float step) {
  if (direction != 0) {
    axis += static_cast<float>(direction) * step;
    if (axis >= 100.0f) axis = 100.0f;
    if (axis <= -100.0f) axis = -100.0f;
    return;
  }
  if (axis > 0.0f) {
    axis -= step;
    if (axis < 0.0f) axis = 0.0f;
  }
  if (axis < 0.0f) {
    axis += step;
    if (axis > 0.0f) axis = 0.0f;
  }
}

}  // namespace

namespace elJoystick {

void Direction(int32_t joystick, int32_t& dx, int32_t& dy) {
  platform::JoystickReading reading;
  ReadDirection(joystick, dx, dy, reading);
}

int32_t DirectionCode(int32_t joystick) {
  int32_t dx = 0, dy = 0;
  platform::JoystickReading reading;
  if (!ReadDirection(joystick, dx, dy, reading)) return 5;
  // Rows of the keypad: 7 8 9 above, 4 5 6 in the middle, 1 2 3 below.
  return 5 + dx - 3 * dy;
}

void Position(int32_t joystick, int32_t& x, int32_t& y) {
  x = 0;
  y = 0;
  platform::JoystickReading reading;
  if (!ReadDevice(joystick, reading)) return;
  x = static_cast<int32_t>(reading.x);
  y = static_cast<int32_t>(reading.y);
}

void Axes(int32_t joystick, int32_t& x, int32_t& y) {
  x = 0;
  y = 0;
  int32_t dx = 0, dy = 0;
  platform::JoystickReading reading;
  if (!ReadDirection(joystick, dx, dy, reading)) return;
  JoystickStateRecord& state = JoystickState[joystick];
  const float step = state.axisSpeed * FrameStep;
  MoveAxis(state.axisX, dx, step);
  MoveAxis(state.axisY, dy, step);
  x = static_cast<int32_t>(state.axisX);
  y = static_cast<int32_t>(state.axisY);
}

}  // namespace elJoystick
