// Lines and polygon spans in integer arithmetic on a locked 16-bit surface.
#include "el/draw/shape_raster.h"

#include <algorithm>
#include <cmath>

namespace elDraw {

namespace {

int64_t Abs(int64_t v) { return v < 0 ? -v : v; }

int64_t FloorDiv(int64_t a, int64_t b) {  // b > 0
  const int64_t q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }  // b > 0

// Squared distance test of a doubled-coordinate point r from the doubled
// segment p..q against the doubled radius: |r - segment| <= radius.
bool WithinSegment(RasterPoint r, RasterPoint p, RasterPoint q, int64_t radius) {
  const int64_t dx = q.x - p.x, dy = q.y - p.y;
  const int64_t vx = r.x - p.x, vy = r.y - p.y;
  const int64_t along = vx * dx + vy * dy;
  const int64_t length2 = dx * dx + dy * dy;
  const uint64_t radius2 = static_cast<uint64_t>(radius * radius);
  if (along <= 0) return static_cast<uint64_t>(vx * vx + vy * vy) <= radius2;
  if (along >= length2) {
    const int64_t wx = r.x - q.x, wy = r.y - q.y;
    return static_cast<uint64_t>(wx * wx + wy * wy) <= radius2;
  }
  // The distance to the line is |cross| / |d|: compare cross^2 with
  // radius^2 |d|^2 in 128 bits, where both sides are exact.
  const int64_t cross = vx * dy - vy * dx;
  const uint64_t c = static_cast<uint64_t>(Abs(cross));
  const unsigned __int128 left = static_cast<unsigned __int128>(c) * c;
  const unsigned __int128 right = static_cast<unsigned __int128>(radius2) * static_cast<uint64_t>(length2);
  return left <= right;
}

}  // namespace

bool WithinLimit(RasterPoint p) {
  return p.x >= -kCoordinateLimit && p.x <= kCoordinateLimit && p.y >= -kCoordinateLimit &&
         p.y <= kCoordinateLimit;
}

Raster::Raster(platform::Surface& surface) : surface_(surface) {
  int pitchBytes = 0;
  pixels_ = platform::Lock(surface, pitchBytes);
  pitch_ = pitchBytes / 2;
  width_ = surface.width;
  height_ = surface.height;
}

Raster::~Raster() {
  if (pixels_) platform::Unlock(surface_);
}

void Raster::Plot(int64_t x, int64_t y, uint16_t colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[y * pitch_ + x] = colour;
}

uint16_t Raster::Read(int64_t x, int64_t y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[y * pitch_ + x];
}

void Raster::Span(int64_t y, int64_t left, int64_t right, uint16_t colour) {
  if (y < 0 || y >= height_) return;
  left = std::max<int64_t>(left, 0);
  right = std::min<int64_t>(right, width_);
  if (left >= right) return;
  std::fill(pixels_ + y * pitch_ + left, pixels_ + y * pitch_ + right, colour);
}

void Raster::InvertSpan(int64_t y, int64_t left, int64_t right, uint16_t mask) {
  if (y < 0 || y >= height_) return;
  left = std::max<int64_t>(left, 0);
  right = std::min<int64_t>(right, width_);
  for (int64_t x = left; x < right; ++x) pixels_[y * pitch_ + x] ^= mask;
}

void Raster::Line(RasterPoint a, RasterPoint b, int64_t penWidth, uint16_t colour) {
  if (!WithinLimit(a) || !WithinLimit(b) || (a.x == b.x && a.y == b.y)) return;
  if (penWidth <= 1) {
    ThinLine(a, b, colour);
  } else {
    WideLine(a, b, penWidth, colour);
  }
}

// Step i of n along the longer axis moves the shorter axis by
// round(i * shorter / n), halves rounded away from the start. Only the
// steps whose longer-axis coordinate lies on the surface are visited.
void Raster::ThinLine(RasterPoint a, RasterPoint b, uint16_t colour) {
  const int64_t dx = b.x - a.x, dy = b.y - a.y;
  const bool alongX = Abs(dx) >= Abs(dy);
  const int64_t steps = alongX ? Abs(dx) : Abs(dy);
  const int64_t minor = alongX ? Abs(dy) : Abs(dx);
  const int64_t majorStart = alongX ? a.x : a.y;
  const int64_t minorStart = alongX ? a.y : a.x;
  const int64_t majorSign = (alongX ? dx : dy) < 0 ? -1 : 1;
  const int64_t minorSign = (alongX ? dy : dx) < 0 ? -1 : 1;
  const int64_t extent = alongX ? width_ : height_;
  // major = majorStart + majorSign * i must lie in [0, extent).
  int64_t first = 0, last = steps;  // [first, last)
  if (majorSign > 0) {
    first = std::max(first, -majorStart);
    last = std::min(last, extent - majorStart);
  } else {
    first = std::max(first, majorStart - extent + 1);
    last = std::min(last, majorStart + 1);
  }
  for (int64_t i = first; i < last; ++i) {
    const int64_t offset = (2 * i * minor + steps) / (2 * steps);
    const int64_t major = majorStart + majorSign * i;
    const int64_t other = minorStart + minorSign * offset;
    if (alongX) {
      Plot(major, other, colour);
    } else {
      Plot(other, major, colour);
    }
  }
}

// Works in doubled coordinates so that half a pen width is a whole number.
// Even widths centre the pen between pixels: the pixel (x, y) is the point
// (2x + 1, 2y + 1), an odd width keeps it at (2x, 2y).
void Raster::WideLine(RasterPoint a, RasterPoint b, int64_t penWidth, uint16_t colour) {
  penWidth = std::min<int64_t>(penWidth, 2 * int64_t{65536});
  const int64_t offset = penWidth % 2 == 0 ? 1 : 0;
  const RasterPoint p{2 * a.x, 2 * a.y};
  const RasterPoint q{2 * b.x, 2 * b.y};
  const int64_t reach = penWidth / 2 + 1;  // whole pixels the pen can reach past the segment
  const int64_t top = std::max<int64_t>(std::min(a.y, b.y) - reach, 0);
  const int64_t bottom = std::min<int64_t>(std::max(a.y, b.y) + reach, height_ - 1);
  const double radius = penWidth / 2.0;
  for (int64_t y = top; y <= bottom; ++y) {
    // The columns worth testing: the part of the segment within the pen's
    // reach of this row, widened by that reach.
    const double rowLow = static_cast<double>(y) - radius - 1;
    const double rowHigh = static_cast<double>(y) + radius + 1;
    double from = 0, to = 1;
    const double dy = static_cast<double>(b.y - a.y);
    if (dy == 0) {
      if (static_cast<double>(a.y) < rowLow || static_cast<double>(a.y) > rowHigh) continue;
    } else {
      double t0 = (rowLow - static_cast<double>(a.y)) / dy;
      double t1 = (rowHigh - static_cast<double>(a.y)) / dy;
      if (t0 > t1) std::swap(t0, t1);
      from = std::max(from, t0);
      to = std::min(to, t1);
      if (from > to) continue;
    }
    const double dx = static_cast<double>(b.x - a.x);
    const double xa = static_cast<double>(a.x) + from * dx;
    const double xb = static_cast<double>(a.x) + to * dx;
    const int64_t left = std::max<int64_t>(static_cast<int64_t>(std::floor(std::min(xa, xb))) - reach, 0);
    const int64_t right = std::min<int64_t>(static_cast<int64_t>(std::ceil(std::max(xa, xb))) + reach, width_ - 1);
    for (int64_t x = left; x <= right; ++x) {
      if (WithinSegment(RasterPoint{2 * x + offset, 2 * y + offset}, p, q, penWidth)) Plot(x, y, colour);
    }
  }
}

std::vector<std::pair<int64_t, int64_t>> PolygonRowSpans(const std::vector<RasterPoint>& points, int64_t y) {
  // Each edge the row's centre line crosses gives the first column whose
  // centre lies right of the crossing. That column is found from the
  // crossing (an exact fraction), so the sort needs no fractions.
  std::vector<int64_t> starts;
  const int64_t centre2 = 2 * y + 1;
  const size_t count = points.size();
  for (size_t i = 0; i < count; ++i) {
    RasterPoint lo = points[i];
    RasterPoint hi = points[(i + 1) % count];
    if (lo.y == hi.y) continue;
    if (lo.y > hi.y) std::swap(lo, hi);
    if (centre2 < 2 * lo.y || centre2 > 2 * hi.y) continue;
    // Doubled crossing x = 2 lo.x + (centre2 - 2 lo.y)(hi.x - lo.x) / (hi.y - lo.y).
    const int64_t denominator = hi.y - lo.y;
    const int64_t numerator = 2 * lo.x * denominator + (centre2 - 2 * lo.y) * (hi.x - lo.x);
    // Column x is inside from 2x + 1 >= crossing on.
    starts.push_back(CeilDiv(numerator - denominator, 2 * denominator));
  }
  std::sort(starts.begin(), starts.end());
  std::vector<std::pair<int64_t, int64_t>> spans;
  for (size_t i = 0; i + 1 < starts.size(); i += 2) {
    if (starts[i] < starts[i + 1]) spans.emplace_back(starts[i], starts[i + 1]);
  }
  return spans;
}

}  // namespace elDraw
