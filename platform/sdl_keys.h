#pragma once
// Internal to the platform layer: SDL key codes (SDL_Keycode values) turned
// into the library's virtual-key codes, and the held state of a virtual key.
#include <cstdint>

namespace platform::sdl {

// 0 for keys the library has no code for.
uint32_t VirtualKeyFromKeycode(int32_t keycode);
// The scancode (SDL_Scancode) of the key that gives this SDL key code in the
// current keymap; 0 (unknown) when none does.
int ScancodeOfKeycode(int32_t keycode);
// Whether any key that produces this virtual key is held now (Shift, Control
// and Alt count either key of their pair).
bool IsVirtualKeyDown(uint32_t vk);

}  // namespace platform::sdl
