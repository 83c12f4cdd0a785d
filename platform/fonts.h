#pragma once
// The system's fonts: faces found by the library's face names, the list of
// installed families, and monochrome glyph bitmaps for text drawing.
//
// Glyphs are rendered without smoothing (one bit per pixel), so text drawn
// into a colour-keyed surface never leaves near-key pixels around it.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The library's two standard face names.
inline constexpr const char* kGothicFaceName = "標準ゴシック";
inline constexpr const char* kMinchoFaceName = "標準明朝";

// Faces are small numbers handed out in the order they are first found; -1
// means no usable font at all.
//
// "標準ゴシック" finds an installed Japanese gothic family, "標準明朝" a
// Japanese mincho family; any other name finds the installed family of that
// name. A name that finds nothing, or a standard face whose family does not
// really cover Japanese, falls back to the gothic face.
int FindFontFace(const std::string& faceName);
int GothicFontFace();
// The family name of a face ("" for -1), for reports and tests.
std::string FontFaceFamily(int face);

struct FontFamily {
  std::string name;
  bool coversJapanese = false;
  bool symbol = false;
};
// Installed families, each once, in byte order of their names; at most
// maxCount of them.
std::vector<FontFamily> ListFontFamilies(size_t maxCount);

// Largest pixel height rendered; larger requests are drawn at this size.
inline constexpr int kMaxFontPixels = 1024;

struct FontStyle {
  int face = -1;
  int height = 12;        // > 0 cell height, < 0 character (em) height, 0 the default 12
  bool bold = false;      // drawn once more one pixel to the right, advance + 1
  bool italic = false;    // slanted outline
  int angleTenths = 0;    // baseline angle, counter-clockwise, tenths of a degree
};

struct FontMetrics {
  int cellHeight = 0;     // ascent + descent
  int ascent = 0;         // baseline below the cell's top
  int descent = 0;
  int underlineOffset = 0;     // below the baseline
  int underlineThickness = 1;
};
// False when the style's face is -1 or cannot be sized.
bool GetFontMetrics(const FontStyle& style, FontMetrics& metrics);

struct Glyph {
  int width = 0;          // mask size in pixels
  int rows = 0;
  int left = 0;           // mask's top-left relative to the pen on the baseline,
  int top = 0;            // y growing downwards
  int32_t advanceX = 0;   // pen advance in 1/64 pixel, y growing downwards
  int32_t advanceY = 0;
  std::vector<uint8_t> mask;  // width x rows, 1 where the glyph is set
};
// The glyph of one character, cached; a character the face lacks comes from
// the gothic face when that one has it, else the face's missing-glyph shape.
// nullptr when the style has no usable face. The pointer stays valid until
// the next GetGlyph or ReleaseFonts call.
const Glyph* GetGlyph(const FontStyle& style, char32_t code);

// Closes every face and empties the caches; the next call finds them again.
void ReleaseFonts();

}  // namespace platform
