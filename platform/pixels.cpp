// The two 16-bit layouts and the 8-bit channel reduction shared by bitmap
// loading and the colour-key match.
#include "platform/pixels.h"

namespace platform {

namespace {

// Pixels carry no record of their layout, so a value packed before this changes is misread by
// UnpackRgb afterwards.
PixelLayout currentLayout = PixelLayout::Rgb565;
int desktopDepth = 16;

}  // namespace

void SetPixelLayout(PixelLayout layout) { currentLayout = layout; }

PixelLayout GetPixelLayout() { return currentLayout; }

ChannelMasks GetChannelMasks() {
  // These masks must agree with the shifts in PackRgb and UnpackRgb.
  if (currentLayout == PixelLayout::Rgb555) return {0x7C00, 0x03E0, 0x001F};
  return {0xF800, 0x07E0, 0x001F};
}

uint16_t PackRgb(uint8_t r, uint8_t g, uint8_t b) {
  if (currentLayout == PixelLayout::Rgb555) {
    return static_cast<uint16_t>(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
  }
  // Green keeps six bits here, so (255, 128, 8) gives 31, 32 and 1, packed as 0xFC01.
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

void UnpackRgb(uint16_t pixel, uint8_t& r, uint8_t& g, uint8_t& b) {
  if (currentLayout == PixelLayout::Rgb555) {
    r = static_cast<uint8_t>(((pixel >> 10) & 0x1F) << 3);
    g = static_cast<uint8_t>(((pixel >> 5) & 0x1F) << 3);
  } else {
    // The dropped bits are not refilled: white, 0xFFFF, comes back as (248, 252, 248).
    r = static_cast<uint8_t>(((pixel >> 11) & 0x1F) << 3);
    g = static_cast<uint8_t>(((pixel >> 5) & 0x3F) << 2);
  }
  b = static_cast<uint8_t>((pixel & 0x1F) << 3);
}

// Stored unchecked, and independent of the pixel layout.
void SetDesktopDepth(int bits) { desktopDepth = bits; }

int GetDesktopDepth() { return desktopDepth; }

}  // namespace platform
