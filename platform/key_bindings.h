#pragma once
// Which keyboard keys and controller buttons play each of the program's
// actions (platform/key_actions.h). An action's key, the one the program
// samples, may be played by several keyboard keys and by controller
// buttons; the settings file can change both ("key-<name>", "pad-<name>"),
// and a value that cannot be used is reported once and the default holds.
// Actions are numbered by their place in the program's table.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct KeyBindings {
  std::vector<std::vector<uint32_t>> keys;  // per action: virtual keys that play it
  std::vector<uint32_t> padButtons;         // per action: bits of PadButton
};

// The number of the action the program samples through vk, or -1 when no
// action has that key.
int ActionOfKey(uint32_t vk);

// The bindings, read from the settings on first use; one entry per action.
const KeyBindings& CurrentKeyBindings();
// One action's keys and buttons: none for a number outside the table.
const std::vector<uint32_t>& BoundKeys(int action);
uint32_t BoundPadButtons(int action);
// Reads the settings again now (after the program rewrote them).
void ReloadKeyBindings();
// Reads them again on the next question (after the table changed).
void ForgetKeyBindings();

// Whether the key vk is held: for an action's key, whether one of the keys
// bound to it is physically down (physicalDown) or a controller plays it;
// any other key is just its own physical state.
bool IsBoundKeyDown(uint32_t vk, bool (*physicalDown)(uint32_t vk));

// The settings key that binds an action's keyboard keys ("key-jump") or
// its controller buttons ("pad-jump"); "" when there is none (no such
// action, or one the stick plays has no button setting).
std::string ActionSettingKey(int action, bool pad);
// The name a settings line gives a key or a controller button (PadButton),
// as the bindings read it back; "" for one that cannot be bound.
std::string KeyName(uint32_t vk);
std::string PadButtonName(uint32_t button);

}  // namespace platform
