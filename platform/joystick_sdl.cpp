// The SDL backend of the joystick interface: devices with a known layout
// are opened as game controllers (their left stick and face buttons are the
// joystick's axes and buttons), others as plain joysticks.
#include "platform/joystick_sdl.h"

#include <SDL.h>

#include <unordered_map>

#include "platform/window_sdl.h"

namespace platform::sdl {

struct JoystickDevice {
  SDL_Joystick* joystick = nullptr;
  SDL_GameController* controller = nullptr;  // set for game controllers
  uint32_t service = 0;                      // the service run it was opened in
  // The last reading and the input version it was taken at.
  mutable JoystickReading cached;
  mutable uint64_t cachedVersion = 0;
};

namespace {

struct SdlJoystickState {
  bool started = false;
  // Counts the service's runs: a device opened in an earlier run was closed
  // by SDL when that run stopped, and is never touched again.
  uint32_t service = 0;
  // Grows with every joystick or controller event SDL raises. A device's
  // state changes only together with such an event, so a reading taken at
  // the same version is still the device's state.
  uint64_t inputVersion = 1;
  // Buttons pressed since this frame began, and before it began, per
  // device (SDL's instance id): joystick button bits and, for game
  // controllers, PadButton bits.
  std::unordered_map<SDL_JoystickID, uint32_t> pendingButtons, pendingPadButtons;
  std::unordered_map<SDL_JoystickID, uint32_t> frameButtons, framePadButtons;
};

SdlJoystickState sdlJoysticks;

bool IsLive(const JoystickDevice* device) {
  return device != nullptr && sdlJoysticks.started && device->service == sdlJoysticks.service &&
         device->joystick != nullptr;
}

// With the game window open the main loop's event pump refreshes the
// devices; without one (tools, tests) each reading does.
void RefreshWithoutWindow() {
  if (Window() == nullptr) SDL_JoystickUpdate();
}

bool IsJoystickEvent(Uint32 type) {
  return type >= SDL_JOYAXISMOTION && type < SDL_FINGERDOWN;
}

int CountInputEvents(void*, SDL_Event* event) {
  if (IsJoystickEvent(event->type)) ++sdlJoysticks.inputVersion;
  if (event->type == SDL_JOYBUTTONDOWN && event->jbutton.button < 32) {
    sdlJoysticks.pendingButtons[event->jbutton.which] |= 1u << event->jbutton.button;
  }
  if (event->type == SDL_CONTROLLERBUTTONDOWN && event->cbutton.button < PadButtonCount) {
    sdlJoysticks.pendingPadButtons[event->cbutton.which] |= 1u << event->cbutton.button;
  }
  return 0;
}

uint32_t PressedBeforeThisFrame(const std::unordered_map<SDL_JoystickID, uint32_t>& pressed, SDL_Joystick* joystick) {
  const auto found = pressed.find(SDL_JoystickInstanceID(joystick));
  return found == pressed.end() ? 0u : found->second;
}

uint32_t AxisToPosition(Sint16 value) { return static_cast<uint32_t>(static_cast<int32_t>(value) + 32768); }

// What SDL holds for the device now.
void ReadFromSdl(const JoystickDevice* device, JoystickReading& reading) {
  if (device->controller != nullptr) {
    reading.x = AxisToPosition(SDL_GameControllerGetAxis(device->controller, SDL_CONTROLLER_AXIS_LEFTX));
    reading.y = AxisToPosition(SDL_GameControllerGetAxis(device->controller, SDL_CONTROLLER_AXIS_LEFTY));
    for (int b = 0; b < static_cast<int>(PadButtonCount); ++b) {
      if (SDL_GameControllerGetButton(device->controller, static_cast<SDL_GameControllerButton>(b))) {
        reading.buttons |= 1u << b;
      }
    }
    reading.buttons |= PressedBeforeThisFrame(sdlJoysticks.framePadButtons, device->joystick);
    return;
  }
  const int axes = SDL_JoystickNumAxes(device->joystick);
  if (axes > 0) reading.x = AxisToPosition(SDL_JoystickGetAxis(device->joystick, 0));
  if (axes > 1) reading.y = AxisToPosition(SDL_JoystickGetAxis(device->joystick, 1));
  const int buttons = SDL_JoystickNumButtons(device->joystick);
  for (int b = 0; b < buttons && b < 32; ++b) {
    if (SDL_JoystickGetButton(device->joystick, b)) reading.buttons |= 1u << b;
  }
  reading.buttons |= PressedBeforeThisFrame(sdlJoysticks.frameButtons, device->joystick);
}

}  // namespace

bool StartJoysticks() {
  if (!sdlJoysticks.started) {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) != 0) return false;
    sdlJoysticks.started = true;
    ++sdlJoysticks.service;
    ++sdlJoysticks.inputVersion;
    SDL_AddEventWatch(CountInputEvents, nullptr);
  }
  // Looks for devices that came or went.
  SDL_JoystickUpdate();
  return true;
}

