#pragma once
// The integer rasteriser behind the shapes: a locked 16-bit surface that
// clips every pixel to its bounds, thin and wide lines, and the spans of an
// even-odd polygon. Pixels are addressed by integer coordinates.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/surface.h"

namespace elDraw {

// Shapes with a coordinate further than this from the origin draw nothing;
// within it every step below is exact in 64-bit arithmetic.
constexpr int64_t kCoordinateLimit = int64_t{1} << 27;

struct RasterPoint {
  int64_t x = 0;
  int64_t y = 0;
};

bool WithinLimit(RasterPoint p);

class Raster {
 public:
  // Locks the surface; usable() is false when it cannot be locked.
  explicit Raster(platform::Surface& surface);
  ~Raster();
  Raster(const Raster&) = delete;
  Raster& operator=(const Raster&) = delete;

  bool usable() const { return pixels_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Writes outside the surface do nothing; reads outside it give 0.
  void Plot(int64_t x, int64_t y, uint16_t colour);
  uint16_t Read(int64_t x, int64_t y) const;
  // Pixels [left, right) of row y, clipped.
  void Span(int64_t y, int64_t left, int64_t right, uint16_t colour);
  void InvertSpan(int64_t y, int64_t left, int64_t right, uint16_t mask);

  // A line from a to b. A pen of width 1 or less sets one pixel per step
  // along the longer axis and leaves out the end point; a wider pen covers
  // every pixel within half its width of the segment (round ends). A line
  // of no length draws nothing.
  void Line(RasterPoint a, RasterPoint b, int64_t penWidth, uint16_t colour);

 private:
  void ThinLine(RasterPoint a, RasterPoint b, uint16_t colour);
  void WideLine(RasterPoint a, RasterPoint b, int64_t penWidth, uint16_t colour);

  platform::Surface& surface_;
  uint16_t* pixels_ = nullptr;
  int pitch_ = 0;  // in pixels
  int width_ = 0;
  int height_ = 0;
};

// The pixel ranges [first, last) of row y whose centres (x + 0.5, y + 0.5)
// lie inside the polygon under the even-odd rule, left to right.
std::vector<std::pair<int64_t, int64_t>> PolygonRowSpans(const std::vector<RasterPoint>& points, int64_t y);

}  // namespace elDraw
