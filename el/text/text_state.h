#pragma once
// The text layer's state between the begin and end of a text operation, and
// the helpers the output, box and smooth-box code share.
#include <cstdint>

#include "el/text/el_text.h"
#include "el/text/text_draw.h"
#include "platform/surface.h"

// An open text operation and its font. The surface it draws on is looked up
// at each draw (the back buffer, or the Font buffer sprite), so a context
// never outlives the surface it names.
struct TextContext {
  bool open = false;
  TextFont font;
};

struct TextStateRecord {
  elFontDescription* description = nullptr;  // allocated by EnumerateFonts
  TextContext back;    // BeginText .. EndText, on the back buffer
  TextContext smooth;  // BeginSmoothText .. EndSmoothText, on the Font buffer sprite
  int32_t fontHeight = 0;
  // A fresh drawing context's colours: black text on an opaque white box.
  uint32_t textColour = 0x000000;
  uint32_t backColour = 0xFFFFFF;
  int32_t transparent = 0;
};
extern TextStateRecord TextState;

// Object numbers of the Font sprite and the Font buffer sprite.
constexpr int kFontSprite = 2;
constexpr int kFontBufferSprite = 3;

// The surface of an object-table entry, or nullptr.
platform::Surface* ObjectSurface(int object);

// Face 1 is the standard gothic face, 0 the standard mincho face; any other
// number is nullptr (keep the previous face name).
const char* StandardFaceName(int32_t face);

// Rewrites the font description for a request; false (and nothing written)
// when there is no description. faceName nullptr keeps the face name.
bool WriteFontRequest(const char* faceName, int32_t height, int32_t angle, int32_t weight, int32_t italic,
                      int32_t underline, uint8_t charSet);
TextFont FontFromDescription();

// Takes the back buffer for text with a font made from the description.
void OpenBackContext();
void CloseBackContext();

// The font list's character set for a face name, 128 when it is not listed.
uint8_t ListedCharset(const char* faceName);

// Black is the Font sprite's key: a colour with all three channels below 16
// becomes (16, 16, 16), in the remembered value.
void ReplaceKeyColours();
TextPaint CurrentPaint();

// Frame-rate line state (two-second measuring spans).
struct FrameRateRecord {
  int32_t counter = 0;
  bool measured = false;
  uint32_t spanStart = 0;
  float rate = 0.0f;
  float highest = 0.0f;
  float lowest = 999.9f;
};
extern FrameRateRecord FrameRateState;

// UTF-8 face name cut to the 31 bytes the description holds.
void CopyFaceName(char (&field)[32], const char* name);
