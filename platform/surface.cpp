// 16-bit memory surfaces: bounded rectangle copies (keyed and unkeyed),
// fills, locking and the lost/restore state.
#include "platform/surface.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace platform {

namespace {

// Eight pixels side by side; the compiler turns operations on it into SSE2
// or AVX2 instructions.
typedef uint16_t PixelVector __attribute__((vector_size(16)));

bool RectInside(int64_t left, int64_t top, int64_t right, int64_t bottom, const Surface& s) {
  return left >= 0 && top >= 0 && left <= right && top <= bottom && right <= s.width &&
         bottom <= s.height;
}

uint16_t* RowOf(Surface& s, int y) { return s.pixels.data() + static_cast<size_t>(y) * s.width; }

const uint16_t* RowOf(const Surface& s, int y) {
  return s.pixels.data() + static_cast<size_t>(y) * s.width;
}

// One row of a keyed copy by blending: source pixels equal to the key
// leave the destination as it was. Sixteen pixels at a time go through a
// compare mask, which keeps the loop free of branches.
__attribute__((target_clones("avx2", "default"))) void BlendKeyedRow(
    uint16_t* __restrict dst, const uint16_t* __restrict src, int count, uint16_t key) {
  const PixelVector keys = PixelVector{} + key;
  int i = 0;
  for (; i + 16 <= count; i += 16) {
    PixelVector s0, s1, d0, d1;
    std::memcpy(&s0, src + i, sizeof s0);
    std::memcpy(&s1, src + i + 8, sizeof s1);
    std::memcpy(&d0, dst + i, sizeof d0);
    std::memcpy(&d1, dst + i + 8, sizeof d1);
    const PixelVector m0 = reinterpret_cast<PixelVector>(s0 == keys);
    const PixelVector m1 = reinterpret_cast<PixelVector>(s1 == keys);
    d0 = (d0 & m0) | (s0 & ~m0);
    d1 = (d1 & m1) | (s1 & ~m1);
    std::memcpy(dst + i, &d0, sizeof d0);
    std::memcpy(dst + i + 8, &d1, sizeof d1);
  }
  for (; i < count; ++i) {
    if (src[i] != key) dst[i] = src[i];
  }
}

// Records the opaque runs of every row. Many short runs copy more slowly
// than the blend, so the table is used only when runs average 32 pixels of
// the surface or more.
void BuildRuns(const Surface& s) {
  s.runVersion = s.version;
  s.runsPay = false;
  try {
    s.runs.clear();
    s.rowRuns.assign(static_cast<size_t>(s.height) + 1, 0);
    for (int y = 0; y < s.height; ++y) {
      s.rowRuns[y] = static_cast<uint32_t>(s.runs.size() / 2);
      const uint16_t* row = RowOf(s, y);
      int x = 0;
      while (x < s.width) {
        while (x < s.width && row[x] == s.key) ++x;
        if (x == s.width) break;
        const int start = x;
        while (x < s.width && row[x] != s.key) ++x;
        s.runs.push_back(static_cast<uint16_t>(start));
        s.runs.push_back(static_cast<uint16_t>(x));
      }
    }
    s.rowRuns[s.height] = static_cast<uint32_t>(s.runs.size() / 2);
  } catch (const std::bad_alloc&) {
    s.runs.clear();
    s.rowRuns.clear();
    return;
  }
  s.runsPay = (s.runs.size() / 2) * 32 <= s.pixels.size();
}

// Whether this keyed copy should go by the run table, building the table
// when these pixels have been copied from often enough to repay the scan.
bool UseRuns(const Surface& src, const Rect& r) {
  if (src.lockCount > 0) return false;  // a writer may still be at work
  if (src.runVersion == src.version) return src.runsPay;
  if (src.countedVersion != src.version) {
    src.countedVersion = src.version;
    src.keyedCopies = 0;
    src.copiedPixels = 0;
  }
  ++src.keyedCopies;
  src.copiedPixels += static_cast<uint64_t>(r.Width()) * static_cast<uint64_t>(r.Height());
  if (src.keyedCopies < 2 || src.copiedPixels < src.pixels.size()) return false;
  BuildRuns(src);
  return src.runsPay;
}

// Copies n pixels between surfaces that do not overlap. Sprite runs are
// short, so the copy is inline: whole 32-, 16-, 8- or 4-byte moves, the last
// one overlapping the one before instead of a tail loop.
inline void CopyRun(uint16_t* __restrict dst, const uint16_t* __restrict src, int n) {
  if (n >= 16) {
    int i = 0;
    for (; i + 16 <= n; i += 16) std::memcpy(dst + i, src + i, 32);
    if (i < n) std::memcpy(dst + n - 16, src + n - 16, 32);
  } else if (n >= 8) {
    std::memcpy(dst, src, 16);
    std::memcpy(dst + n - 8, src + n - 8, 16);
  } else if (n >= 4) {
    std::memcpy(dst, src, 8);
    std::memcpy(dst + n - 4, src + n - 4, 8);
  } else if (n >= 2) {
    std::memcpy(dst, src, 4);
    std::memcpy(dst + n - 2, src + n - 2, 4);
  } else {
    dst[0] = src[0];
  }
}

// Copies the opaque runs of the rectangle's rows that fall inside it.
// Everything the loop reads is held in locals: the compiler cannot know that
// the copies leave the table and the rectangle alone.
__attribute__((target_clones("avx2", "default"))) void CopyRuns(Surface& dst, int x, int y,
                                                                const Surface& src, const Rect& r) {
  const int left = r.left;
  const int right = r.right;
  const int rows = r.Height();
  const uint16_t* const runs = src.runs.data();
  const uint32_t* const rowRuns = src.rowRuns.data() + r.top;
  const uint16_t* srcRow = RowOf(src, r.top);
  uint16_t* dstRow = RowOf(dst, y) + x;
  const size_t srcStride = static_cast<size_t>(src.width);
  const size_t dstStride = static_cast<size_t>(dst.width);
  if (left == 0 && right == src.width) {
    // Whole rows: every run is copied as it is.
    for (int j = 0; j < rows; ++j, srcRow += srcStride, dstRow += dstStride) {
      for (uint32_t k = rowRuns[j]; k < rowRuns[j + 1]; ++k) {
        CopyRun(dstRow + runs[2 * k], srcRow + runs[2 * k], runs[2 * k + 1] - runs[2 * k]);
      }
    }
    return;
  }
  for (int j = 0; j < rows; ++j, srcRow += srcStride, dstRow += dstStride) {
    uint32_t first = rowRuns[j];
    const uint32_t last = rowRuns[j + 1];
    // The first run that ends right of the rectangle's left edge: a binary
    // search on wide sheets, a step or two on single sprites.
    for (uint32_t hi = last; hi - first > 4;) {
      const uint32_t mid = first + (hi - first) / 2;
      if (runs[2 * mid + 1] <= left) {
        first = mid + 1;
      } else {
        hi = mid;
      }
    }
    while (first < last && runs[2 * first + 1] <= left) ++first;
    for (uint32_t k = first; k < last && runs[2 * k] < right; ++k) {
      const int a = std::max<int>(runs[2 * k], left);
      const int b = std::min<int>(runs[2 * k + 1], right);
      CopyRun(dstRow + (a - left), srcRow + a, b - a);
    }
  }
}

void CopyRows(Surface& dst, int x, int y, const Surface& src, const Rect& r, bool keyed) {
  const int width = r.Width();
  const int height = r.Height();
  if (!keyed) {
    // memmove keeps a copy inside one surface correct; rows run bottom-up
    // when the destination lies below the source.
    const bool upward = &dst == &src && y > r.top;
    for (int j = 0; j < height; ++j) {
      const int row = upward ? height - 1 - j : j;
      std::memmove(RowOf(dst, y + row) + x, RowOf(src, r.top + row) + r.left,
                   static_cast<size_t>(width) * sizeof(uint16_t));
    }
    return;
  }
  if (UseRuns(src, r)) {
    CopyRuns(dst, x, y, src, r);
    return;
  }
  for (int j = 0; j < height; ++j) {
    BlendKeyedRow(RowOf(dst, y + j) + x, RowOf(src, r.top + j) + r.left, width, src.key);
  }
}

// One row of a fill, eight pixels per store (the compiler leaves a plain
// fill of 16-bit values unvectorised).
void FillRow(uint16_t* row, int count, uint16_t colour) {
  const PixelVector colours = PixelVector{} + colour;
  int i = 0;
  for (; i + 8 <= count; i += 8) std::memcpy(row + i, &colours, sizeof colours);
  for (; i < count; ++i) row[i] = colour;
}

bool Overlaps(int x, int y, const Rect& r) {
  return x < r.right && r.left < x + r.Width() && y < r.bottom && r.top < y + r.Height();
}

}  // namespace

