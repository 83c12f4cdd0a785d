#pragma once
// Internal to the platform layer: SDL's joysticks and game controllers
// behind the joystick interface. The SDL headers stay in the .cpp file.
#include <string>

#include "platform/joystick.h"

namespace platform::sdl {

struct JoystickDevice;

// Starts the joystick and game-controller subsystems once and runs SDL's
// device detection; false when SDL refuses.
bool StartJoysticks();
void StopJoysticks();
bool JoysticksStarted();
int CountJoysticks();
JoystickDevice* OpenJoystickDevice(int index);
void CloseJoystickDevice(JoystickDevice* device);
bool IsDeviceAttached(const JoystickDevice* device);
// Whether the device is the index-th one SDL lists now.
bool IsDeviceAt(const JoystickDevice* device, int index);
bool ReadDevice(const JoystickDevice* device, JoystickReading& reading);
bool IsDeviceGameController(const JoystickDevice* device);
bool ReadDeviceGamepad(const JoystickDevice* device, GamepadReading& reading);
std::string DeviceName(const JoystickDevice* device);
void BeginJoystickFrame();

}  // namespace platform::sdl
