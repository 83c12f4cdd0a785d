#pragma once
// Text on the back buffer through the system's fonts: one-line text, the font
// list, and laid-out text boxes drawn through the Font sprite.
//
// Text is UTF-8. Colours are 0x00BBGGRR values. Nothing is drawn while the
// screen is not set up (before elDraw::Screen, after a failed one, after
// shutdown) or when the text operation a call belongs to is not open.
#include <cstdint>

// Colour value from 8-bit channels.
inline constexpr uint32_t TextRgb(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16);
}

// The one reusable font request. Each BeginText rewrites only the height,
// width, angle, weight, italic, underline, character set and (for faces 0
// and 1) the face name; the rest stays as allocated (0).
struct elFontDescription {
  int32_t height = 0;
  int32_t width = 0;
  int32_t escapement = 0;  // tenths of a degree
  int32_t orientation = 0;
  int32_t weight = 0;      // 400 normal, 700 bold, 0 any
  uint8_t italic = 0;
  uint8_t underline = 0;
  uint8_t strikeOut = 0;
  uint8_t charSet = 0;     // 128 for Japanese
  uint8_t outPrecision = 0;
  uint8_t clipPrecision = 0;
  uint8_t quality = 0;
  uint8_t pitchAndFamily = 0;
  char faceName[32] = {};  // zero-terminated, at most 31 bytes
};
static_assert(sizeof(elFontDescription) == 60);

// The font list, filled once by the screen set-up.
struct elFontListEntry {
  char faceName[36] = {};     // zero-terminated, at most 31 bytes
  int32_t charsetClass = -1;  // 1 Japanese, 3 symbol, 2 other, -1 empty
  uint8_t charset = 0;        // 128 Japanese, 2 symbol, 0 other
};
constexpr int kFontListSize = 200;
extern elFontListEntry FontList[kFontListSize];
extern int32_t FontListCount;

// Text boxes: rectangle 0 covers the whole box, rectangles 1 onward are its
// characters in drawing order.
struct elTextRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};
constexpr int kBoxRectCount = 3200;
extern elTextRect BoxRects[kBoxRectCount];
extern int32_t boxCharCount;  // index of the next character rectangle
extern int32_t revealCount;
extern float revealTimer;
extern int32_t boxAutoShow;   // 1: a finished box goes to the back buffer at once

// Characters that may stand past a box's right edge instead of starting a
// new line.
constexpr int kHangingMarkCount = 15;
extern const char* const HangingMarks[kHangingMarkCount];

// Box flags: bits 0 to 7 add that many pixels to the line height.
constexpr int32_t kBoxShadow = 0x100;   // once more in the background colour, down and right
constexpr int32_t kBoxWiden = 0x200;    // once more one pixel to the right
constexpr int32_t kBoxThicken = 0x400;  // once more one pixel down

// Font list and font description.
void EnumerateFonts();       // called by the screen set-up
void FreeFontDescription();  // called at shutdown; safe when nothing was built
const elFontDescription* GetFontDescription();  // nullptr when not allocated

// One-line text on the back buffer. Face 1 is "標準ゴシック", 0 "標準明朝",
// any other keeps the previous face name. Weight 0 normal, 1 bold.
void BeginText(int32_t face, int32_t height, int32_t angle, int32_t weight, int32_t italic, int32_t underline);
void BeginTextNamed(const char* faceName, int32_t height, int32_t angle, int32_t weight, int32_t italic,
                    int32_t underline);
void SetTextColors(uint32_t textColour, uint32_t backColour, int32_t transparent);
void PutText(int32_t x, int32_t y, const char* text);
void EndText();
// printf-style: white 12-pixel gothic text on a dark-blue box at (x, y). The
// formatted text is cut to 259 bytes on a character boundary.
void PrintText(int32_t x, int32_t y, const char* format, ...) __attribute__((format(printf, 3, 4)));
void ShowText(int32_t x, int32_t y, const char* text);
// Counts frames and shows "rate fps ( max / min )" at (0, 0), measured over
// two-second spans.
void ShowFrameRate();

// Rectangle text in the open BeginText operation: word-wrapped, alignment 0
// left, 1 centred, 2 right (any other draws nothing); clipped to the
// rectangle. MeasureTextInRect returns the height the text takes.
void PutTextInRect(int32_t left, int32_t top, int32_t right, int32_t bottom, const char* text, int32_t alignment);
int32_t MeasureTextInRect(int32_t left, int32_t top, int32_t right, int32_t bottom, const char* text);

// Text boxes inside an open BeginText operation, drawn into the Font sprite
// and (unless prepared) copied to the back buffer.
void TextBox(int32_t left, int32_t top, int32_t right, int32_t bottom, const char* text, int32_t flags);
void PrepareTextBox(int32_t left, int32_t top, int32_t right, int32_t bottom, const char* text, int32_t flags);
// Copies the shown part of the last box; 1 once the whole box is shown.
int32_t RevealText(float secondsPerChar);

// Smooth boxes: rendered at double size in the Font buffer sprite and shrunk
// with blending against the back buffer, inside BeginSmoothText.
void BeginSmoothText(int32_t face, int32_t size);
void BeginSmoothTextNamed(const char* faceName, int32_t size);
void EndSmoothText();
void SmoothTextBox(int32_t left, int32_t top, int32_t right, int32_t bottom, const char* text, int32_t flags);
void PrepareSmoothTextBox(int32_t left, int32_t top, int32_t right, int32_t bottom, const char* text, int32_t flags);
int32_t ResolveSmoothLine(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom);
