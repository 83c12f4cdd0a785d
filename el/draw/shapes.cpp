// Shapes and single pixels on the back buffer: pixel read and write, lines,
// rectangles, polygons hollow or hatched, Bezier curves and rectangle
// inversion, each clipped to the back buffer.
#include <algorithm>
#include <cmath>
#include <vector>

#include "el/draw/draw_layer.h"
#include "el/draw/shape_raster.h"
#include "platform/pixels.h"

namespace elDraw {

namespace {

// Any other fill mode hatches the interior; the outline is drawn in every mode.
constexpr int kHollow = 0;
// Leaves the pixels between the hatch lines as they were, where other hatched modes paint them in
// the background colour.
constexpr int kTransparentHatch = 2;
// Line pieces per cubic at most; a curve is cut into pieces about two
// pixels long.
constexpr int64_t kMaxCurvePieces = 1024;

// A COLORREF (0x00BBGGRR) in the back buffer's layout.
uint16_t ScreenColour(uint32_t colour) {
  // The lowest byte is red, so 0x00FF8000 gives red 0, green 128, blue 255; the casts drop the
  // higher bits.
  return platform::PackRgb(static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 8),
                           static_cast<uint8_t>(colour >> 16));
}

RasterPoint ToRaster(const elPoint& p) { return RasterPoint{p.x, p.y}; }

// Runs a drawing step on the locked back buffer; 1 when it ran, 0 when the
// layer is not set up or the back buffer cannot be locked.
template <class Draw>
int OnBackBuffer(Draw draw) {
  // The lock lasts as long as the Raster, whose destructor unlocks on return. A result of 1 means
  // only that the step ran: a step that rejects its points or falls off the surface still gives 1.
  platform::Surface* back = BackBuffer();
  if (!back) return 0;
  Raster raster(*back);
  if (!raster.usable()) return 0;
  draw(raster);
  return 1;
}

// The diagonal cross of an 8 x 8 hatch, laid from the surface's origin.
bool OnHatch(int64_t x, int64_t y) {
  // Column 2 of row 5 is on the cross because 2 == 7 - 5. Counting from the surface rather than
  // the shape lets the hatches of adjoining polygons line up.
  const int64_t column = x & 7, row = y & 7;
  return column == row || column == 7 - row;
}

void Polyline(Raster& raster, const std::vector<RasterPoint>& points, bool closed, int penWidth,
              uint16_t colour) {
  // A thin line leaves out its end point, so each corner is set by the piece that starts there. An
  // open path therefore ends one pixel short with a thin pen, while the closing line fills that
  // corner.
  for (size_t i = 0; i + 1 < points.size(); ++i) raster.Line(points[i], points[i + 1], penWidth, colour);
  if (closed && points.size() > 1) raster.Line(points.back(), points.front(), penWidth, colour);
}

// One cubic from p0 to p3 cut into straight pieces, appended after p0.
void FlattenCubic(const RasterPoint p[4], std::vector<RasterPoint>& out) {
  // The length of the control polygon is never less than that of the curve, so half of it gives
  // enough pieces: 100 pixels make 50, a curve of no length makes 1, and 5000 pixels stop at 1024.
  double control = 0;
  for (int i = 0; i < 3; ++i) {
    control += std::hypot(static_cast<double>(p[i + 1].x - p[i].x), static_cast<double>(p[i + 1].y - p[i].y));
  }
  const int64_t pieces = std::clamp<int64_t>(static_cast<int64_t>(control / 2), 1, kMaxCurvePieces);
  for (int64_t k = 1; k <= pieces; ++k) {
    const double t = static_cast<double>(k) / static_cast<double>(pieces);
    const double s = 1 - t;
    const double a = s * s * s, b = 3 * s * s * t, c = 3 * s * t * t, d = t * t * t;
    const double x = a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x;
    const double y = a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y;
    // The last piece takes p[3] itself, so rounding cannot open a gap before the next cubic. The
    // others round with floor, which treats negative coordinates like positive ones where a plain
    // cast would pull them towards zero.
    out.push_back(k == pieces ? p[3]
                              : RasterPoint{static_cast<int64_t>(std::floor(x + 0.5)),
                                            static_cast<int64_t>(std::floor(y + 0.5))});
  }
}

// One point beyond the limit rejects the whole shape, since the span arithmetic is exact only
// within it.
bool PointsUsable(const elPoint* points, int count, int least) {
  if (!points || count < least) return false;
  return std::all_of(points, points + count, [](const elPoint& p) { return WithinLimit(ToRaster(p)); });
}

}  // namespace

int GetPixelRGB(int x, int y, int& red, int& green, int& blue) {
  // Cleared first, so a failed lock or a position outside the buffer leaves black; outside, the
  // result is still 1.
  red = green = blue = 0;
  return OnBackBuffer([&](Raster& raster) {
    if (x < 0 || y < 0 || x >= raster.width() || y >= raster.height()) return;
    uint8_t r = 0, g = 0, b = 0;
    platform::UnpackRgb(raster.Read(x, y), r, g, b);
    red = r;
    green = g;
    blue = b;
  });
}

int SetPixelRGB(int x, int y, uint32_t colour) {
  return OnBackBuffer([&](Raster& raster) { raster.Plot(x, y, ScreenColour(colour)); });
}

