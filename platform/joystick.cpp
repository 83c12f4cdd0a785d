// The joystick interface: chooses the backend, and holds the headless
// backend's devices, which tests plug in, set and pull out.
#include "platform/joystick.h"

#include <vector>

#include "platform/joystick_sdl.h"
#include "platform/window.h"

namespace platform {

// Answers every joystick question from one of two sources: SDL devices, or a list of made-up
// devices kept in memory. Opening picks the source by the current setting and records it in the
// handle, so later calls on that handle follow its own flag even if the setting changes. A
// headless handle holds only an id and looks its device up on each call. Button presses set by a
// test wait as pending until BeginJoystickFrame hands them to the readings of the new frame.
struct Joystick {
  bool headless = false;
  int testId = -1;                        // headless: the device's id
  sdl::JoystickDevice* device = nullptr;  // SDL: the opened device
};

namespace {

// An unplugged device stays in the list with plugged false, so its id is not reused and open
// handles still find it, as gone.
struct TestDevice {
  int id = 0;
  bool plugged = true;
  bool gameController = false;
  std::string name;
  JoystickReading reading;
  uint32_t pressedPending = 0;    // buttons pressed since this frame began
  uint32_t pressedThisFrame = 0;  // buttons pressed before this frame began
};

struct JoystickLayerState {
  int headlessSetting = -1;  // -1: as the window, 0 no, 1 yes
  int nextTestId = 1;
  std::vector<TestDevice> testDevices;  // in the order they were plugged in
};

JoystickLayerState layer;

bool Headless() { return layer.headlessSetting < 0 ? IsHeadless() : layer.headlessSetting == 1; }

// Finds unplugged devices too. The pointer lasts only until the list grows or is cleared, so don't
// keep it across PlugTestJoystick.
TestDevice* FindTestDevice(int id) {
  for (TestDevice& device : layer.testDevices) {
    if (device.id == id) return &device;
  }
  return nullptr;
}

// Gives nullptr for an SDL handle as well, so callers deal with those first.
const TestDevice* PluggedTestDevice(const Joystick* joystick) {
  if (joystick == nullptr || !joystick->headless) return nullptr;
  const TestDevice* device = FindTestDevice(joystick->testId);
  return device != nullptr && device->plugged ? device : nullptr;
}

}  // namespace

void RescanJoysticks() {
  if (!Headless()) sdl::StartJoysticks();
}

// Runs whichever backend is chosen; the SDL side returns at once when it was not started.
void StopJoysticks() { sdl::StopJoysticks(); }

int JoystickCount() {
  if (!Headless()) return sdl::CountJoysticks();
  int count = 0;
  for (const TestDevice& device : layer.testDevices) count += device.plugged ? 1 : 0;
  return count;
}

Joystick* OpenJoystick(int index) {
  if (index < 0) return nullptr;
  if (!Headless()) {
    sdl::JoystickDevice* device = sdl::OpenJoystickDevice(index);
    if (device == nullptr) return nullptr;
    Joystick* joystick = new Joystick;
    joystick->device = device;
    return joystick;
  }
  int seen = 0;
  for (const TestDevice& device : layer.testDevices) {
    if (!device.plugged) continue;
    // The index counts plugged devices only: with the first of three pulled out, index 1 passes
    // over the second (seen 0) and opens the third (seen 1).
    if (seen++ != index) continue;
    Joystick* joystick = new Joystick;
    joystick->headless = true;
    joystick->testId = device.id;
    return joystick;
  }
  return nullptr;
}

void CloseJoystick(Joystick* joystick) {
  if (joystick == nullptr) return;
  if (!joystick->headless) sdl::CloseJoystickDevice(joystick->device);
  delete joystick;
}

bool IsJoystickAttached(const Joystick* joystick) {
  if (joystick == nullptr) return false;
  if (!joystick->headless) return sdl::IsDeviceAttached(joystick->device);
  return PluggedTestDevice(joystick) != nullptr;
}

bool IsJoystickAt(const Joystick* joystick, int index) {
  if (joystick == nullptr || index < 0) return false;
  if (!joystick->headless) return sdl::IsDeviceAt(joystick->device, index);
  if (PluggedTestDevice(joystick) == nullptr) return false;
  int seen = 0;
  for (const TestDevice& device : layer.testDevices) {
    if (!device.plugged) continue;
    if (seen++ == index) return device.id == joystick->testId;
  }
  return false;
}

bool ReadJoystick(const Joystick* joystick, JoystickReading& reading) {
  reading = JoystickReading();
  if (joystick == nullptr) return false;
  if (!joystick->headless) return sdl::ReadDevice(joystick->device, reading);
  const TestDevice* device = PluggedTestDevice(joystick);
  if (device == nullptr) return false;
  reading = device->reading;
  // Adds buttons pressed and let go again before this frame; position has no such memory.
  reading.buttons |= device->pressedThisFrame;
  return true;
}

bool IsGameController(const Joystick* joystick) {
  if (joystick == nullptr) return false;
  if (!joystick->headless) return sdl::IsDeviceGameController(joystick->device);
  const TestDevice* device = PluggedTestDevice(joystick);
  return device != nullptr && device->gameController;
}

bool ReadGamepad(const Joystick* joystick, GamepadReading& reading) {
  reading = GamepadReading();
  if (joystick == nullptr) return false;
  if (!joystick->headless) return sdl::ReadDeviceGamepad(joystick->device, reading);
  const TestDevice* device = PluggedTestDevice(joystick);
  if (device == nullptr || !device->gameController) return false;
  // Shifts 0..65535 to -32768..32767, so the default 32767 reads as -1, not 0.
  reading.leftX = static_cast<int32_t>(device->reading.x) - 32768;
  reading.leftY = static_cast<int32_t>(device->reading.y) - 32768;
  // Keeps the low 15 bits, one for each PadButton.
  reading.buttons = (device->reading.buttons | device->pressedThisFrame) & ((1u << PadButtonCount) - 1);
  return true;
}

void BeginJoystickFrame() {
  for (TestDevice& device : layer.testDevices) {
    // Copy before clearing, or the noted presses would be lost.
    device.pressedThisFrame = device.pressedPending;
    device.pressedPending = 0;
  }
  sdl::BeginJoystickFrame();
}

std::string JoystickName(const Joystick* joystick) {
  if (joystick == nullptr) return "";
  if (!joystick->headless) return sdl::DeviceName(joystick->device);
  const TestDevice* device = PluggedTestDevice(joystick);
  return device != nullptr ? device->name : "";
}

void UseHeadlessJoysticks(bool headless) { layer.headlessSetting = headless ? 1 : 0; }

int PlugTestJoystick(bool gameController, const std::string& name) {
  TestDevice device;
  device.id = layer.nextTestId++;
  device.gameController = gameController;
  device.name = name;
  layer.testDevices.push_back(device);
  return device.id;
}

void UnplugTestJoystick(int id) {
  if (TestDevice* device = FindTestDevice(id)) device->plugged = false;
}

void SetTestJoystick(int id, const JoystickReading& reading) {
  TestDevice* device = FindTestDevice(id);
  if (device == nullptr) return;
  device->reading.x = reading.x > 65535 ? 65535 : reading.x;
  device->reading.y = reading.y > 65535 ? 65535 : reading.y;
  // Notes only buttons going from up to down, so this must run before the old buttons are
  // overwritten: old 01 and new 11 note 10. Or-ing keeps a press that a later call releases within
  // the same frame.
  device->pressedPending |= reading.buttons & ~device->reading.buttons;
  device->reading.buttons = reading.buttons;
}

void SetTestGamepad(int id, const GamepadReading& reading) {
  const auto toPosition = [](int32_t stick) {
    // Clamping first keeps the sum within 0..65535; ReadGamepad's shift then gives back the same
    // stick value.
    const int32_t clamped = stick < -32768 ? -32768 : stick > 32767 ? 32767 : stick;
    return static_cast<uint32_t>(clamped + 32768);
  };
  SetTestJoystick(id, JoystickReading{toPosition(reading.leftX), toPosition(reading.leftY), reading.buttons});
}

// Ids start at 1 again, so close handles first: one kept open would match the next device given
// its id. The backend choice stays as set.
void ResetJoysticksForTesting() {
  layer.testDevices.clear();
  layer.nextTestId = 1;
}

}  // namespace platform
