// Sizing faces to a cell height and rendering monochrome glyphs, with a cache
// of rendered glyphs so repeated texts cost a lookup per character.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/font_internal.h"

namespace platform {
namespace {

// A size chosen for one face and one requested height.
struct SizeChoice {
  // Stays false when no size could be set up. ChooseSize caches such a choice too, so callers must
  // test this before they use the other fields.
  bool ok = false;
  int ppem = 0;         // pixels per em for scalable faces
  // A value of 0 or more makes ApplySize select this strike and ignore ppem.
  int strike = -1;      // bitmap strike for faces without outlines
  FontMetrics metrics;
};

// GetGlyph empties the whole glyph cache once it holds this many entries; there is no eviction of
// single glyphs.
constexpr size_t kMaxCachedGlyphs = 40000;

// Both caches are keyed by face number, not by FT_Face, and ClearGlyphCache empties them together.
std::unordered_map<uint64_t, SizeChoice> Sizes;
std::unordered_map<uint64_t, Glyph> Glyphs;

// Keeps the sign, because ChooseScalable reads a positive height as the cell height and a negative
// one as the em size. Zero would fit neither case and becomes 12.
int NormalHeight(int height) {
  if (height == 0) return 12;
  return std::clamp(height, -kMaxFontPixels, kMaxFontPixels);
}

// Brings an angle into 0..3599, so that equal directions share a cache entry and the value fits
// its 12 bits in GlyphKey. -900 becomes 2700, and 3600 becomes 0.
int NormalAngle(int tenths) {
  int angle = tenths % 3600;
  return angle < 0 ? angle + 3600 : angle;
}

// Converts font units to whole pixels, rounded to nearest: 880 units at 12 ppem in a 1000-unit em
// are 10.56, so 11.
int Scale(long units, int ppem, int unitsPerEm) {
  return static_cast<int>(std::lround(static_cast<double>(units) * ppem / unitsPerEm));
}

// Cell height is the face's ascender plus descender, so a 12-pixel request
// yields a 12-pixel cell. For the Japanese faces that sum is exactly one em,
// so their full-width characters are as wide as the cell is high.
SizeChoice ChooseScalable(FT_Face face, int height) {
  SizeChoice choice;
  int unitsPerEm = face->units_per_EM > 0 ? face->units_per_EM : 1000;
  long ascent = face->ascender;
  // FreeType gives the descender as a negative number below the baseline; from here on descent is
  // a positive distance.
  long descent = -face->descender;
  // Without usable values in the face header, the OS/2 table's Windows ascent and descent are
  // tried; the pointer is null for faces that have no such table.
  if (ascent + descent <= 0) {
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->usWinAscent + os2->usWinDescent > 0) {
      ascent = os2->usWinAscent;
      descent = os2->usWinDescent;
    }
  }
  // Last resort, a cell of exactly one em split 88 to 12: a 2048-unit em gives 1802 and 246. It
  // also keeps cellUnits above zero for the division below.
  if (ascent + descent <= 0) {
    ascent = unitsPerEm * 88 / 100;
    descent = unitsPerEm - ascent;
  }
  long cellUnits = ascent + descent;
  int cell = 0;
  // With 1100 units up and 400 down in a 1000-unit em, height 15 gives ppem 10 and a cell of 15,
  // while height -10 gives ppem 10 and a computed cell of 15.
  if (height > 0) {
    cell = height;
    choice.ppem = std::max(1, static_cast<int>(std::lround(static_cast<double>(height) * unitsPerEm / cellUnits)));
  } else {
    choice.ppem = -height;
    cell = std::max(1, Scale(cellUnits, choice.ppem, unitsPerEm));
  }
  FontMetrics& m = choice.metrics;
  m.cellHeight = cell;
  m.ascent = std::clamp(Scale(ascent, choice.ppem, unitsPerEm), 0, cell);
  // Taken as the remainder rather than scaled by itself, so ascent and descent add up to the cell
  // height whatever the rounding did.
  m.descent = cell - m.ascent;
  // The underline position is negative below the baseline, hence the sign change; the minimum of 1
  // keeps the line below the baseline and visible at small sizes.
  m.underlineOffset = std::max(1, Scale(-face->underline_position, choice.ppem, unitsPerEm));
  m.underlineThickness = std::max(1, Scale(face->underline_thickness, choice.ppem, unitsPerEm));
  choice.ok = true;
  return choice;
}

// Picks the strike whose height is nearest to the wanted one. The sign of the height plays no part
// here, as a strike cannot be scaled to fit either meaning.
SizeChoice ChooseStrike(FT_Face face, int height) {
  SizeChoice choice;
  int wanted = std::abs(height);
  int best = -1;
  for (int i = 0; i < face->num_fixed_sizes; ++i) {
    // The strict comparison lets the earlier strike win a tie: with strikes of 12 and 16, a
    // request for 14 takes 12.
    if (best < 0 || std::abs(face->available_sizes[i].height - wanted) <
                        std::abs(face->available_sizes[best].height - wanted)) {
      best = i;
    }
  }
  // The strike has to be selected before the metrics are read below, since face->size describes
  // the size that is active on the face.
  if (best < 0 || FT_Select_Size(face, best) != 0) return choice;
  choice.strike = best;
  FontMetrics& m = choice.metrics;
  // Size metrics are in 26.6 fixed point, so the shift by 6 drops the fraction and leaves whole
  // pixels.
  m.ascent = static_cast<int>(face->size->metrics.ascender >> 6);
  m.descent = static_cast<int>((-face->size->metrics.descender) >> 6);
  m.cellHeight = std::max(1, m.ascent + m.descent);
  m.underlineOffset = 1;
  choice.ok = true;
  return choice;
}

// Returns the cached choice or makes one. A cache hit does not touch the face, so ApplySize must
// still run before a glyph is loaded. The reference holds until ClearGlyphCache, because an
// unordered_map keeps its elements in place when it grows.
const SizeChoice& ChooseSize(int faceNumber, FT_Face face, int height) {
  uint64_t key = (static_cast<uint64_t>(faceNumber) << 16) | static_cast<uint16_t>(height + 2048);
  auto found = Sizes.find(key);
  if (found != Sizes.end()) return found->second;
  SizeChoice choice = FT_IS_SCALABLE(face) ? ChooseScalable(face, height) : ChooseStrike(face, height);
  return Sizes.emplace(key, choice).first->second;
}

// A face has one active size, shared by the requests for all heights, so this runs before each
// Render. The width of 0 tells FreeType to use the same value as the height.
bool ApplySize(FT_Face face, const SizeChoice& size) {
  if (size.strike >= 0) return FT_Select_Size(face, size.strike) == 0;
  return FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size.ppem)) == 0;
}