void StopJoysticks() {
  if (!sdlJoysticks.started) return;
  SDL_DelEventWatch(CountInputEvents, nullptr);
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);
  sdlJoysticks.started = false;
}

bool JoysticksStarted() { return sdlJoysticks.started; }

int CountJoysticks() {
  if (!sdlJoysticks.started) return 0;
  RefreshWithoutWindow();  // so a device plugged in since is counted
  const int count = SDL_NumJoysticks();
  return count > 0 ? count : 0;
}

JoystickDevice* OpenJoystickDevice(int index) {
  if (!sdlJoysticks.started || index < 0 || index >= CountJoysticks()) return nullptr;
  JoystickDevice* device = new JoystickDevice;
  device->service = sdlJoysticks.service;
  if (SDL_IsGameController(index)) {
    device->controller = SDL_GameControllerOpen(index);
    if (device->controller != nullptr) device->joystick = SDL_GameControllerGetJoystick(device->controller);
  }
  if (device->joystick == nullptr) device->joystick = SDL_JoystickOpen(index);
  if (device->joystick == nullptr) {
    delete device;
    return nullptr;
  }
  return device;
}

void CloseJoystickDevice(JoystickDevice* device) {
  if (IsLive(device)) {
    if (device->controller != nullptr) {
      SDL_GameControllerClose(device->controller);
    } else {
      SDL_JoystickClose(device->joystick);
    }
  }
  delete device;
}

bool IsDeviceAttached(const JoystickDevice* device) {
  return IsLive(device) && SDL_JoystickGetAttached(device->joystick) == SDL_TRUE;
}

bool IsDeviceAt(const JoystickDevice* device, int index) {
  if (!IsDeviceAttached(device) || index < 0 || index >= SDL_NumJoysticks()) return false;
  return SDL_JoystickGetDeviceInstanceID(index) == SDL_JoystickInstanceID(device->joystick);
}

bool ReadDevice(const JoystickDevice* device, JoystickReading& reading) {
  reading = JoystickReading();
  if (!IsDeviceAttached(device)) return false;
  RefreshWithoutWindow();
  if (!IsDeviceAttached(device)) return false;
  if (device->cachedVersion == sdlJoysticks.inputVersion) {
    reading = device->cached;
    return true;
  }
  ReadFromSdl(device, reading);
  device->cached = reading;
  device->cachedVersion = sdlJoysticks.inputVersion;
  return true;
}

bool IsDeviceGameController(const JoystickDevice* device) {
  return IsDeviceAttached(device) && device->controller != nullptr;
}

bool ReadDeviceGamepad(const JoystickDevice* device, GamepadReading& reading) {
  reading = GamepadReading();
  if (!IsDeviceGameController(device)) return false;
  JoystickReading raw;
  if (!ReadDevice(device, raw)) return false;
  reading.leftX = static_cast<int32_t>(raw.x) - 32768;
  reading.leftY = static_cast<int32_t>(raw.y) - 32768;
  reading.buttons = raw.buttons;
  return true;
}

void BeginJoystickFrame() {
  if (!sdlJoysticks.started) return;
  RefreshWithoutWindow();
  sdlJoysticks.frameButtons.swap(sdlJoysticks.pendingButtons);
  sdlJoysticks.framePadButtons.swap(sdlJoysticks.pendingPadButtons);
  sdlJoysticks.pendingButtons.clear();
  sdlJoysticks.pendingPadButtons.clear();
  // Readings cached in the last frame may lack this frame's presses.
  ++sdlJoysticks.inputVersion;
}

std::string DeviceName(const JoystickDevice* device) {
  if (!IsLive(device)) return "";
  const char* name = SDL_JoystickName(device->joystick);
  return name != nullptr ? name : "";
}

}  // namespace platform::sdl
