// The window's own keys: full screen and screenshot, while Alt, F10, Alt+F4
// and every other key stay the library's.
#include "platform/window_keys.h"

#include <gtest/gtest.h>

#include "platform/keys.h"

namespace {

using platform::WindowEvent;
using platform::WindowKeyAction;
using platform::WindowMessage;
namespace vk = platform::vk;

TEST(WindowKeysTest, OnlyFreshPressesOfTheWindowsKeysAreTaken) {
  constexpr uint32_t kF4 = 0x73;
  const struct {
    WindowMessage message;
    uint32_t vk;
    bool repeat;
    WindowKeyAction action;
  } cases[] = {
      {WindowMessage::SysKeyDown, vk::Return, false, WindowKeyAction::ToggleFullscreen},  // Alt+Enter
      {WindowMessage::KeyDown, vk::F11, false, WindowKeyAction::ToggleFullscreen},
      {WindowMessage::SysKeyDown, vk::F11, false, WindowKeyAction::ToggleFullscreen},     // Alt+F11
      {WindowMessage::KeyDown, vk::F12, false, WindowKeyAction::Screenshot},
      {WindowMessage::SysKeyDown, vk::Return, true, WindowKeyAction::None},  // held: repeats
      {WindowMessage::KeyDown, vk::F11, true, WindowKeyAction::None},
      {WindowMessage::KeyDown, vk::F12, true, WindowKeyAction::None},
      {WindowMessage::KeyDown, vk::Return, false, WindowKeyAction::None},     // Enter without Alt
      {WindowMessage::SysKeyUp, vk::Return, false, WindowKeyAction::None},
      {WindowMessage::KeyUp, vk::F11, false, WindowKeyAction::None},
      {WindowMessage::SysKeyDown, vk::Menu, false, WindowKeyAction::None},    // Alt alone
      {WindowMessage::SysKeyDown, vk::F10, false, WindowKeyAction::None},
      {WindowMessage::SysKeyDown, kF4, false, WindowKeyAction::None},         // Alt+F4
      {WindowMessage::MouseMove, vk::F11, false, WindowKeyAction::None},
  };
  for (const auto& c : cases) {
    WindowEvent event;
    event.message = c.message;
    event.vk = c.vk;
    event.repeat = c.repeat;
    EXPECT_EQ(platform::WindowKeyActionFor(event), c.action)
        << static_cast<int>(c.message) << " vk " << c.vk << (c.repeat ? " repeat" : "");
  }
}

}  // namespace