Surface* CreateSurface(int width, int height) {
  if (width < 1 || width > 65535 || height < 1 || height > 65535) return nullptr;
  Surface* surface = new (std::nothrow) Surface;
  if (!surface) return nullptr;
  try {
    surface->pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  } catch (const std::bad_alloc&) {
    delete surface;
    return nullptr;
  }
  surface->width = width;
  surface->height = height;
  surface->pitch = width * 2;
  return surface;
}

void ReleaseSurface(Surface* surface) { delete surface; }

BlitResult Blit(Surface& dst, int x, int y, const Surface& src, const Rect& srcRect, bool useKey) {
  if (dst.lost || src.lost) return BlitResult::Lost;
  const int64_t w = static_cast<int64_t>(srcRect.right) - srcRect.left;
  const int64_t h = static_cast<int64_t>(srcRect.bottom) - srcRect.top;
  if (!RectInside(srcRect.left, srcRect.top, srcRect.right, srcRect.bottom, src) ||
      !RectInside(x, y, x + w, y + h, dst)) {
    return BlitResult::Refused;
  }
  if (w == 0 || h == 0) return BlitResult::Ok;
  const bool keyed = useKey && src.hasKey;
  if (keyed && &dst == &src && Overlaps(x, y, srcRect)) {
    // A keyed copy onto an overlapping part of its own surface reads the
    // source as it was before the copy.
    Surface copy;
    copy.width = srcRect.Width();
    copy.height = srcRect.Height();
    copy.pitch = copy.width * 2;
    copy.hasKey = true;
    copy.key = src.key;
    try {
      copy.pixels.resize(static_cast<size_t>(copy.width) * copy.height);
    } catch (const std::bad_alloc&) {
      return BlitResult::Refused;
    }
    CopyRows(copy, 0, 0, src, srcRect, false);
    CopyRows(dst, x, y, copy, Rect{0, 0, copy.width, copy.height}, true);
    ++dst.version;
    return BlitResult::Ok;
  }
  CopyRows(dst, x, y, src, srcRect, keyed);
  ++dst.version;
  return BlitResult::Ok;
}