// Packs what shapes a glyph into separate bit ranges: code in bits 0 to 20, angle from 21, italic
// 33, bold 34, height from 35, face from 47. Angle and shifted height have 12 bits each, so both
// must stay within 0..4095; a wider value would run into its neighbour and mix up glyphs.
uint64_t GlyphKey(int face, int height, bool bold, bool italic, int angle, char32_t code) {
  return (static_cast<uint64_t>(face & 0xFFFF) << 47) | (static_cast<uint64_t>(height + 2048) << 35) |
         (static_cast<uint64_t>(bold) << 34) | (static_cast<uint64_t>(italic) << 33) |
         (static_cast<uint64_t>(angle) << 21) | (code & 0x1FFFFF);
}

// Reads one pixel as on or off. Mono rows hold eight pixels a byte, leftmost in the highest bit: x
// = 10 is bit 5 of byte 1. For colour bitmaps the alpha byte decides, and pixel modes not listed
// read as empty.
bool PixelSet(const FT_Bitmap& bitmap, const unsigned char* row, unsigned x) {
  switch (bitmap.pixel_mode) {
    case FT_PIXEL_MODE_MONO: return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case FT_PIXEL_MODE_GRAY: return row[x] >= 128;
    case FT_PIXEL_MODE_BGRA: return row[x * 4 + 3] >= 128;
    default: return false;
  }
}

// Copies a rendered bitmap into a one-byte-per-pixel mask.
void TakeBitmap(const FT_GlyphSlot slot, Glyph& glyph) {
  const FT_Bitmap& bitmap = slot->bitmap;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.rows = static_cast<int>(bitmap.rows);
  glyph.left = slot->bitmap_left;
  // FreeType measures bitmap_top upwards from the baseline; the mask's top is an offset downwards,
  // so a glyph reaching 9 pixels above the baseline gets -9.
  glyph.top = -slot->bitmap_top;
  glyph.mask.assign(static_cast<size_t>(glyph.width) * glyph.rows, 0);
  int pitch = std::abs(bitmap.pitch);
  for (int y = 0; y < glyph.rows; ++y) {
    // A negative pitch means the rows lie bottom up in memory. With 10 rows, y = 0 then reads
    // memory row 9, so the mask always comes out top row first.
    int memoryRow = bitmap.pitch < 0 ? glyph.rows - 1 - y : y;
    const unsigned char* row = bitmap.buffer + static_cast<size_t>(memoryRow) * pitch;
    for (int x = 0; x < glyph.width; ++x) {
      glyph.mask[static_cast<size_t>(y) * glyph.width + x] = PixelSet(bitmap, row, static_cast<unsigned>(x));
    }
  }
}

// Bold as an overstrike: the glyph once more one pixel to the right.
void Overstrike(Glyph& glyph) {
  // A blank such as the space has no pixels to widen; its extra bold advance is added in Render.
  if (glyph.width == 0) return;
  int width = glyph.width + 1;
  std::vector<uint8_t> mask(static_cast<size_t>(width) * glyph.rows, 0);
  for (int y = 0; y < glyph.rows; ++y) {
    for (int x = 0; x < width; ++x) {
      bool here = x < glyph.width && glyph.mask[static_cast<size_t>(y) * glyph.width + x];
      bool left = x > 0 && glyph.mask[static_cast<size_t>(y) * glyph.width + x - 1];
      mask[static_cast<size_t>(y) * width + x] = here || left;
    }
  }
  glyph.width = width;
  glyph.mask.swap(mask);
}

