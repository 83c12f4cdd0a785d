// Stretched copies: a source rectangle scaled to any size on the back
// buffer, nearest pixel, clipped against ClipRect and the back buffer.
#include "el/draw/effect_frame.h"

namespace elDraw {

namespace {

// Walks the visible destination pixels and looks up a source pixel for each, so enlarging leaves
// no holes. A size of zero or less draws nothing; it does not mirror.
void StretchCopy(int x, int y, int object, int left, int top, int right, int bottom, int width,
                 int height, bool keyed) {
  platform::Surface* source = ObjectSurface(object);
  platform::Surface* back = BackBuffer();
  if (!source || !back || width <= 0 || height <= 0) return;
  if (!RectInside(*source, left, top, right, bottom) || right <= left || bottom <= top) return;
  const int64_t sw = right - left, sh = bottom - top;
  const Bounds clip = ClipBounds(*back);
  // i and j count from the unclipped destination corner, so clipping hides pixels without changing
  // the scale. With x = -10 and a clip starting at 0, i begins at 10.
  const int64_t i0 = std::max<int64_t>(0, clip.left - int64_t{x});
  const int64_t i1 = std::min<int64_t>(width, clip.right - int64_t{x});
  const int64_t j0 = std::max<int64_t>(0, clip.top - int64_t{y});
  const int64_t j1 = std::min<int64_t>(height, clip.bottom - int64_t{y});
  if (i0 >= i1 || j0 >= j1) return;
  LockedPair lock(*source, *back);
  // This copy is skipped after a failed lock, not retried.
  if (!lock.Ok()) {
    RestoreAll();
    return;
  }
  const bool useKey = keyed && source->hasKey;
  const uint16_t key = source->key;
  for (int64_t j = j0; j < j1; ++j) {
    // The centre of each destination pixel picks its source pixel.
    const int64_t v = (2 * j + 1) * sh / (2 * int64_t{height});
    const uint16_t* in = lock.src + static_cast<size_t>(top + v) * lock.srcStride + left;
    uint16_t* out = lock.dst + static_cast<size_t>(y + j) * lock.dstStride;
    for (int64_t i = i0; i < i1; ++i) {
      // Two source pixels stretched to four give indices 0, 0, 1, 1; four shrunk to two give 1 and
      // 3. The index stays below sw because 2i + 1 is less than twice the width.
      const uint16_t p = in[(2 * i + 1) * sw / (2 * int64_t{width})];
      if (!useKey || p != key) out[x + i] = p;
    }
  }
}

}  // namespace

void DrawStretch(int x, int y, int object, int left, int top, int right, int bottom, int width,
                 int height) {
  StretchCopy(x, y, object, left, top, right, bottom, width, height, true);
}

void DrawStretchNoKey(int x, int y, int object, int left, int top, int right, int bottom,
                      int width, int height) {
  // Pixels in the key colour are copied too, even if the source has a key.
  StretchCopy(x, y, object, left, top, right, bottom, width, height, false);
}

}  // namespace elDraw
