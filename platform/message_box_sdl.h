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
// window events are kept for later. -1 when the box cannot be shown.
int ShowDrawnBox(const std::string& title, const std::string& text, BoxSign sign,
                 const std::vector<std::string>& labels, int enterButton, int escapeButton);

}  // namespace platform::sdl
