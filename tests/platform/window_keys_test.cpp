// The window's own keys: full screen and screenshot, while Alt, F10, Alt+F4
// and every other key stay the library's.
#include "platform/window_keys.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/keys.h"
#include "platform/sdl_keys.h"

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

// The scancode kept for each key is the keymap's own answer, asked again
// in another order and for keys of every kind (characters, keys SDL names by
// scancode, codes that name no key).
TEST(WindowKeysTest, KeptScancodesAreTheKeymapsAnswer) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  std::vector<SDL_Keycode> keys = {SDLK_RETURN, SDLK_ESCAPE, SDLK_SPACE,  SDLK_UP,       SDLK_LEFT, SDLK_F1,
                                   SDLK_F12,    SDLK_LSHIFT, SDLK_RSHIFT, SDLK_KP_ENTER, SDLK_KP_0, 0,
                                   -5,          0x7F,        SDLK_SCANCODE_MASK | 600};
  for (SDL_Keycode c = 'a'; c <= 'z'; ++c) keys.push_back(c);
  for (SDL_Keycode c = '0'; c <= '9'; ++c) keys.push_back(c);
  for (int round = 0; round < 2; ++round) {
    for (SDL_Keycode key : keys) {
      EXPECT_EQ(platform::sdl::ScancodeOfKeycode(key), static_cast<int>(SDL_GetScancodeFromKey(key))) << key;
    }
    std::reverse(keys.begin(), keys.end());
  }
  EXPECT_EQ(platform::sdl::ScancodeOfKeycode('c'), SDL_SCANCODE_C);
  EXPECT_EQ(platform::sdl::ScancodeOfKeycode(SDLK_UP), SDL_SCANCODE_UP);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
