// The controller behind the game's keys: found among the connected
// devices, read once per question, and turned into walking directions and
// button actions. Only devices with a controller layout play keys, so a
// motion sensor or a wheel that presents itself as a joystick never walks
// the player.
#include "platform/gamepad_keys.h"

#include <cmath>

#include "platform/joystick.h"
#include "platform/key_bindings.h"

namespace platform {
namespace {

// The stick must leave this radius (of 32768) before it walks, so a worn
// stick resting off centre does not.
constexpr float kStickRest = 10000.0f;
// sin 22.5 degrees: an axis walks when the stick points within 67.5 degrees
// of its direction, which cuts the circle into eight equal sectors.
constexpr float kSectorEdge = 0.38268343f;

struct GamepadKeysState {
  bool enabled = true;
  Joystick* pad = nullptr;
  int lastCount = -1;  // devices connected at the last search
};
GamepadKeysState state;

Joystick* CurrentPad() {
  if (state.pad != nullptr && IsJoystickAttached(state.pad)) return state.pad;
  const int count = JoystickCount();
  // Nothing came or went since the last search.
  if (state.pad == nullptr && count == state.lastCount) return nullptr;
  CloseJoystick(state.pad);
  state.pad = nullptr;
  state.lastCount = count;
  for (int i = 0; i < count && state.pad == nullptr; ++i) {
    Joystick* device = OpenJoystick(i);
    if (IsGameController(device)) {
      state.pad = device;
    } else {
      CloseJoystick(device);
    }
  }
  return state.pad;
}

bool StickWalks(const GamepadReading& reading, int action) {
  const float x = static_cast<float>(reading.leftX);
  const float y = static_cast<float>(reading.leftY);
  const float length = std::sqrt(x * x + y * y);
  if (length < kStickRest) return false;
  const float edge = kSectorEdge * length;
  switch (action) {
    case ActionUp:
      return y < -edge;
    case ActionDown:
      return y > edge;
    case ActionLeft:
      return x < -edge;
    case ActionRight:
      return x > edge;
    default:
      return false;
  }
}

bool DpadWalks(const GamepadReading& reading, int action) {
  const auto held = [&](PadButton button) { return (reading.buttons & (1u << button)) != 0; };
  switch (action) {
    case ActionUp:
      return held(PadDpadUp);
    case ActionDown:
      return held(PadDpadDown);
    case ActionLeft:
      return held(PadDpadLeft);
    case ActionRight:
      return held(PadDpadRight);
    default:
      return false;
  }
}

}  // namespace

bool GamepadPlaysAction(int action) {
  if (!state.enabled || action < 0 || action >= ActionCount) return false;
  Joystick* pad = CurrentPad();
  GamepadReading reading;
  if (pad == nullptr || !ReadGamepad(pad, reading)) return false;
  const uint32_t bound = CurrentKeyBindings().padButtons[action];
  return (reading.buttons & bound) != 0 || DpadWalks(reading, action) || StickWalks(reading, action);
}

bool GamepadButtonHeld(uint32_t button) {
  if (!state.enabled || button >= PadButtonCount) return false;
  Joystick* pad = CurrentPad();
  GamepadReading reading;
  if (pad == nullptr || !ReadGamepad(pad, reading)) return false;
  return (reading.buttons & (1u << button)) != 0;
}

void ResetGamepadKeys() {
  CloseJoystick(state.pad);
  state = GamepadKeysState{};
}

void EnableGamepadKeys(bool enable) { state.enabled = enable; }

}  // namespace platform
