// The controller behind the program's actions: found among the connected
// devices, read once per question, and turned into stick directions and
// bound buttons. Only devices with a controller layout play keys, so a
// motion sensor or a wheel that presents itself as a joystick never moves
// anything.
#include "platform/gamepad_keys.h"

#include <cmath>

#include "platform/joystick.h"
#include "platform/key_actions.h"
#include "platform/key_bindings.h"

namespace platform {
namespace {

// The stick must leave this radius (of 32768) before it plays a direction,
// so a worn stick resting off centre does not.
constexpr float kStickRest = 10000.0f;
// sin 22.5 degrees: an axis plays when the stick points within 67.5 degrees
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

bool StickPoints(const GamepadReading& reading, StickDirection direction) {
  const float x = static_cast<float>(reading.leftX);
  const float y = static_cast<float>(reading.leftY);
  const float length = std::sqrt(x * x + y * y);
  if (length < kStickRest) return false;
  const float edge = kSectorEdge * length;
  switch (direction) {
    case StickDirection::Up:
      return y < -edge;
    case StickDirection::Down:
      return y > edge;
    case StickDirection::Left:
      return x < -edge;
    case StickDirection::Right:
      return x > edge;
    default:
      return false;
  }
}

bool DpadPoints(const GamepadReading& reading, StickDirection direction) {
  const auto held = [&](PadButton button) { return (reading.buttons & (1u << button)) != 0; };
  switch (direction) {
    case StickDirection::Up:
      return held(PadDpadUp);
    case StickDirection::Down:
      return held(PadDpadDown);
    case StickDirection::Left:
      return held(PadDpadLeft);
    case StickDirection::Right:
      return held(PadDpadRight);
    default:
      return false;
  }
}

}  // namespace

bool GamepadPlaysAction(int action) {
  const std::vector<KeyAction>& actions = KeyActions();
  if (!state.enabled || action < 0 || static_cast<size_t>(action) >= actions.size()) return false;
  Joystick* pad = CurrentPad();
  GamepadReading reading;
  if (pad == nullptr || !ReadGamepad(pad, reading)) return false;
  const uint32_t bound = BoundPadButtons(action);
  const StickDirection direction = actions[action].stick;
  return (reading.buttons & bound) != 0 || DpadPoints(reading, direction) || StickPoints(reading, direction);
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