int Line(int x1, int y1, int x2, int y2, uint32_t colour, int penWidth) {
  return OnBackBuffer([&](Raster& raster) {
    raster.Line(RasterPoint{x1, y1}, RasterPoint{x2, y2}, penWidth, ScreenColour(colour));
  });
}

int Rectangle(int left, int top, int right, int bottom, uint32_t fillColour, uint32_t penColour, int penWidth) {
  return OnBackBuffer([&](Raster& raster) {
    // The corners may come in any order; the right and bottom edges are exclusive. An empty
    // rectangle gets no outline either.
    int64_t l = std::min(left, right), r = std::max(left, right);
    int64_t t = std::min(top, bottom), b = std::max(top, bottom);
    if (l == r || t == b) return;
    const uint16_t fill = ScreenColour(fillColour);
    for (int64_t y = std::max<int64_t>(t, 0); y < std::min<int64_t>(b, raster.height()); ++y) {
      raster.Span(y, l, r, fill);
    }
    // The outline is centred on the rectangle's outermost pixels, as a line
    // of the same pen along them would be.
    const int64_t pen = std::max(penWidth, 1);
    // With l = 10, r = 20 and a pen of 3, the outline covers columns 9 to 11 and 18 to 20, centred
    // on 10 and 19. An even pen puts its extra pixel on the left and top.
    const int64_t outerLeft = l - pen / 2, outerRight = r + (pen - 1) / 2;
    const int64_t outerTop = t - pen / 2, outerBottom = b + (pen - 1) / 2;
    const int64_t innerLeft = outerLeft + pen, innerRight = outerRight - pen;
    const int64_t innerTop = outerTop + pen, innerBottom = outerBottom - pen;
    const uint16_t outline = ScreenColour(penColour);
    for (int64_t y = std::max<int64_t>(outerTop, 0); y < std::min<int64_t>(outerBottom, raster.height()); ++y) {
      // Border rows, and every row once the pen is so wide that the two sides meet, are one full
      // span.
      if (y < innerTop || y >= innerBottom || innerLeft >= innerRight) {
        raster.Span(y, outerLeft, outerRight, outline);
      } else {
        raster.Span(y, outerLeft, innerLeft, outline);
        raster.Span(y, innerRight, outerRight, outline);
      }
    }
  });
}

int Polygon(const elPoint* points, int count, uint32_t colour, uint32_t background, int penWidth, int fillMode) {
  return OnBackBuffer([&](Raster& raster) {
    // Two points enclose nothing but still get their outline.
    if (!PointsUsable(points, count, 2)) return;
    std::vector<RasterPoint> corners;
    for (int i = 0; i < count; ++i) corners.push_back(ToRaster(points[i]));
    const uint16_t pen = ScreenColour(colour);
    if (fillMode != kHollow) {
      const uint16_t paper = ScreenColour(background);
      const bool paintBackground = fillMode != kTransparentHatch;
      const auto [low, high] = std::minmax_element(
          corners.begin(), corners.end(), [](const RasterPoint& a, const RasterPoint& b) { return a.y < b.y; });
      // Rows are clipped before the spans are computed, as corners may lie far outside the
      // surface.
      const int64_t top = std::max<int64_t>(low->y, 0);
      const int64_t bottom = std::min<int64_t>(high->y + 1, raster.height());
      for (int64_t y = top; y < bottom; ++y) {
        for (const auto& [first, last] : PolygonRowSpans(corners, y)) {
          const int64_t from = std::max<int64_t>(first, 0);
          const int64_t to = std::min<int64_t>(last, raster.width());
          for (int64_t x = from; x < to; ++x) {
            if (OnHatch(x, y)) {
              raster.Plot(x, y, pen);
            } else if (paintBackground) {
              raster.Plot(x, y, paper);
            }
          }
        }
      }
    }
    // Drawn after the hatch so that the pen covers its edges.
    Polyline(raster, corners, true, penWidth, pen);
  });
}

int Bezier(const elPoint* points, int count, uint32_t colour, int penWidth) {
  return OnBackBuffer([&](Raster& raster) {
    // Cubics share their joints, so only 4, 7, 10 and so on points form a path; other counts draw
    // nothing.
    if (!PointsUsable(points, count, 4) || (count - 1) % 3 != 0) return;
    // FlattenCubic appends only what follows p[0], so the path needs its first point here.
    std::vector<RasterPoint> path{ToRaster(points[0])};
    for (int i = 0; i + 3 < count; i += 3) {
      const RasterPoint cubic[4] = {ToRaster(points[i]), ToRaster(points[i + 1]), ToRaster(points[i + 2]),
                                    ToRaster(points[i + 3])};
      FlattenCubic(cubic, path);
    }
    Polyline(raster, path, false, penWidth, ScreenColour(colour));
  });
}

int InvertRect(int left, int top, int right, int bottom) {
  return OnBackBuffer([&](Raster& raster) {
    // Exclusive or with the same mask undoes itself: inverting the same rectangle twice restores
    // it.
    const uint16_t mask = static_cast<uint16_t>(PixelFormat.fullMask);
    for (int64_t y = std::max(top, 0); y < std::min(bottom, raster.height()); ++y) {
      raster.InvertSpan(y, left, right, mask);
    }
  });
}

}  // namespace elDraw
