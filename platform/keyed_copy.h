#pragma once
// The keyed rectangle copy behind platform::Blit (source pixels equal to the
// source's key leave the destination unchanged), and the row access and
// pixel vector the surface operations share.
#include <cstddef>
#include <cstdint>

#include "platform/surface.h"

namespace platform {

// Eight pixels side by side; the compiler turns operations on it into SSE2
// or AVX2 instructions.
typedef uint16_t PixelVector __attribute__((vector_size(16)));

// The first pixel of row y (rows are exactly width pixels).
inline const uint16_t* RowOf(const Surface& s, int y) {
  return s.pixels.data() + static_cast<size_t>(y) * s.width;
}
inline uint16_t* RowOf(Surface& s, int y) { return s.pixels.data() + static_cast<size_t>(y) * s.width; }

// Copies rect of src to (x, y) of dst, skipping key pixels. The caller has
// checked both rectangles against their surfaces, and the two do not share
// pixels (an overlapping copy goes through a temporary surface).
void CopyKeyedRect(Surface& dst, int x, int y, const Surface& src, const Rect& rect);

}  // namespace platform
