#pragma once
// The 16-bit pixel layouts the library draws in, and the conversion of
// 8-bit channels into them (low bits dropped, as bitmap loading does).
#include <cstdint>

namespace platform {

enum class PixelLayout { Rgb565, Rgb555 };

struct ChannelMasks {
  uint32_t red;
  uint32_t green;
  uint32_t blue;
};

// The layout every new surface and the window's texture use. 5-6-5 unless a
// test (or a setting) selects 5-5-5 before the screen is set up.
void SetPixelLayout(PixelLayout layout);
PixelLayout GetPixelLayout();
ChannelMasks GetChannelMasks();

// 8-bit channels to one pixel of the current layout, dropping low bits.
uint16_t PackRgb(uint8_t r, uint8_t g, uint8_t b);
// A pixel back to 8-bit channels (each channel value shifted up, low bits 0).
void UnpackRgb(uint16_t pixel, uint8_t& r, uint8_t& g, uint8_t& b);

// What the library reads as the desktop's colour depth: 16 by default, the
// depth of the library's back buffer. Tests may set 24 or 32.
void SetDesktopDepth(int bits);
int GetDesktopDepth();

}  // namespace platform
