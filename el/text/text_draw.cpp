// Text runs drawn pixel by pixel into locked surface memory.
#include "el/text/text_draw.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "el/text/utf8_step.h"
#include "platform/pixels.h"

namespace {

// Measures and draws UTF-8 runs by writing 16-bit pixels straight into a locked surface.
// MakeTextFont resolves a font once, and both MeasureTextRun and DrawTextRun total its glyph
// advances through SumAdvances. DrawTextRun then locks the surface, fills the optional background
// band, stamps the glyph masks along the baseline, adds the underline and unlocks. Pen positions
// stay in 1/64 pixel until a glyph is placed, and the writes go through a Target whose bounds clip
// them.
constexpr double kPi = 3.14159265358979323846;

struct Target {
  uint16_t* pixels = nullptr;
  int pitch = 0;  // bytes
  platform::Rect bounds;  // writable area: the surface within the clip

  void FillRect(int64_t left, int64_t top, int64_t right, int64_t bottom, uint16_t colour) const {
    int l = static_cast<int>(std::max<int64_t>(left, bounds.left));
    int t = static_cast<int>(std::max<int64_t>(top, bounds.top));
    int r = static_cast<int>(std::min<int64_t>(right, bounds.right));
    int b = static_cast<int>(std::min<int64_t>(bottom, bounds.bottom));
    // std::fill needs an ordered range, so a rectangle clipped to nothing across must stop here;
    // the row loop handles the vertical case by itself.
    if (r <= l) return;
    for (int y = t; y < b; ++y) {
      uint16_t* row = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(pixels) + static_cast<ptrdiff_t>(y) * pitch);
      std::fill(row + l, row + r, colour);
    }
  }
};

struct Point {
  double x, y;
};

// Fills the convex quadrilateral a-b-c-d, taking the pixels whose centres lie
// inside (the same pixels as an axis-aligned box when it is one).
void FillQuad(const Target& target, const Point (&corners)[4], uint16_t colour) {
  double top = corners[0].y, bottom = corners[0].y;
  for (const Point& p : corners) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  int firstRow = static_cast<int>(std::max<double>(std::floor(top), target.bounds.top));
  int lastRow = static_cast<int>(std::min<double>(std::ceil(bottom), target.bounds.bottom));
  for (int y = firstRow; y < lastRow; ++y) {
    double centre = y + 0.5;
    // Starts as an inverted range, so a row that no edge crosses keeps from above to and is
    // skipped.
    double from = 1e300, to = -1e300;
    for (int i = 0; i < 4; ++i) {
      const Point& a = corners[i];
      const Point& b = corners[(i + 1) % 4];
      // One end counts as at or above the centre and the other as strictly below it. A corner
      // lying exactly on the centre is thus not counted twice along a side, and a horizontal edge
      // never passes, which keeps the division below from dividing by zero.
      if ((a.y <= centre && b.y > centre) || (b.y <= centre && a.y > centre)) {
        double x = a.x + (centre - a.y) * (b.x - a.x) / (b.y - a.y);
        from = std::min(from, x), to = std::max(to, x);
      }
    }
    if (from > to) continue;
    // Turns the crossing points into pixels by their centres: from 2.3 gives column 2, whose
    // centre is 2.5, while to 5.5 gives an exclusive end of 5, so quads that share an edge do not
    // both paint its pixels.
    double left = std::max<double>(std::ceil(from - 0.5), target.bounds.left);
    double right = std::min<double>(std::ceil(to - 0.5), target.bounds.right);
    target.FillRect(static_cast<int64_t>(left), y, static_cast<int64_t>(right), y + 1, colour);
  }
}

// A band from the pen's start along the run's direction: across is the offset
// of its near edge below the top of the cell, thickness its height.
void FillBand(const Target& target, int x, int y, double angleRadians, double lengthX, double lengthY, double across,
              double thickness, uint16_t colour) {
  // Level text takes whole-pixel rectangles; across and thickness are truncated here, and only the
  // length is rounded.
  if (angleRadians == 0.0) {
    int64_t top = y + static_cast<int64_t>(across);
    target.FillRect(x, top, x + static_cast<int64_t>(std::lround(lengthX)), top + static_cast<int64_t>(thickness),
                    colour);
    return;
  }
  // The unit vector from the top of the cell towards its bottom. At 0 degrees it is (0, 1); at 90
  // degrees it is (1, 0), so the band's thickness extends to the right of the start.
  double downX = std::sin(angleRadians), downY = std::cos(angleRadians);
  Point start = {x + across * downX, y + across * downY};
  Point corners[4] = {start,
                      {start.x + lengthX, start.y + lengthY},
                      {start.x + lengthX + thickness * downX, start.y + lengthY + thickness * downY},
                      {start.x + thickness * downX, start.y + thickness * downY}};
  FillQuad(target, corners, colour);
}

// Stamps a mask of one byte per pixel, with rows glyph.width bytes apart; any nonzero byte writes
// the full colour, without blending. The ranges are clipped beforehand, so a glyph at x = -3 with
// bounds from 0 starts at its column 3.
void DrawMask(const Target& target, int64_t x, int64_t y, const platform::Glyph& glyph, uint16_t colour) {
  const platform::Rect& b = target.bounds;
  int64_t firstColumn = std::max<int64_t>(0, b.left - x), lastColumn = std::min<int64_t>(glyph.width, b.right - x);
  int64_t firstRow = std::max<int64_t>(0, b.top - y), lastRow = std::min<int64_t>(glyph.rows, b.bottom - y);
  for (int64_t row = firstRow; row < lastRow; ++row) {
    const uint8_t* bits = glyph.mask.data() + static_cast<size_t>(row) * glyph.width;
    uint16_t* line = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(target.pixels) +
                                                 static_cast<ptrdiff_t>(y + row) * target.pitch);
    for (int64_t column = firstColumn; column < lastColumn; ++column) {
      if (bits[column]) line[x + column] = colour;
    }
  }
}

