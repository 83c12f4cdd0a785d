// Copies that move pixels: the ripple, the edge extension, the
// displacement map and the glow rays.
#include <cmath>

#include "el/draw/effect_frame.h"

namespace elDraw {

namespace {

// The glow's walk through NoiseTable, kept between calls.
int GlowNoisePosition = 0;

int NextGlowNoise() {
  const int value = NoiseTable[GlowNoisePosition];
  GlowNoisePosition = (GlowNoisePosition + 1) % 10000;
  return value;
}

}  // namespace

int DrawRipple(int x, int y, int amplitude, float frequency, int step, float scale, float slant,
               int object, int left, int top, int right, int bottom) {
  if (step < 1) return 1;
  return RunEffectCopy(x, y, object, left, top, right, bottom, [&](const EffectCopy& c) {
    const Bounds clip = ClipBounds(*BackBuffer());
    // The destination walks from the clipped start; positions are tested
    // in floating point before they become pixel numbers.
    const double spanX = static_cast<double>(right) - c.left;
    const double spanY = static_cast<double>(bottom) - c.top;
    uint16_t* back = c.dst;
    for (int64_t r = 0; r < c.height; r += step) {
      const uint16_t* s = c.SrcRow(static_cast<int>(r));
      const double Y = 2.0 * static_cast<double>(r) / spanY - 1.0;
      for (int64_t k = 0; k < c.width; k += step) {
        const double X = 2.0 * static_cast<double>(k) / spanX - 1.0;
        const double R = (std::cos(std::sqrt(X * X + Y * Y) * frequency) * std::exp(Y * Y - X * X) + 1.0) *
                             amplitude / 2.0 + static_cast<double>(r);
        const double px = std::trunc((static_cast<double>(k) + static_cast<double>(r) * slant) * scale);
        const double py = std::trunc(static_cast<double>(scale) * R);
        const double dx = c.x + px, dy = c.y + py;
        if (!(dx >= clip.left && dx < clip.right && dy >= clip.top && dy < clip.bottom)) continue;
        back[static_cast<size_t>(dy) * c.dstStride + static_cast<size_t>(dx)] = s[k];
      }
    }
  });
}

int DrawExtend(int x, int y, int mode, int n, int object, int left, int top, int right,
               int bottom) {
  platform::Surface* source = ObjectSurface(object);
  platform::Surface* back = BackBuffer();
  if (!source || !back || mode < 0 || mode > 3) return 1;
  // Modes 0 and 2 reach to the screen's right or bottom edge.
  int64_t r = right, b = bottom;
  if (mode == 0) r = int64_t{ScreenWidth()} - left;
  if (mode == 2) b = int64_t{ScreenHeight()} - top;
  if (left < 0 || top < 0 || r - left <= 0 || b - top <= 0) return 1;

  // Clipped as every effect copy is: the copied rectangle starts where the
  // clip rectangle does, and its columns and rows count from there.
  const Bounds clip = ClipBounds(*back);
  CopyRect copy{x, y, left, top, r - left, b - top};
  if (!ClipCopy(clip, copy)) return 1;
  const int64_t dx = copy.x, dy = copy.y, u0 = copy.left, v0 = copy.top, w = copy.width, h = copy.height;

  // The edge column (modes 0, 1) or row (2, 3). Modes 0 and 2 show nothing
  // past the copied part, so the edge is kept inside it; modes 1 and 3 may
  // show an edge beyond the clip, kept inside the source rectangle.
  const bool columns = mode <= 1;
  const int64_t limit = mode == 0 ? w : mode == 1 ? r - u0 : mode == 2 ? h : b - v0;
  const int64_t edge = std::clamp<int64_t>(n, 0, limit - 1);
  // What is read must lie in the picture: the rectangle, but in modes 0 and
  // 2 nothing past the edge.
  const int64_t readRight = mode == 0 ? u0 + edge + 1 : r;
  const int64_t readBottom = mode == 2 ? v0 + edge + 1 : b;
  if (readRight > source->width || readBottom > source->height) return 1;

  LockedPair lock(*source, *back);
  if (!lock.Ok()) return 0;
  auto shown = [&](int64_t p) { return mode == 0 || mode == 2 ? std::min(p, edge) : std::max(p, edge); };
  auto sourceAt = [&](int64_t i, int64_t j) {
    const int64_t u = columns ? shown(i) : i;
    const int64_t v = columns ? j : shown(j);
    return lock.src[static_cast<size_t>(v0 + v) * lock.srcStride + static_cast<size_t>(u0 + u)];
  };
  auto row = [&](int64_t screenY) { return lock.dst + static_cast<size_t>(screenY) * lock.dstStride; };
  for (int64_t j = 0; j < h; ++j) {
    uint16_t* line = row(dy + j);
    for (int64_t i = 0; i < w; ++i) {
      const uint16_t p = sourceAt(i, j);
      if (p != 0) line[dx + i] = p;
    }
  }
  // The margin between the clip's left or top edge and the picture shows
  // the edge column or row, pixels of 0 included.
  if (mode == 1) {
    for (int64_t j = 0; j < h; ++j) {
      uint16_t* line = row(dy + j);
      const uint16_t p = sourceAt(edge, j);
      for (int64_t sx = clip.left; sx < dx; ++sx) line[sx] = p;
    }
  }
  if (mode == 3) {
    for (int64_t sy = clip.top; sy < dy; ++sy) {
      uint16_t* line = row(sy);
      for (int64_t i = 0; i < w; ++i) line[dx + i] = sourceAt(i, edge);
    }
  }
  return 1;
}

int DrawDisplace(int x, int y, float strength, int mapObject, int left, int top, int right,
                 int bottom) {
  const int less = static_cast<int>(31.0f - 31.0f * ClampUnit(strength));
  return RunEffectCopy(x, y, mapObject, left, top, right, bottom, [&](const EffectCopy& c) {
    // Rows top to bottom: the rows below a pixel are still as drawn.
    for (int j = 0; j < c.height; ++j) {
      const uint16_t* m = c.SrcRow(j);
      uint16_t* d = c.DstRow(j);
      for (int i = 0; i < c.width; ++i) {
        if (m[i] == 0) continue;
        int offset = SplitTable[m[i]][0] - less;
        if (offset < 1 || j + offset >= c.height) offset = 0;
        d[i] = d[static_cast<size_t>(offset) * c.dstStride + i];
      }
    }
  });
}

int DrawGlow(int x, int y, int redShift, int greenShift, int blueShift, int directions, int copy,
             int object, int left, int top, int right, int bottom) {
  struct Ray {
    int bit, dx, dy, stepX, stepY;  // place in step k: (cx + dx + k stepX, cy + dy + k stepY)
  };
  static constexpr Ray kRays[] = {
      {0x40, 0, -1, 0, -1}, {0x20, 0, -1, -1, -1}, {0x80, 0, -1, 1, -1}, {0x02, 0, 1, 0, 1},
      {0x01, 0, 1, -1, 1},  {0x04, 0, 1, 1, 1},    {0x08, 0, 0, -1, 0},  {0x10, 0, 0, 1, 0},
  };
  const int shifts[3] = {std::clamp(redShift, 0, 31), std::clamp(greenShift, 0, 31),
                         std::clamp(blueShift, 0, 31)};
  return RunEffectCopy(x, y, object, left, top, right, bottom, [&](const EffectCopy& c) {
    const Bounds clip = ClipBounds(*BackBuffer());
    for (int j = 0; j < c.height; ++j) {
      const uint16_t* s = c.SrcRow(j);
      for (int i = 0; i < c.width; ++i) {
        if (s[i] == 0) continue;
        const int64_t cx = int64_t{c.x} + i, cy = int64_t{c.y} + j;
        if (copy) c.dst[static_cast<size_t>(cy) * c.dstStride + cx] = s[i];
        const uint8_t* sc = SplitTable[s[i]];
        int value[3];
        for (int k = 0; k < 3; ++k) value[k] = std::max((sc[k] >> shifts[k]) - NextGlowNoise(), 0);
        for (int k = 0; k <= 30; ++k) {
          for (int& v : value) v = std::max(v - 1, 0);
          if (value[0] == 0 && value[1] == 0 && value[2] == 0) break;
          for (const Ray& ray : kRays) {
            if (!(directions & ray.bit)) continue;
            const int64_t px = cx + ray.dx + k * ray.stepX, py = cy + ray.dy + k * ray.stepY;
            if (!clip.Contains(px, py)) continue;
            uint16_t& d = c.dst[static_cast<size_t>(py) * c.dstStride + px];
            const uint8_t* dc = SplitTable[d];
            d = Join5(std::min(dc[0] + value[0], 31), std::min(dc[1] + value[1], 31),
                      std::min(dc[2] + value[2], 31));
          }
        }
      }
    }
  });
}

}  // namespace elDraw