// Loads, transforms and rasterises one glyph at the size ApplySize has set on the face. A FreeType
// failure returns the default Glyph, which GetGlyph caches like any other.
Glyph Render(FT_Face face, FT_UInt index, const FontStyle& style, int angle) {
  Glyph glyph;
  // Slant and rotation work on outlines, so embedded bitmaps are refused when either is wanted.
  bool transform = style.italic || angle != 0;
  FT_Int32 flags = FT_LOAD_TARGET_MONO | (transform ? FT_LOAD_NO_BITMAP : 0);
  if (FT_Load_Glyph(face, index, flags) != 0) return glyph;
  FT_GlyphSlot slot = face->glyph;
  // Advances are in 1/64 pixel, so 64 is the one pixel that Overstrike adds to the width.
  FT_Pos advance = slot->advance.x + (style.bold ? 64 : 0);
  double radians = angle * 3.14159265358979323846 / 1800.0;
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    if (style.italic) {
      // 16.16 fixed point: each point moves right by about 0.21 of its height above the baseline.
      // This comes before the rotation, so the slant is relative to the text's own baseline.
      FT_Matrix shear = {0x10000, 0x0366A, 0, 0x10000};
      FT_Outline_Transform(&slot->outline, &shear);
    }
    if (angle != 0) {
      auto c = static_cast<FT_Fixed>(std::lround(std::cos(radians) * 65536.0));
      auto s = static_cast<FT_Fixed>(std::lround(std::sin(radians) * 65536.0));
      FT_Matrix rotation = {c, -s, s, c};
      FT_Outline_Transform(&slot->outline, &rotation);
    }
  }
  if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return glyph;
  TakeBitmap(slot, glyph);
  if (style.bold) Overstrike(glyph);
  // On screen y grows downwards, so a counter-clockwise baseline rises.
  glyph.advanceX = static_cast<int32_t>(std::lround(advance * std::cos(radians)));
  // At 900 tenths an advance of 640 becomes 0 across and -640 down, which is ten pixels up the
  // screen.
  glyph.advanceY = static_cast<int32_t>(std::lround(-advance * std::sin(radians)));
  return glyph;
}

}  // namespace

// Describes the style's own face, even if GetGlyph borrows single characters from the Gothic face.
// On false, metrics is left as it was.
bool GetFontMetrics(const FontStyle& style, FontMetrics& metrics) {
  FT_Face face = fontinternal::OpenedFace(style.face);
  if (!face) return false;
  const SizeChoice& size = ChooseSize(style.face, face, NormalHeight(style.height));
  if (!size.ok) return false;
  metrics = size.metrics;
  return true;
}

// Returns null only when the style's face cannot be opened; a glyph that fails to render comes
// back empty. The pointer lasts until the cache is emptied, which a later call for an uncached
// glyph may do, so use it before asking for more.
const Glyph* GetGlyph(const FontStyle& style, char32_t code) {
  FT_Face face = fontinternal::OpenedFace(style.face);
  if (!face) return nullptr;
  int height = NormalHeight(style.height);
  int angle = NormalAngle(style.angleTenths);
  uint64_t key = GlyphKey(style.face, height, style.bold, style.italic, angle, code);
  auto found = Glyphs.find(key);
  if (found != Glyphs.end()) return &found->second;

  FT_UInt index = FT_Get_Char_Index(face, code);
  int gothic = GothicFontFace();
  FT_Face gothicFace = fontinternal::OpenedFace(gothic);
  FT_Face source = face;
  int sourceNumber = style.face;
  // Index 0 means the face lacks the character. The Gothic face then stands in if it has one;
  // otherwise index 0 stays and the style's own missing-glyph shape is drawn.
  if (index == 0 && gothicFace && gothic != style.face) {
    FT_UInt other = FT_Get_Char_Index(gothicFace, code);
    if (other != 0) {
      source = gothicFace;
      sourceNumber = gothic;
      index = other;
    }
  }
  const SizeChoice& size = ChooseSize(sourceNumber, source, height);
  Glyph glyph;
  if (size.ok && ApplySize(source, size)) glyph = Render(source, index, style, angle);
  // Must come before the insertion, or the glyph being returned would be wiped as well.
  if (Glyphs.size() >= kMaxCachedGlyphs) Glyphs.clear();
  return &Glyphs.emplace(key, std::move(glyph)).first->second;
}

namespace fontinternal {

// Must run when face numbers come to mean other faces, as entries under the old numbers would
// still be found. Pointers from GetGlyph are invalid afterwards.
void ClearGlyphCache() {
  Glyphs.clear();
  Sizes.clear();
}

}  // namespace fontinternal
}  // namespace platform
