#pragma once
// Shared by the joystick layer's own files: the two devices and their
// readings.
#include <cstdint>

#include "platform/joystick.h"

namespace elJoystick {

bool IsJoystickNumber(int32_t joystick);
bool IsButtonNumber(int32_t button);
// The device's position and buttons; false when the number is out of range
// or the device is missing or unplugged.
bool ReadDevice(int32_t joystick, platform::JoystickReading& reading);
// -1 when p <= c / 2, +1 when p >= c + c / 2, otherwise 0.
int32_t AxisDirection(int32_t position, int32_t centre);

}  // namespace elJoystick