BlitResult Fill(Surface& dst, const Rect& rect, uint16_t colour) {
  if (dst.lost) return BlitResult::Lost;
  if (!RectInside(rect.left, rect.top, rect.right, rect.bottom, dst)) return BlitResult::Refused;
  for (int y = rect.top; y < rect.bottom; ++y) FillRow(RowOf(dst, y) + rect.left, rect.Width(), colour);
  ++dst.version;
  return BlitResult::Ok;
}

void SetSourceKey(Surface& surface, uint16_t key) {
  surface.hasKey = true;
  surface.key = key;
  ++surface.version;
}

void ClearSourceKey(Surface& surface) {
  surface.hasKey = false;
  surface.key = 0;
  ++surface.version;
}

uint16_t* Lock(Surface& surface, int& pitchBytes) {
  if (surface.lost) return nullptr;
  ++surface.lockCount;
  ++surface.version;
  pitchBytes = surface.pitch;
  return surface.pixels.data();
}

void Unlock(Surface& surface) {
  if (surface.lockCount > 0) --surface.lockCount;
  ++surface.version;
}

bool IsLost(const Surface& surface) { return surface.lost; }

void Restore(Surface& surface) {
  if (!surface.lost) return;
  std::fill(surface.pixels.begin(), surface.pixels.end(), 0);
  surface.lost = false;
  ++surface.version;
}

void MarkLost(Surface& surface) { surface.lost = true; }

}  // namespace platform
