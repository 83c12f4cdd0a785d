#pragma once
// The text box's layout on its own, drawing into any surface, so it can be
// checked without the screen.
#include <cstdint>
#include <string_view>

#include "el/text/text_draw.h"
#include "platform/surface.h"

struct BoxColours {
  uint16_t text = 0;
  uint16_t back = 0;
};

// Lays text out from (left, top) inside the rectangle, line height at least
// flags' low byte + fontHeight, drawing each character into target and
// recording BoxRects and boxCharCount.
void LayOutTextBox(platform::Surface& target, const TextFont& font, int32_t fontHeight, int32_t left, int32_t top,
                   int32_t right, int32_t bottom, std::string_view text, int32_t flags, const BoxColours& colours);
