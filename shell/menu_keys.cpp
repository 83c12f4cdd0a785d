/*
 * Answers from the keyboard and controller as they stand at the call, keeping no state, so a key
 * held over several frames answers true in each one.
 */
#include "shell/menu_keys.h"

#include "platform/gamepad_keys.h"
#include "platform/joystick.h"
#include "platform/keys.h"
#include "platform/window.h"

bool MenuKeyHeld(uint32_t vk) {
  if (vk == platform::vk::Return) {
    return platform::IsKeyDown(platform::vk::Return) || platform::IsKeyDown(platform::vk::Space) ||
           platform::GamepadButtonHeld(platform::PadSouth);
  }
  if (vk == platform::vk::Escape) {
    return platform::IsKeyDown(platform::vk::Escape) || platform::GamepadButtonHeld(platform::PadStart);
  }
  return platform::IsKeyDown(vk);
}
