/*
 * Turns geometric shapes into pixels of a Mask and a finished mask into shaded pixels of a Sprite.
 * The Add functions scan the whole pixels around a shape, test the point at x + 0.5, y + 0.5 and
 * only set pixels, so repeated calls on one mask build a union. The bevel functions look for mask
 * edges near each set pixel, so a silhouette made of several shapes has to be complete before it
 * is painted.
 */
#include "sprite_shapes.h"

#include <algorithm>
#include <cmath>

#include "figure_math.h"

namespace art {

void AddEllipse(Mask& m, double cx, double cy, double rx, double ry) {
  // A zero or negative radius adds nothing, which also keeps the divisions below valid.
  if (rx <= 0 || ry <= 0) return;
  int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
  int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // Offsets are scaled to a unit circle. With centre (1, 1) and both radii 1, pixels 0 and 1
      // lie 0.5 away on each axis and give 0.25 + 0.25, so a 2 x 2 block is set.
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) m.Set(x, y);
    }
}

void AddCircle(Mask& m, double cx, double cy, double r) { AddEllipse(m, cx, cy, r, r); }

// Both edges are inclusive: x from 0.5 to 2.5 covers pixels 0, 1 and 2.
void AddRect(Mask& m, double x0, double y0, double x1, double y1) {
  for (int y = static_cast<int>(std::floor(y0)); y <= static_cast<int>(std::ceil(y1)); ++y)
    for (int x = static_cast<int>(std::floor(x0)); x <= static_cast<int>(std::ceil(x1)); ++x)
      if (x + 0.5 >= x0 && x + 0.5 <= x1 && y + 0.5 >= y0 && y + 0.5 <= y1) m.Set(x, y);
}

// Even-odd scanline fill: the outline closes itself from last point to first, and areas it covers
// twice stay empty.
void AddPolygon(Mask& m, const std::vector<Pt>& points) {
  if (points.size() < 3) return;
  double top = points[0].y, bottom = points[0].y;
  for (const Pt& p : points) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  for (int y = static_cast<int>(std::floor(top)); y <= static_cast<int>(std::ceil(bottom)); ++y) {
    double sy = y + 0.5;
    std::vector<double> xs;
    for (size_t i = 0; i < points.size(); ++i) {
      Pt a = points[i], b = points[(i + 1) % points.size()];
      // The half-open test counts a vertex shared by two edges once and skips horizontal edges, so
      // crossings come in pairs and b.y - a.y is never zero.
      if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
        xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
      for (int x = static_cast<int>(std::floor(xs[i])); x <= static_cast<int>(std::ceil(xs[i + 1])); ++x)
        if (x + 0.5 >= xs[i] && x + 0.5 < xs[i + 1]) m.Set(x, y);
  }
}

void AddLine(Mask& m, Pt a, Pt b, double width) {
  double r = width / 2;
  int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - r));
  int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + r));
  int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - r));
  int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + r));
  double vx = b.x - a.x, vy = b.y - a.y, len2 = vx * vx + vy * vy;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      double px = x + 0.5 - a.x, py = y + 0.5 - a.y;
      // Clamping the projection onto the segment gives the round ends. When a equals b, t stays 0
      // and the stroke is a disc.
      double t = len2 > 0 ? std::clamp((px * vx + py * vy) / len2, 0.0, 1.0) : 0.0;
      double dx = px - t * vx, dy = py - t * vy;
      if (dx * dx + dy * dy <= r * r) m.Set(x, y);
    }
}

void AddArc(Mask& m, double cx, double cy, double r0, double r1, double a0, double a1,
            double taper) {
  if (a1 < a0) std::swap(a0, a1);
  double span = a1 - a0;
  double mid = (r0 + r1) / 2, half = (r1 - r0) / 2;
  int x0 = static_cast<int>(std::floor(cx - r1)), x1 = static_cast<int>(std::ceil(cx + r1));
  int y0 = static_cast<int>(std::floor(cy - r1)), y1 = static_cast<int>(std::ceil(cy + r1));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      // atan2 gives -pi to pi, so the angle is moved by full turns to start from a0. With a0 = 3
      // and a1 = 4, a pixel at -3 becomes about 3.28 and is kept.
      double ang = std::atan2(dy, dx);
      while (ang < a0) ang += 2 * kPi;
      while (ang > a0 + 2 * kPi) ang -= 2 * kPi;
      if (ang > a1) continue;
      double t = span > 0 ? (ang - a0) / span : 0.5;
      // The sine is 0 at both ends and 1 halfway, so the band narrows evenly toward its middle
      // radius.
      double f = taper + (1 - taper) * std::sin(kPi * t);
      double d = std::sqrt(dx * dx + dy * dy);
      if (std::fabs(d - mid) <= half * f) m.Set(x, y);
    }
}

void AddHeart(Mask& m, double cx, double top, double width, double height) {
  int x0 = static_cast<int>(std::floor(cx - width / 2)), x1 = static_cast<int>(std::ceil(cx + width / 2));
  int y0 = static_cast<int>(std::floor(top)), y1 = static_cast<int>(std::ceil(top + height));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // The scaling fits the curve (x² + y² - 1)³ = x²y³ into the box: nx reaches 1.139 at the
      // sides, ny runs from 1.236 at the top to -1 at the point.
      double nx = (x + 0.5 - cx) / (width / 2) * 1.139;
      double ny = 1.236 - (y + 0.5 - top) / height * 2.236;
      double a = nx * nx + ny * ny - 1;
      if (a * a * a - nx * nx * ny * ny * ny <= 0) m.Set(x, y);
    }
}

void PaintBevelFrom(Sprite& s, const Mask& m, const Tone& tone, int depth, int lx, int ly) {
  for (int y = 0; y < m.Height(); ++y)
    for (int x = 0; x < m.Width(); ++x) {
      if (!m.Get(x, y)) continue;
      bool lit = false, shaded = false;
      for (int d = 1; d <= depth; ++d) {
        // A missing neighbour toward the light within depth steps makes the pixel light, one on
        // the far side makes it shade. Light wins when both apply, as on a stroke one pixel thick.
        if (!m.Get(x + lx * d, y + ly * d)) lit = true;
        if (!m.Get(x - lx * d, y - ly * d)) shaded = true;
      }
      s.Set(x, y, lit ? tone.light : shaded ? tone.shade : tone.base);
    }
}

void PaintBevel(Sprite& s, const Mask& m, const Tone& tone, int depth) {
  PaintBevelFrom(s, m, tone, depth, -1, -1);
}

}  // namespace art
