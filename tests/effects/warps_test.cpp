// Copies that move pixels: ripple, edge extension, displacement, glow and
// the tunnel.
#include "tests/effects/effect_fixture.h"

namespace {

using WarpTest = EffectTest;

TEST_F(WarpTest, RippleWithNoAmplitudeScattersRowsAndDrawsTransparentPixels) {
  // Amplitude 0, scale 1, no slant: every pixel lands at its own place,
  // transparent ones included; a sample step of 2 takes every second one.
  const int object = MakePicture(4, 2, {1, 0, 3, 4, 5, 6, 7, 8});
  FillBack(0x7777);
  ASSERT_EQ(elDraw::DrawRipple(10, 10, 0, 1.0f, 1, 1.0f, 0.0f, object, 0, 0, 4, 2), 1);
  EXPECT_EQ(BackRect(10, 10, 4, 2), (std::vector<uint16_t>{1, 0, 3, 4, 5, 6, 7, 8}));
  FillBack(0x7777);
  ASSERT_EQ(elDraw::DrawRipple(10, 10, 0, 1.0f, 2, 1.0f, 0.0f, object, 0, 0, 4, 2), 1);
  EXPECT_EQ(BackRect(10, 10, 4, 2), (std::vector<uint16_t>{1, 0x7777, 3, 0x7777, 0x7777, 0x7777, 0x7777, 0x7777}));
}

TEST_F(WarpTest, ExtendStretchesOneEdgeToTheScreenEdge) {
  // Mode 0 repeats column n to the right edge of the screen.
  const int object = MakePicture(4, 1, {1, 2, 3, 4});
  FillBack(0);
  ASSERT_EQ(elDraw::DrawExtend(790, 0, 0, 1, object, 0, 0, 4, 1), 1);
  EXPECT_EQ(BackRect(790, 0, 10, 1), (std::vector<uint16_t>{1, 2, 2, 2, 2, 2, 2, 2, 2, 2}));
  // Mode 1 shows column n up to it and in the screen's margin on its left.
  FillBack(0);
  ASSERT_EQ(elDraw::DrawExtend(3, 0, 1, 2, object, 0, 0, 4, 1), 1);
  EXPECT_EQ(BackRect(0, 0, 8, 1), (std::vector<uint16_t>{3, 3, 3, 3, 3, 3, 4, 0}));
  // Mode 3 fills the rows above with row n.
  const int column = MakePicture(1, 3, {5, 6, 7});
  FillBack(0);
  ASSERT_EQ(elDraw::DrawExtend(0, 2, 3, 1, column, 0, 0, 1, 3), 1);
  EXPECT_EQ(BackRect(0, 0, 1, 6), (std::vector<uint16_t>{6, 6, 6, 6, 7, 0}));
}

TEST_F(WarpTest, DisplaceMovesPixelsUpByTheMapsRed) {
  // A map pixel of red 3 at full strength pulls the pixel 3 rows below up;
  // one whose offset reaches past the map's bottom keeps its pixel.
  std::vector<uint16_t> map(5, 0);
  map[0] = Pixel5(3, 0, 0);
  map[3] = Pixel5(3, 0, 0);
  const int object = MakePicture(1, 5, map);
  for (int j = 0; j < 5; ++j) SetBackPixel(0, j, static_cast<uint16_t>(100 + j));
  ASSERT_EQ(elDraw::DrawDisplace(0, 0, 1.0f, object, 0, 0, 1, 5), 1);
  EXPECT_EQ(BackRect(0, 0, 1, 5), (std::vector<uint16_t>{103, 101, 102, 103, 104}));
  // Strength 0 takes 31 off every offset: nothing moves.
  for (int j = 0; j < 5; ++j) SetBackPixel(0, j, static_cast<uint16_t>(100 + j));
  ASSERT_EQ(elDraw::DrawDisplace(0, 0, 0.0f, object, 0, 0, 1, 5), 1);
  EXPECT_EQ(BackRect(0, 0, 1, 5), (std::vector<uint16_t>{100, 101, 102, 103, 104}));
}

TEST_F(WarpTest, GlowRaysFadeAwayFromTheirPixel) {
  for (int i = 0; i < 10000; ++i) NoiseTable[i] = 0;  // no noise, so the rays are exact
  const int object = MakePicture(1, 1, {Pixel5(4, 0, 0)});
  FillBack(0);
  ASSERT_EQ(elDraw::DrawGlow(100, 100, 0, 0, 0, 0x40, 1, object, 0, 0, 1, 1), 1);
  // Up: the red value 4 drops to 3, 2, 1 in the three steps above.
  EXPECT_EQ(BackRect(100, 96, 1, 5),
            (std::vector<uint16_t>{0, Pixel5(1, 0, 0), Pixel5(2, 0, 0), Pixel5(3, 0, 0), Pixel5(4, 0, 0)}));
  EXPECT_EQ(CountBack(0), 800 * 600 - 4);
}

TEST_F(WarpTest, TunnelWritesItsTextureThroughTheTable) {
  std::vector<uint16_t> texture;
  for (int i = 0; i < 16; ++i) texture.push_back(static_cast<uint16_t>(i + 1));
  const int object = MakePicture(4, 4, texture);
  ASSERT_EQ(elDraw::MakeTunnel(4, 4, 20, 20, -1, -1, -1, 0, 0, 0), 1);
  FillBack(0);
  ASSERT_EQ(elDraw::DrawTunnel(790, 590, -3, 7, object), 1);
  // Clipped to the back buffer: the 10 x 10 corner is all texture.
  for (uint16_t p : BackRect(790, 590, 10, 10)) EXPECT_TRUE(p >= 1 && p <= 16) << p;
  EXPECT_EQ(CountBack(0), 800 * 600 - 100);
  // Every table size outside 1..4096 leaves no table: nothing is drawn.
  EXPECT_EQ(elDraw::MakeTunnel(0, 4, 20, 20, -1, -1, -1, 0, 0, 0), 0);
  FillBack(0);
  EXPECT_EQ(elDraw::DrawTunnel(0, 0, 0, 0, object), 1);
  EXPECT_EQ(CountBack(0), 800 * 600);
}

}  // namespace
