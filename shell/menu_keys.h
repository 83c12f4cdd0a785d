#pragma once
// The two menu keys of the adventure edition, as one question each, so the
// menus and the session recording read them alike: Return (also Space and
// the controller's south face button) confirms, Escape (also the
// controller's Start button) pauses and goes back.
#include <cstdint>

// vk is platform::vk::Return or platform::vk::Escape; any other key is just
// asked of platform::IsKeyDown.
bool MenuKeyHeld(uint32_t vk);
