// Filters that coarsen a part of the back buffer: the circular mosaic and
// the 2x and 4x pixel zooms through the Buffer sprite (object 0).
#include <cmath>

#include "el/draw/effect_frame.h"

namespace elDraw {

namespace {

// Both filters work on pixels already in the back buffer, addressed through a stride counted in
// 16-bit pixels. The zooms read a region of it, write each pixel as a block into the Buffer
// sprite, then copy the sprite back over the region's origin, so the sprite's former contents are
// overwritten. The mosaic needs no second surface and rewrites its cells in place under one lock.
constexpr int kBufferSprite = 0;

int ZoomBy(int factor, int x, int y, int w, int h, int sparse) {
  platform::Surface* buffer = ObjectSurface(kBufferSprite);
  platform::Surface* back = BackBuffer();
  if (!buffer || !back || w <= 0 || h <= 0) return 1;
  // Region pixels whose block fits the Buffer sprite; the copy back takes
  // no more than the sprite holds.
  const int64_t cw = std::min<int64_t>(w, buffer->width / factor);
  // With a 640-pixel-wide sprite and factor 4, a region 200 wide is cut to 160 columns, which fill
  // all 640.
  const int64_t ch = std::min<int64_t>(h, buffer->height / factor);
  if (cw <= 0 || ch <= 0) return 1;
  {
    // The inner scope ends the pair's lifetime before DrawNoKey copies between the same two
    // surfaces.
    LockedPair lock(*back, *buffer);
    if (!lock.Ok()) return 0;
    for (int64_t j = 0; j < ch; ++j) {
      const int64_t sy = int64_t{y} + j;
      if (sy < 0 || sy >= back->height) continue;  // outside the back buffer: the block keeps its pixels
      for (int64_t i = 0; i < cw; ++i) {
        const int64_t sx = int64_t{x} + i;
        if (sx < 0 || sx >= back->width) continue;
        const uint16_t p = lock.src[static_cast<size_t>(sy) * lock.srcStride + sx];
        for (int b = 0; b < factor; ++b) {
          uint16_t* out = lock.dst + static_cast<size_t>(j * factor + b) * lock.dstStride + i * factor;
          if (sparse) {
            // The block's other pixels keep what the sprite held before, and the unkeyed copy back
            // shows them too.
            if (b == 0) out[0] = p;
          } else {
            for (int a = 0; a < factor; ++a) out[a] = p;
          }
        }
      }
    }
  }
  DrawNoKey(x, y, kBufferSprite, 0, 0, static_cast<int>(cw * factor), static_cast<int>(ch * factor));
  return 1;
}

}  // namespace

int Mosaic(int centreX, int centreY, int radius, int size) {
  platform::Surface* back = BackBuffer();
  if (!back || radius < 1 || size < 1) return 1;
  const int64_t cx = centreX, cy = centreY, r = radius;
  // The cell grid starts at the clamped corner: with centre 10 and radius 20 the first cell begins
  // at 0, not -10.
  const int64_t left = std::max<int64_t>(cx - r, 0), top = std::max<int64_t>(cy - r, 0);
  const int64_t right = std::min<int64_t>(cx + r + 1, back->width);
  const int64_t bottom = std::min<int64_t>(cy + r + 1, back->height);
  if (left >= right || top >= bottom) return 1;
  int pitch = 0;
  uint16_t* pixels = platform::Lock(*back, pitch);
  if (!pixels) return 0;
  const size_t stride = static_cast<size_t>(pitch / 2);
  auto inside = [&](int64_t px, int64_t py) {
    const double dx = static_cast<double>(px - cx), dy = static_cast<double>(py - cy);
    // Truncation leaves the edge out: at radius 5 a distance of 4.9 counts as inside, 5.0 does
    // not.
    return static_cast<int64_t>(std::sqrt(dx * dx + dy * dy)) < r;
  };
  for (int64_t y0 = top; y0 < bottom; y0 += size) {
    const int64_t y1 = std::min<int64_t>(y0 + size, bottom);
    for (int64_t x0 = left; x0 < right; x0 += size) {
      const int64_t x1 = std::min<int64_t>(x0 + size, right);
      // Read before the cell is written; this corner supplies the colour even when it lies outside
      // the circle itself.
      const uint16_t colour = pixels[static_cast<size_t>(y0) * stride + x0];
      for (int64_t py = y0; py < y1; ++py) {
        for (int64_t px = x0; px < x1; ++px) {
          if (inside(px, py)) pixels[static_cast<size_t>(py) * stride + px] = colour;
        }
      }
    }
  }
  platform::Unlock(*back);
  return 1;
}

int Zoom2(int x, int y, int w, int h, int sparse) { return ZoomBy(2, x, y, w, h, sparse); }

int Zoom4(int x, int y, int w, int h, int sparse) { return ZoomBy(4, x, y, w, h, sparse); }

}  // namespace elDraw
