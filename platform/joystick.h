#pragma once
// Joysticks and game controllers. Two backends: SDL's joystick and
// game-controller interfaces, and a headless one (chosen with the headless
// window, or with UseHeadlessJoysticks) whose devices tests plug in, move
// and pull out frame by frame.
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// One opened device. The handle stays valid after the device is pulled out;
// it then reads as unplugged until it is closed.
struct Joystick;

// Position and buttons: x and y from 0 (left, up) to 65535 (right, down),
// the centre near 32767; bit i of buttons is button i + 1.
struct JoystickReading {
  uint32_t x = 32767;
  uint32_t y = 32767;
  uint32_t buttons = 0;
};

// The buttons of a game controller in the common layout; bit
// (1 << button) of GamepadReading::buttons. South is the lowest face button.
enum PadButton : uint32_t {
  PadSouth,
  PadEast,
  PadWest,
  PadNorth,
  PadBack,
  PadGuide,
  PadStart,
  PadLeftStick,
  PadRightStick,
  PadLeftShoulder,
  PadRightShoulder,
  PadDpadUp,
  PadDpadDown,
  PadDpadLeft,
  PadDpadRight,
  PadButtonCount
};

// The controller view: the left stick from -32768 to 32767 (y grows
// downwards) and the buttons.
struct GamepadReading {
  int32_t leftX = 0;
  int32_t leftY = 0;
  uint32_t buttons = 0;
};

// Starts the joystick service when it is not running and looks for
// devices afresh (a device plugged in since shows up).
void RescanJoysticks();
// Closes the service; open handles read as unplugged.
void StopJoysticks();
// Devices connected now (none before the service has started).
int JoystickCount();
// Opens the index-th connected device; nullptr when there is none.
Joystick* OpenJoystick(int index);
// Closes a handle (nullptr is allowed).
void CloseJoystick(Joystick* joystick);
// False once the device has been pulled out, and for nullptr.
bool IsJoystickAttached(const Joystick* joystick);
// Whether the handle is an opening of the index-th connected device (false
// for nullptr, an unplugged handle or an index with no device).
bool IsJoystickAt(const Joystick* joystick, int index);
// The device's position and buttons; false, with a neutral reading, when it
// is unplugged (or the handle is nullptr).
bool ReadJoystick(const Joystick* joystick, JoystickReading& reading);
// Whether the device has a known controller layout. Other devices
// (flight sticks, wheels, motion sensors) have no controller view.
bool IsGameController(const Joystick* joystick);
// The controller view; false, with a neutral reading, when the device is
// unplugged or not a game controller.
bool ReadGamepad(const Joystick* joystick, GamepadReading& reading);
// Starts a frame's sample (called by BeginInputFrame, input_taps.h): a
// button pressed since the previous frame began reads as held in every
// reading of this frame, even when it has been let go already.
void BeginJoystickFrame();
// The device's name, "" when unknown.
std::string JoystickName(const Joystick* joystick);

// Headless backend by default when the window is headless; tests of the
// SDL backend choose it here.
void UseHeadlessJoysticks(bool headless);
// Headless: plugs in a device at the end of the list; returns its id.
int PlugTestJoystick(bool gameController, const std::string& name = "test pad");
// Headless: pulls a device out (open handles read as unplugged).
void UnplugTestJoystick(int id);
// Headless: the device's position and buttons. For a game controller, x and
// y are also its left stick and bit i of buttons is PadButton i.
void SetTestJoystick(int id, const JoystickReading& reading);
// Headless: a game controller's state in its own terms.
void SetTestGamepad(int id, const GamepadReading& reading);
// Headless: no devices, as at start.
void ResetJoysticksForTesting();

}  // namespace platform
