// Which key presses belong to the window rather than to the library.
#include "platform/window_keys.h"

#include "platform/keys.h"

namespace platform {

WindowKeyAction WindowKeyActionFor(const WindowEvent& event) {
  const bool down = event.message == WindowMessage::KeyDown || event.message == WindowMessage::SysKeyDown;
  if (!down || event.repeat) return WindowKeyAction::None;
  if (event.message == WindowMessage::SysKeyDown && event.vk == vk::Return) return WindowKeyAction::ToggleFullscreen;
  if (event.vk == vk::F11) return WindowKeyAction::ToggleFullscreen;
  if (event.vk == vk::F12) return WindowKeyAction::Screenshot;
  return WindowKeyAction::None;
}

}  // namespace platform
