#pragma once
// Drawing one run of UTF-8 text into a 16-bit surface with a resolved font:
// the opaque box, the glyphs and the underline. Everything is clipped to the
// surface (and to an optional clip rectangle); nothing is written outside.
#include <cstdint>
#include <string_view>

#include "el/text/el_text.h"
#include "platform/fonts.h"
#include "platform/surface.h"

// A font made from a font description: the face found for its name and the
// size, weight, slant and angle it asks for.
struct TextFont {
  platform::FontStyle style;
  platform::FontMetrics metrics;
  bool underline = false;
  bool valid = false;  // a face was found and sized
};

TextFont MakeTextFont(const char* faceName, int32_t height, int32_t escapement, int32_t weight, uint8_t italic,
                      uint8_t underline);

// A 0x00BBGGRR colour as a pixel of the current layout.
uint16_t TextPixel(uint32_t colour);

struct TextPaint {
  uint16_t text = 0;
  uint16_t back = 0;
  bool opaque = false;  // fill the text's cell box with the back colour first
};

struct TextExtent {
  int width = 0;   // sum of the characters' advances
  int height = 0;  // the font's cell height
};

// Control characters (below U+0020, and U+007F) have no shape and no width,
// so a line feed does not break the line.
bool IsControlChar(char32_t code);

TextExtent MeasureTextRun(const TextFont& font, std::string_view text);

// Draws text with the top-left of its first cell at (x, y) and returns the
// pen's horizontal advance. A lost surface takes nothing.
int DrawTextRun(platform::Surface& surface, int x, int y, const TextFont& font, std::string_view text,
                const TextPaint& paint, const platform::Rect* clip = nullptr);
