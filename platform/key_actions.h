#pragma once
// The program's actions and its own settings keys, described once before
// it starts. An action is a key the program samples (IsKeyDown) that other
// keyboard keys and controller buttons may play: by default those the
// program names, or those the settings file binds to it ("jump" takes the
// lines "key-jump = ..." and "pad-jump = ..."). A program that describes no
// action reads every key as itself and no controller plays keys; its
// settings file takes only the library's own keys and the ones it adds.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The way of a controller's left stick and d-pad that plays an action.
enum class StickDirection : uint32_t { None, Up, Down, Left, Right };

struct KeyAction {
  // Lower-case letters, digits and '-': the settings keys are "key-<name>"
  // and, unless the stick plays the action, "pad-<name>".
  std::string name;
  uint32_t key = 0;                   // the virtual key the program samples
  std::vector<uint32_t> defaultKeys;  // virtual keys that play it by default
  uint32_t defaultPadButtons = 0;     // bits (1 << PadButton) that play it by default
  // An action the stick and the d-pad play takes no button setting, and
  // its default buttons are ignored.
  StickDirection stick = StickDirection::None;

  bool operator==(const KeyAction&) const = default;
};

// Replaces the program's actions. An action without a usable name, with no
// key, or whose name or key an earlier one already has is left out and
// reported on standard error. When the table changes, the settings file is
// read again, and the bindings with it, on the next question (neither is
// read here, so the call may come before SetProgramIdentity).
void SetKeyActions(const std::vector<KeyAction>& actions);
// The program's actions, in the order given (an action's number is its
// place in this list).
const std::vector<KeyAction>& KeyActions();

// Adds settings keys the program reads itself (platform/settings.h Setting);
// names that could not be a key (empty, or other than lower-case letters,
// digits and '-') are reported and left out. When a key is new, the
// settings file is read again on the next question.
void AddSettingKeys(const std::vector<std::string>& keys);

// Whether `key` is one of the program's: an action's "key-" or "pad-" key,
// or one AddSettingKeys added.
bool IsProgramSettingKey(std::string_view key);

// Tests: no actions and no settings keys of the program's own.
void ResetKeyActionsForTesting();

}  // namespace platform
