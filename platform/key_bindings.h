#pragma once
// Which keyboard keys and controller buttons play each of the game's keys.
// The game samples the arrows, B, C and V; each of them may be played by
// several keyboard keys (by default the arrows also by W, A, S and D) and,
// for B, C and V, by controller buttons. The settings file can change both
// (keys "key-up", ..., "pad-swing", ...); a value that cannot be used is
// reported once and the default holds.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum GameAction : int { ActionUp, ActionDown, ActionLeft, ActionRight, ActionSwing, ActionCall, ActionDash, ActionCount };

struct KeyBindings {
  std::vector<uint32_t> keys[ActionCount];  // virtual keys that play the action
  uint32_t padButtons[ActionCount] = {};    // bits of PadButton (swing, call and dash only)
};

// The game key sampled for each action: the arrows, C (swing), V (call), B (dash).
uint32_t ActionKey(int action);
// The action the game samples through vk, or ActionCount for any other key.
int ActionOfKey(uint32_t vk);

// The bindings, read from the settings on first use.
const KeyBindings& CurrentKeyBindings();
// Reads the settings again (after a test changed them).
void ReloadKeyBindings();

// Whether the game key vk is held: for the game's keys, whether one of the
// keys bound to it is physically down (physicalDown) or a controller plays
// it; any other key is just its own physical state.
bool IsGameKeyDown(uint32_t vk, bool (*physicalDown)(uint32_t vk));

// The settings key that binds an action's keyboard keys ("key-swing") or
// its controller buttons ("pad-swing"); nullptr when there is none (the
// walking directions have no button setting).
const char* ActionSettingKey(int action, bool pad);
// The name a settings line gives a key or a controller button (PadButton),
// as the bindings read it back; "" for one that cannot be bound.
std::string KeyName(uint32_t vk);
std::string PadButtonName(uint32_t button);

}  // namespace platform
