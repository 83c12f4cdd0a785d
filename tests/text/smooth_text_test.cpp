// Smooth text boxes: the half-size blend of ResolveSmoothLine, its clipping
// and lock failures, and a whole smooth box over a drawn background.
#include <gtest/gtest.h>

#include "tests/text/text_fixture.h"

namespace {

using texttest::Count;
using texttest::PixelOf;

using SmoothTextTest = TextScreenTest;

platform::Surface& FontBuffer() { return *ObjectTable[kFontBufferSprite].surface; }

void SetPixel(platform::Surface& s, int x, int y, uint16_t value) {
  s.pixels[static_cast<size_t>(y) * (s.pitch / 2) + x] = value;
}

// 5-bit channels of a 5-6-5 pixel, as the blend reads them.
uint16_t Pixel5(int r, int g, int b) { return static_cast<uint16_t>((r << 11) | (g << 6) | b); }

TEST_F(SmoothTextTest, EachOutputPixelBlendsItsSetSourcePixelsWithTheBackBuffer) {
  std::fill(Back().pixels.begin(), Back().pixels.end(), Pixel5(8, 8, 8));
  SetPixel(FontBuffer(), 0, 0, Pixel5(31, 31, 31));
  SetPixel(FontBuffer(), 2, 2, Pixel5(16, 0, 0));
  for (int x = 0; x < 4; ++x) {
    for (int y = 5; y < 8; ++y) SetPixel(FontBuffer(), x, y, Pixel5(31, 31, 31));
  }
  ASSERT_EQ(ResolveSmoothLine(10, 20, 0, 0, 6, 8), 1);
  // Output (i, j) takes source (2i, 2j) and its neighbours inside the
  // rectangle; with n of them set, a channel is (sum + 31 + (8 - n) x 8) / 8.
  const struct {
    int i, j;
    uint16_t pixel;
  } cases[] = {
      {0, 0, Pixel5(14, 14, 14)},  // only (0, 0): (31 + 31 + 56) / 8
      {1, 0, 0},                   // nothing set around (2, 0): stays key
      {0, 1, 0},
      {1, 1, Pixel5(12, 10, 10)},  // only (2, 2), red 16
      {0, 2, Pixel5(17, 17, 17)},  // two set in row 5
      {1, 2, Pixel5(20, 20, 20)},  // three
      {2, 2, Pixel5(14, 14, 14)},  // one: (3, 5)
      {0, 3, Pixel5(29, 29, 29)},  // six
      {1, 3, Pixel5(31, 31, 31)},  // all nine: (279 + 31 - 8) / 8, held at 31
      {2, 3, Pixel5(20, 20, 20)},  // three in column 3
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PixelOf(FontSprite(), 10 + c.i, 20 + c.j), c.pixel) << c.i << "," << c.j;
  }
  EXPECT_EQ(800 * 600 - Count(FontSprite(), 0), 8);  // nothing outside the 3 x 4 output
}

TEST_F(SmoothTextTest, ClippingKeepsEachOutputPixelOverItsOwnSource) {
  SetPixel(FontBuffer(), 2, 0, Pixel5(31, 0, 0));
  elDraw::SetClip(11, 0, 800, 600);
  ASSERT_EQ(ResolveSmoothLine(10, 0, 0, 0, 8, 2), 1);
  EXPECT_EQ(PixelOf(FontSprite(), 10, 0), 0);
  EXPECT_NE(PixelOf(FontSprite(), 11, 0), 0);  // source (2, 0), not shifted
  elDraw::SetClip(0, 0, 800, 600);
  // Outputs and sources partly off the surfaces are cut, not read or written.
  EXPECT_EQ(ResolveSmoothLine(790, 590, 1590, 1190, 1700, 1300), 1);
  EXPECT_EQ(ResolveSmoothLine(-5, -5, -10, -10, 10, 10), 1);
}

TEST_F(SmoothTextTest, ALostSurfaceMakesTheResolveFail) {
  for (platform::Surface* s : {&FontBuffer(), &FontSprite(), &Back()}) {
    platform::MarkLost(*s);
    EXPECT_EQ(ResolveSmoothLine(0, 0, 0, 0, 10, 10), 0);
    platform::Restore(*s);
    EXPECT_EQ(FontBuffer().lockCount + FontSprite().lockCount + Back().lockCount, 0);
  }
}

TEST_F(SmoothTextTest, SmoothBoxDrawsBlendedTextAtHalfOfTheDoubleSize) {
  const uint16_t grey = platform::PackRgb(64, 64, 64);
  std::fill(Back().pixels.begin(), Back().pixels.end(), grey);
  BeginSmoothText(1, 12);
  EXPECT_EQ(TextState.fontHeight, 24);
  EXPECT_EQ(GetFontDescription()->height, 24);
  SetTextColors(TextRgb(255, 255, 255), 0, 1);
  SmoothTextBox(100, 100, 136, 200, "あいうえ", 0);
  EndSmoothText();
  // "う" reaches the right edge and starts the second line: "あい", "うえ".
  EXPECT_EQ(boxCharCount, 5);
  EXPECT_EQ(BoxRects[3].left, 100);
  EXPECT_EQ(BoxRects[3].top, 112);
  ASSERT_EQ(BoxRects[1].left, 100);
  EXPECT_EQ(BoxRects[1].right - BoxRects[1].left, 12);
  EXPECT_EQ(BoxRects[1].bottom - BoxRects[1].top, 12);
  // Blended ink lies only inside the box's rectangle and reached the back buffer.
  const elTextRect& box = BoxRects[0];
  int inside = 0;
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      bool in = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
      uint16_t p = PixelOf(FontSprite(), x, y);
      if (!in) {
        ASSERT_EQ(p, 0) << x << "," << y;
      } else if (p != 0) {
        ++inside;
        ASSERT_EQ(PixelOf(Back(), x, y), p);
      }
    }
  }
  EXPECT_GT(inside, 30);
  // The edges are blends between white and the grey background.
  uint8_t r = 0, g = 0, b = 0;
  bool between = false;
  for (uint16_t p : FontSprite().pixels) {
    if (p == 0) continue;
    platform::UnpackRgb(p, r, g, b);
    between = between || (r > 64 && r < 248);
  }
  EXPECT_TRUE(between);
  // The Font buffer is left empty after the last line.
  EXPECT_EQ(Count(FontBuffer(), 0), 800 * 600);
}

TEST_F(SmoothTextTest, ACharacterWiderThanTheBufferEndsTheBox) {
  BeginSmoothText(1, 600);  // 1200-pixel characters, wider than the 800-pixel buffer
  SetTextColors(TextRgb(255, 255, 255), 0, 1);
  SmoothTextBox(0, 0, 2000, 2000, "ああ", 0);
  EndSmoothText();
  EXPECT_EQ(boxCharCount, 1);
}

}  // namespace
