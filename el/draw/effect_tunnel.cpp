// The tunnel view: a table of texture coordinates computed once from the
// angle and depth of every point as seen from a centre, and a copy of the
// texture through it that can slide along both coordinates.
#include <cmath>
#include <numbers>
#include <vector>

#include "el/draw/effect_frame.h"

namespace elDraw {

namespace {

constexpr int kLargestTable = 4096;

struct TunnelTable {
  int textureWidth = 0, textureHeight = 0;
  int width = 0, height = 0;
  std::vector<uint16_t> u, v;  // width x height each, rows top to bottom
};
TunnelTable Tunnel;

// How far a point (dx, dy) from the centre is, by the distance kind:
// 0 straight, 1 and 3 the smaller axis distance, 2 the mean of both, 4 the
// horizontal, 5 the vertical, 6 the centre column's own distance from the
// table's left edge. Never below 1, so the depth can divide by it.
double Distance(int kind, double dx, double dy, double centreX) {
  const double ax = std::fabs(dx), ay = std::fabs(dy);
  double d = 0.0;
  switch (kind) {
    case 1: case 3: d = std::min(ax, ay); break;
    case 2: d = (ax + ay) / 2.0; break;
    case 4: d = ax; break;
    case 5: d = ay; break;
    case 6: d = std::fabs(centreX); break;
    default: d = std::sqrt(dx * dx + dy * dy); break;
  }
  return std::max(d, 1.0);
}

// What the view factor is divided by, by the depth kind: 0 the distance
// itself, 1 the vertical distance, 2 the horizontal, 3 and 5 the smaller
// axis distance, 4 the mean of both. Never below 1.
double DepthDivisor(int kind, double dx, double dy, double distance) {
  const double ax = std::fabs(dx), ay = std::fabs(dy);
  double d = distance;
  switch (kind) {
    case 1: d = ay; break;
    case 2: d = ax; break;
    case 3: case 5: d = std::min(ax, ay); break;
    case 4: d = (ax + ay) / 2.0; break;
    default: break;
  }
  return std::max(d, 1.0);
}

// A coordinate brought into 0..size - 1 (not a number, or far out: 0).
uint16_t WrapCoordinate(double value, int size) {
  if (!(std::fabs(value) < 1e15)) return 0;
  return static_cast<uint16_t>(Wrap(static_cast<int64_t>(value), size));
}

}  // namespace

int MakeTunnel(int textureWidth, int textureHeight, int tableWidth, int tableHeight, int centreX,
               int centreY, int view, int movement, int distanceKind, int depthKind) {
  Tunnel = TunnelTable{};
  auto fits = [](int v) { return v >= 1 && v <= kLargestTable; };
  if (!fits(textureWidth) || !fits(textureHeight) || !fits(tableWidth) || !fits(tableHeight)) return 0;
  if (centreX == -1) centreX = tableWidth / 2;
  if (centreY == -1) centreY = tableHeight / 2;
  if (view == -1) view = 8;
  view = std::max(view, 2);
  const double viewFactor = 1.0 / std::tan(std::numbers::pi / (2.0 * view)) * textureHeight;

  Tunnel.textureWidth = textureWidth;
  Tunnel.textureHeight = textureHeight;
  Tunnel.width = tableWidth;
  Tunnel.height = tableHeight;
  const size_t count = static_cast<size_t>(tableWidth) * tableHeight;
  Tunnel.u.resize(count);
  Tunnel.v.resize(count);
  for (int j = 0; j < tableHeight; ++j) {
    // The movement modes move the centre one pixel per row: 1 up, 2 and 4
    // right, 3 left.
    double cx = centreX, cy = centreY;
    if (movement == 1) cy -= j;
    if (movement == 2 || movement == 4) cx += j;
    if (movement == 3) cx -= j;
    for (int i = 0; i < tableWidth; ++i) {
      const double dx = i - cx, dy = j - cy;
      const double angle = std::atan2(dy, dx) / (2.0 * std::numbers::pi) * textureWidth;
      const double distance = Distance(distanceKind, dx, dy, cx);
      const double depth = viewFactor / DepthDivisor(depthKind, dx, dy, distance);
      const size_t at = static_cast<size_t>(j) * tableWidth + i;
      Tunnel.u[at] = WrapCoordinate(angle, textureWidth);
      Tunnel.v[at] = WrapCoordinate(depth, textureHeight);
    }
  }
  return 1;
}

int DrawTunnel(int x, int y, int uOffset, int vOffset, int textureObject) {
  platform::Surface* texture = ObjectSurface(textureObject);
  platform::Surface* back = BackBuffer();
  if (!texture || !back || Tunnel.width == 0) return 1;
  const int64_t i0 = std::max<int64_t>(0, -int64_t{x});
  const int64_t i1 = std::min<int64_t>(Tunnel.width, int64_t{back->width} - x);
  const int64_t j0 = std::max<int64_t>(0, -int64_t{y});
  const int64_t j1 = std::min<int64_t>(Tunnel.height, int64_t{back->height} - y);
  if (i0 >= i1 || j0 >= j1) return 1;
  LockedPair lock(*texture, *back);
  if (!lock.Ok()) return 0;
  const int64_t tw = Tunnel.textureWidth, th = Tunnel.textureHeight;
  const int64_t du = Wrap(uOffset, tw), dv = Wrap(vOffset, th);
  for (int64_t j = j0; j < j1; ++j) {
    uint16_t* line = lock.dst + static_cast<size_t>(y + j) * lock.dstStride;
    const size_t at = static_cast<size_t>(j) * Tunnel.width;
    for (int64_t i = i0; i < i1; ++i) {
      const int64_t u = (Tunnel.u[at + i] + du) % tw;
      const int64_t v = (Tunnel.v[at + i] + dv) % th;
      // A texture smaller than the table was made for leaves its gaps.
      if (u >= texture->width || v >= texture->height) continue;
      line[x + i] = lock.src[static_cast<size_t>(v) * lock.srcStride + u];
    }
  }
  return 1;
}

}  // namespace elDraw
