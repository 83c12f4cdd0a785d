#pragma once
// The drawing layer set up headless (tests/draw's fixture) with helpers for
// the effect tests: pictures made from pixel values, pixels packed from
// 5-bit channels in the current layout, and rectangles of the back buffer.
#include <cstdint>
#include <vector>

#include "el/draw/el_draw.h"
#include "el/system/el_system.h"
#include "tests/draw/draw_fixture.h"

class EffectTest : public DrawTest {
 protected:
  // A width x height picture holding `pixels` (rows top to bottom).
  static int MakePicture(int width, int height, const std::vector<uint16_t>& pixels) {
    const int object = elDraw::CreateObject(width, height, 2);
    if (object <= 0) return object;
    WritePixels(object, [&](uint16_t* out, int) {
      for (size_t i = 0; i < pixels.size() && i < static_cast<size_t>(width) * height; ++i) out[i] = pixels[i];
    });
    return object;
  }
  static int MakeSolid(int width, int height, uint16_t value) {
    return MakePicture(width, height, std::vector<uint16_t>(static_cast<size_t>(width) * height, value));
  }

  // A pixel from 5-bit channels (green doubled in a 6-bit channel).
  static uint16_t Pixel5(int r, int g, int b) {
    const PixelFormatRecord& f = PixelFormat;
    return static_cast<uint16_t>((r << f.redShift5) | (g << f.greenShift5) | (b << f.blueShift5));
  }
  static void Channels(uint16_t pixel, int& r, int& g, int& b) {
    r = SplitTable[pixel][0];
    g = SplitTable[pixel][1];
    b = SplitTable[pixel][2];
  }

  // w x h pixels of the back buffer from (x, y), rows top to bottom.
  static std::vector<uint16_t> BackRect(int x, int y, int w, int h) {
    std::vector<uint16_t> out;
    for (int j = 0; j < h; ++j) {
      for (int i = 0; i < w; ++i) out.push_back(BackPixel(x + i, y + j));
    }
    return out;
  }

  static void SetBackPixel(int x, int y, uint16_t value) {
    platform::Surface* back = elDraw::BackBuffer();
    int pitch = 0;
    uint16_t* pixels = platform::Lock(*back, pitch);
    pixels[static_cast<size_t>(y) * (pitch / 2) + x] = value;
    platform::Unlock(*back);
  }

  static constexpr platform::PixelLayout kLayouts[2] = {platform::PixelLayout::Rgb565,
                                                       platform::PixelLayout::Rgb555};
};