// Rounds 1/64 pixel to the nearest whole pixel, halves upwards: 95 gives 1 and 96 gives 2.
int64_t RoundPixels(int64_t fixed26) { return (fixed26 + 32) >> 6; }

// The run's total advance in 1/64 pixel.
void SumAdvances(const TextFont& font, std::string_view text, int64_t& sumX, int64_t& sumY) {
  sumX = sumY = 0;
  for (size_t pos = 0; pos < text.size();) {
    Utf8Char c = DecodeUtf8(text, pos);
    pos += c.length;
    // Control characters and missing glyphs must be skipped here just as in DrawTextRun, or the
    // background and underline would not match the length of the drawn glyphs.
    if (IsControlChar(c.code)) continue;
    if (const platform::Glyph* glyph = platform::GetGlyph(font.style, c.code)) {
      sumX += glyph->advanceX;
      sumY += glyph->advanceY;
    }
  }
}

}  // namespace

// Reads at most 32 bytes of the name, so a full field without a terminator is not overrun. Weights
// from 600 count as bold, so WeightValue's 700 does and its 400 and 0 do not. The angle is in
// tenths of a degree and keeps its sign. If valid comes out false, measuring gives zero size and
// drawing does nothing.
TextFont MakeTextFont(const char* faceName, int32_t height, int32_t escapement, int32_t weight, uint8_t italic,
                      uint8_t underline) {
  TextFont font;
  font.style.face = platform::FindFontFace(std::string(faceName, strnlen(faceName, 32)));
  font.style.height = height;
  font.style.bold = weight >= 600;
  font.style.italic = italic != 0;
  font.style.angleTenths = escapement % 3600;
  font.underline = underline != 0;
  font.valid = platform::GetFontMetrics(font.style, font.metrics);
  return font;
}

// Red is the lowest byte, so 0x000000FF is pure red.
uint16_t TextPixel(uint32_t colour) {
  return platform::PackRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

bool IsControlChar(char32_t code) { return code < 0x20 || code == 0x7F; }

TextExtent MeasureTextRun(const TextFont& font, std::string_view text) {
  TextExtent extent;
  if (!font.valid) return extent;
  int64_t sumX = 0, sumY = 0;
  SumAdvances(font, text, sumX, sumY);
  // The length along the run's own direction, so a rotated run is not measured short: sums of 192
  // and 256 give 320, which is 5 pixels. DrawTextRun returns only the horizontal part.
  extent.width = static_cast<int>(RoundPixels(static_cast<int64_t>(std::llround(std::hypot(sumX, sumY)))));
  extent.height = font.metrics.cellHeight;
  return extent;
}

int DrawTextRun(platform::Surface& surface, int x, int y, const TextFont& font, std::string_view text,
                const TextPaint& paint, const platform::Rect* clip) {
  if (!font.valid || text.empty()) return 0;
  int64_t sumX = 0, sumY = 0;
  SumAdvances(font, text, sumX, sumY);
  // Computed before the lock, so the caller gets the same advance even when the surface cannot be
  // locked.
  int advance = static_cast<int>(RoundPixels(sumX));

  Target target;
  target.pixels = platform::Lock(surface, target.pitch);
  if (!target.pixels) return advance;
  target.bounds = {0, 0, surface.width, surface.height};
  if (clip) {
    // The clip can only shrink the surface's own bounds, never extend them.
    target.bounds.left = std::max(target.bounds.left, clip->left);
    target.bounds.top = std::max(target.bounds.top, clip->top);
    target.bounds.right = std::min(target.bounds.right, clip->right);
    target.bounds.bottom = std::min(target.bounds.bottom, clip->bottom);
  }

  int angle = font.style.angleTenths % 3600;
  // Tenths of a degree to radians, with negative angles brought into one turn first: -450 becomes
  // 3150.
  double radians = (angle < 0 ? angle + 3600 : angle) * kPi / 1800.0;
  double lengthX = sumX / 64.0, lengthY = sumY / 64.0;
  const platform::FontMetrics& m = font.metrics;
  // The background has to go first, since it would cover glyphs already drawn.
  if (paint.opaque) FillBand(target, x, y, radians, lengthX, lengthY, 0, m.cellHeight, paint.back);

  // The pen runs along the baseline, which lies ascent pixels below the
  // cell's top edge, in the run's own direction.
  int64_t penX = static_cast<int64_t>(std::llround((x + m.ascent * std::sin(radians)) * 64));
  int64_t penY = static_cast<int64_t>(std::llround((y + m.ascent * std::cos(radians)) * 64));
  for (size_t pos = 0; pos < text.size();) {
    Utf8Char c = DecodeUtf8(text, pos);
    pos += c.length;
    if (IsControlChar(c.code)) continue;
    const platform::Glyph* glyph = platform::GetGlyph(font.style, c.code);
    if (!glyph) continue;
    // Only the position is rounded; the pen keeps its fraction. With advances of 480 (7.5 pixels)
    // from 0, glyphs land at 0, 8 and 15, so rounding errors do not add up.
    DrawMask(target, RoundPixels(penX) + glyph->left, RoundPixels(penY) + glyph->top, *glyph, paint.text);
    penX += glyph->advanceX;
    penY += glyph->advanceY;
  }
  if (font.underline) {
    FillBand(target, x, y, radians, lengthX, lengthY, m.ascent + m.underlineOffset, m.underlineThickness, paint.text);
  }
  platform::Unlock(surface);
  return advance;
}
