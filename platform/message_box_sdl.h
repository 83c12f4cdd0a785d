#pragma once
// Internal to the platform layer: the message box window, drawn with the
// library's own fonts, so Japanese text shows whatever fonts the window
// system itself has.
#include <string>
#include <vector>

#include "platform/box_picture.h"

namespace platform::sdl {

// Shows the box over the main window and waits for a button: Enter (or
// Space) pressed and let go in the box presses the focused button, which
// starts as enterButton; Tab and the arrow keys move the focus; Escape or
// the close box answer escapeButton. Input meant for the main window meanwhile is dropped; its
// window events are kept for later. The box's window is drawn whenever it is
// shown or uncovered, and when the box closes no event about it is left in
// the queue. kBoxNotDrawn when the picture cannot be drawn (no font, no
// labels), kBoxWindowRefused when the window system refuses the window.
constexpr int kBoxNotDrawn = -1;
constexpr int kBoxWindowRefused = -2;
// `idle`, when given, runs after every event and every 100 ms without one.
int ShowDrawnBox(const std::string& title, const std::string& text, BoxSign sign,
                 const std::vector<std::string>& labels, int enterButton, int escapeButton,
                 void (*idle)() = nullptr);

}  // namespace platform::sdl
