#pragma once
// The keyed rectangle copy behind platform::Blit: source pixels equal to the
// source's key leave the destination unchanged.
#include "platform/surface.h"

namespace platform {

// Copies rect of src to (x, y) of dst, skipping key pixels. The caller has
// checked both rectangles against their surfaces, and the two do not share
// pixels (an overlapping copy goes through a temporary surface).
void CopyKeyedRect(Surface& dst, int x, int y, const Surface& src, const Rect& rect);

}  // namespace platform
