#pragma once
// Pieces shared by the text box and the smooth text box: the character
// rectangles, the hanging marks, drawing one character with the box's
// shadow, widen and thicken effects, and finishing a box.
#include <cstdint>
#include <string_view>

#include "el/text/text_draw.h"
#include "platform/surface.h"

bool IsHangingMark(std::string_view character);

// Starts a box at (left, top): rectangle 0 empty there, boxCharCount 1.
void StartBox(int64_t left, int64_t top);
// Writes the rectangle of the next character (boxCharCount); rectangles past
// the end of BoxRects are not kept.
void RecordCharRect(int64_t left, int64_t top, int64_t right, int64_t bottom);
// Counts the character just recorded; the count stops at the last rectangle.
void CountChar();
// Grows rectangle 0 to cover a drawn character.
void ExtendBox(int64_t left, int64_t top, int64_t right, int64_t bottom);

int32_t ClampToInt32(int64_t value);

struct BoxEffects {
  bool shadow = false;
  bool widen = false;
  bool thicken = false;
  int shadowOffset = 1;  // how far down and right the shadow falls
};
BoxEffects EffectsFromFlags(int32_t flags, int shadowOffset);

// The character in the text colour at (x, y), after its shadow in the
// background colour, with its widened and thickened copies; transparent.
void DrawBoxChar(platform::Surface& surface, int64_t x, int64_t y, const TextFont& font, std::string_view character,
                 const BoxEffects& effects, uint16_t textPixel, uint16_t backPixel);

// Copies a rectangle of the Font sprite to the same place of the back buffer.
void ShowFontSpriteRect(const elTextRect& rect);

// Ends a laid-out box: copies the whole box to the back buffer unless it was
// prepared, starts its reveal from nothing and turns the automatic copy back on.
void FinishBox();
