#pragma once
// Text on the back buffer through the system's fonts. A first draft of the
// declarations other layers call; the text layer owns this header.
#include <cstdint>

// Builds the font list; called by the screen set-up.
void EnumerateFonts();
// Frees the font description; called at shutdown. Safe when nothing was built.
void FreeFontDescription();
// printf-style: white 12-pixel gothic text on a dark-blue box at (x, y).
void PrintText(int32_t x, int32_t y, const char* format, ...) __attribute__((format(printf, 3, 4)));
