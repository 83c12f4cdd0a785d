// 16-bit memory surfaces: bounded rectangle copies (keyed and unkeyed),
// fills, locking and the lost/restore state.
#include "platform/surface.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/keyed_copy.h"

namespace platform {

namespace {

// The parameters are 64-bit so that a caller's x + w cannot wrap before the test. Right and bottom
// are exclusive: on a surface 640 wide, a right edge of 640 passes and 641 fails.
bool RectInside(int64_t left, int64_t top, int64_t right, int64_t bottom, const Surface& s) {
  return left >= 0 && top >= 0 && left <= right && top <= bottom && right <= s.width &&
         bottom <= s.height;
}

// Does no bounds checks of its own; Blit must have checked both rectangles first.
void CopyRows(Surface& dst, int x, int y, const Surface& src, const Rect& r, bool keyed) {
  const int width = r.Width();
  const int height = r.Height();
  if (!keyed) {
    // memmove keeps a copy inside one surface correct; rows run bottom-up
    // when the destination lies below the source.
    const bool upward = &dst == &src && y > r.top;
    for (int j = 0; j < height; ++j) {
      // Moving three rows from top 0 to y 1 visits rows 2, 1, 0, so each source row is read before
      // it is overwritten.
      const int row = upward ? height - 1 - j : j;
      std::memmove(RowOf(dst, y + row) + x, RowOf(src, r.top + row) + r.left,
                   static_cast<size_t>(width) * sizeof(uint16_t));
    }
    return;
  }
  CopyKeyedRect(dst, x, y, src, r);
}

// One row of a fill, eight pixels per store (the compiler leaves a plain
// fill of 16-bit values unvectorised).
void FillRow(uint16_t* row, int count, uint16_t colour) {
  const PixelVector colours = PixelVector{} + colour;
  int i = 0;
  // A count of 19 takes two stores of eight, then three single pixels. memcpy puts no alignment
  // demand on the row.
  for (; i + 8 <= count; i += 8) std::memcpy(row + i, &colours, sizeof colours);
  for (; i < count; ++i) row[i] = colour;
}

// Edges are exclusive, so rectangles that merely touch do not overlap.
bool Overlaps(int x, int y, const Rect& r) {
  return x < r.right && r.left < x + r.Width() && y < r.bottom && r.top < y + r.Height();
}

}  // namespace

Surface* CreateSurface(int width, int height) {
  // The upper limit also keeps column numbers within the 16-bit entries of the run table.
  if (width < 1 || width > 65535 || height < 1 || height > 65535) return nullptr;
  Surface* surface = new (std::nothrow) Surface;
  if (!surface) return nullptr;
  try {
    // Widened before multiplying, because 65535 x 65535 does not fit in an int.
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
  // Tested after the bounds, so an empty rectangle outside a surface is still refused. The version
  // stays put because no pixel changed.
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
      // Allocated before dst is touched, so a failure leaves the picture whole.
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
  // Makes any run table built from dst's old pixels stale.
  ++dst.version;
  return BlitResult::Ok;
}

BlitResult Fill(Surface& dst, const Rect& rect, uint16_t colour) {
  if (dst.lost) return BlitResult::Lost;
  if (!RectInside(rect.left, rect.top, rect.right, rect.bottom, dst)) return BlitResult::Refused;
  for (int y = rect.top; y < rect.bottom; ++y) {
    FillRow(RowOf(dst, y) + rect.left, rect.Width(), colour);
  }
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
  // Advanced here and again in Unlock: a keyed copy made while the surface is locked may build a
  // table that later writes outdate.
  ++surface.version;
  pitchBytes = surface.pitch;
  return surface.pixels.data();
}

void Unlock(Surface& surface) {
  // A surplus Unlock cannot take the count below zero.
  if (surface.lockCount > 0) --surface.lockCount;
  ++surface.version;
}

bool IsLost(const Surface& surface) { return surface.lost; }

// The colour key, size and lock count survive; only the pixels are cleared.
void Restore(Surface& surface) {
  if (!surface.lost) return;
  std::fill(surface.pixels.begin(), surface.pixels.end(), 0);
  surface.lost = false;
  ++surface.version;
}

// Only sets the flag that Blit, Fill and Lock test; the pixels stay allocated until Restore clears
// them.
void MarkLost(Surface& surface) { surface.lost = true; }

}  // namespace platform
