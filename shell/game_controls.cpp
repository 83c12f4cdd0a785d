// The game's table of actions and settings keys.
#include "shell/game_controls.h"

#include "el/system/el_system.h"
#include "platform/joystick.h"
#include "platform/keys.h"

namespace vk = platform::vk;

void DeclareGameControls() {
  // The settings lines are "key-<name>" (keyboard keys) and, for the three
  // buttons' actions, "pad-<name>" (controller buttons); the stick and the
  // d-pad walk. In the order of GameAction.
  elSystem::SetKeyActions({
      {"up", vk::Up, {vk::Up, 'W'}, 0, elStick::Up},
      {"down", vk::Down, {vk::Down, 'S'}, 0, elStick::Down},
      {"left", vk::Left, {vk::Left, 'A'}, 0, elStick::Left},
      {"right", vk::Right, {vk::Right, 'D'}, 0, elStick::Right},
      {"swing", 'C', {'C'}, 1u << platform::PadSouth},
      {"call", 'V', {'V'}, 1u << platform::PadEast},
      {"dash", 'B', {'B'}, 1u << platform::PadWest},
  });
  elSystem::AddSettingKeys({
      "record",   // a file that records this session's keys for a replay
      "edition",  // classic or adventure: which edition of the game starts
  });
}
