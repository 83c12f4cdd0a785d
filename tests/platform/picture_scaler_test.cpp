// The converting and scaling pass on its own: where each output pixel is
// taken from when the output is smaller than the picture, the black
// borders, and the output's channel places and opaque bits.
#include "platform/picture_scaler.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::OutputLayout;
using platform::OutputPicture;
using platform::PictureScaler;
using platform::ScalingMode;

// A 16 x 12 frame whose every pixel is a different 5-6-5 value.
platform::Surface Numbered() {
  platform::Surface frame;
  frame.width = 16;
  frame.height = 12;
  frame.pitch = 20 * 2;
  frame.pixels.assign(20 * 12, 0);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 16; ++x) {
      frame.pixels[static_cast<size_t>(y) * 20 + x] = static_cast<uint16_t>((x << 11) | (y << 5) | (x + y));
    }
  }
  return frame;
}

uint32_t Widened(uint16_t p, const OutputLayout& layout) {
  const uint32_t r = p >> 11, g = (p >> 5) & 63, b = p & 31;
  return ((r << 3 | r >> 2) << layout.redShift) | ((g << 2 | g >> 4) << layout.greenShift) |
         ((b << 3 | b >> 2) << layout.blueShift) | layout.opaque;
}

struct Output {
  int width, height;
  std::vector<uint32_t> pixels;
  OutputPicture Picture() { return OutputPicture{pixels.data(), width, height, (width + 3) * 4}; }
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * (width + 3) + x]; }
};

Output Draw(const platform::Surface& frame, ScalingMode mode, const OutputLayout& layout, int width, int height) {
  Output out{width, height, std::vector<uint32_t>(static_cast<size_t>(width + 3) * height, 0x12345678u)};
  PictureScaler scaler;
  scaler.Draw(frame, platform::PixelLayout::Rgb565, mode, layout, out.Picture());
  return out;
}

TEST(PictureScalerTest, AnOutputSmallerThanTheIntegerPictureShowsItsMiddle) {
  const platform::Surface frame = Numbered();
  const OutputLayout layout;
  const Output out = Draw(frame, ScalingMode::Integer, layout, 10, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 10; ++x) {
      ASSERT_EQ(out.At(x, y), Widened(frame.pixels[static_cast<size_t>(y + 2) * 20 + x + 3], layout)) << x << "," << y;
    }
  }
}

TEST(PictureScalerTest, WholeMultiplesRepeatPixelsAndTheRestIsBlackInTheOutputsLayout) {
  const platform::Surface frame = Numbered();
  OutputLayout layout;  // red low, blue high, an opaque alpha on top
  layout.redShift = 0;
  layout.greenShift = 8;
  layout.blueShift = 16;
  layout.opaque = 0xFF000000u;
  for (ScalingMode mode : {ScalingMode::Integer, ScalingMode::Sharp}) {
    // Nine times 16 x 12 is 144 x 108: a whole multiple in both modes.
    const Output out = Draw(frame, mode, layout, 150, 108);
    for (int y = 0; y < 108; ++y) {
      for (int x = 0; x < 150; ++x) {
        const int px = x - 3;  // (150 - 144) / 2 black columns on each side
        const uint32_t expected = px < 0 || px >= 144
                                      ? layout.opaque
                                      : Widened(frame.pixels[static_cast<size_t>(y / 9) * 20 + px / 9], layout);
        ASSERT_EQ(out.At(x, y), expected) << x << "," << y;
      }
      EXPECT_EQ(out.At(150, y), 0x12345678u) << "wrote past the row's end";
    }
  }
}

}  // namespace
