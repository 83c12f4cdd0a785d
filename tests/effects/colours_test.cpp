// Copies that filter the source's own colours: the clipped mirror, channel
// masks, brightness and darkness, grey, edge smoothing and blur.
#include "tests/effects/effect_fixture.h"

namespace {

using ColourTest = EffectTest;

TEST_F(ColourTest, MirrorClippedAtTheLeftEdgeShowsTheRightHandPartMirrored) {
  // Columns 1..6 hold their number; the copy starts 2 pixels off screen, so
  // columns 3..6 are visible and appear as 6, 5, 4, 3.
  const int object = MakePicture(6, 1, {1, 2, 3, 4, 5, 6});
  FillBack(0x7777);
  ASSERT_EQ(elDraw::DrawFlip(-2, 0, 1, object, 0, 0, 6, 1), 1);
  EXPECT_EQ(BackRect(0, 0, 5, 1), (std::vector<uint16_t>{6, 5, 4, 3, 0x7777}));
  // Upside down and both ways, with 0 transparent.
  const int square = MakePicture(2, 2, {1, 0, 3, 4});
  FillBack(0x7777);
  ASSERT_EQ(elDraw::DrawFlip(0, 0, 2, square, 0, 0, 2, 2), 1);
  EXPECT_EQ(BackRect(0, 0, 2, 2), (std::vector<uint16_t>{3, 4, 1, 0x7777}));
  ASSERT_EQ(elDraw::DrawFlip(10, 0, 3, square, 0, 0, 2, 2), 1);
  EXPECT_EQ(BackRect(10, 0, 2, 2), (std::vector<uint16_t>{4, 3, 0x7777, 1}));
}

TEST_F(ColourTest, PerPixelFiltersInBothLayouts) {
  for (platform::PixelLayout layout : kLayouts) {
    StartLayer(layout);
    const PixelFormatRecord& f = PixelFormat;
    const int object = MakePicture(2, 1, {Pixel5(31, 0, 0), Pixel5(20, 10, 6)});
    struct Case {
      const char* name;
      int (*draw)(int object);
      uint16_t first, second;  // expected results of the two source pixels
    };
    const uint16_t red = Pixel5(31, 0, 0), other = Pixel5(20, 10, 6);
    const uint16_t g = static_cast<uint16_t>(other & f.greenMask);
    const Case cases[] = {
        {"grey", [](int o) { return elDraw::DrawGrey(0, 0, o, 0, 0, 2, 1); }, Pixel5(10, 10, 10), Pixel5(12, 12, 12)},
        {"dark 31 is the source", [](int o) { return elDraw::DrawDark(0, 0, 31, o, 0, 0, 2, 1); }, red, other},
        {"dark 25", [](int o) { return elDraw::DrawDark(0, 0, 25, o, 0, 0, 2, 1); }, Pixel5(25, 0, 0), Pixel5(14, 4, 0)},
        {"dark levels past the ends", [](int o) { return elDraw::DrawDarkRGB(0, 0, 40, -3, 31, o, 0, 0, 2, 1); },
         red, Pixel5(20, 0, 6)},
        {"channels keep green", [](int o) { return elDraw::DrawChannels(0, 0, 0, 1, 0, o, 0, 0, 2, 1); }, 0, g},
        {"bright 1 is the source", [](int o) { return elDraw::DrawBright(0, 0, 1.0f, o, 0, 0, 2, 1); }, red, other},
        {"bright 2 stops at the maximum", [](int o) { return elDraw::DrawBrightRGB(0, 0, 2.0f, 0.5f, 0.0f, o, 0, 0, 2, 1); },
         red, Pixel5(31, 5, 0)},
    };
    for (const Case& c : cases) {
      FillBack(0x1111);
      ASSERT_EQ(c.draw(object), 1) << c.name;
      EXPECT_EQ(BackPixel(0, 0), c.first) << c.name;
      EXPECT_EQ(BackPixel(1, 0), c.second) << c.name;
    }
  }
}

TEST_F(ColourTest, SmoothMixesTheDestinationAtTransparentNeighbours) {
  // A 3 x 3 picture with only the centre opaque over a white destination:
  // the centre averages itself with the four white places around it.
  const uint16_t white = static_cast<uint16_t>(PixelFormat.fullMask);
  const int object = MakePicture(3, 3, {0, 0, 0, 0, Pixel5(1, 1, 1), 0, 0, 0, 0});
  FillBack(white);
  ASSERT_EQ(elDraw::DrawSmooth(0, 0, object, 0, 0, 3, 3), 1);
  EXPECT_EQ(BackPixel(1, 1), Pixel5((1 + 4 * 31) / 5, (1 + 4 * 31) / 5, (1 + 4 * 31) / 5));
  EXPECT_EQ(CountBack(white), 800 * 600 - 1);
  // A pixel with no transparent neighbour inside the rectangle is copied.
  const int solid = MakeSolid(2, 2, Pixel5(3, 4, 5));
  ASSERT_EQ(elDraw::DrawSmooth(10, 10, solid, 0, 0, 2, 2), 1);
  EXPECT_EQ(BackRect(10, 10, 2, 2), std::vector<uint16_t>(4, Pixel5(3, 4, 5)));
}

TEST_F(ColourTest, BlurMeansItsBlockAndCutsBlocksLargerThanThePicture) {
  const uint16_t colour = Pixel5(9, 18, 27);
  const int flat = MakeSolid(6, 5, colour);
  for (int size : {1, 2, 3, 6, 50}) {
    FillBack(0);
    ASSERT_EQ(elDraw::DrawBlur(0, 0, size, flat, 0, 0, 6, 5), 1) << size;
    EXPECT_EQ(BackRect(0, 0, 6, 5), std::vector<uint16_t>(30, colour)) << size;
  }
  // Pixels 0, 4, 8, 12 in a row: a block of 2 at the last pixel moves back
  // to end at the edge; transparent pixels count as black.
  const int row = MakePicture(4, 1, {Pixel5(0, 0, 8), Pixel5(0, 0, 4), 0, Pixel5(0, 0, 12)});
  FillBack(0x7777);
  ASSERT_EQ(elDraw::DrawBlur(0, 0, 2, row, 0, 0, 4, 1), 1);
  EXPECT_EQ(BackRect(0, 0, 4, 1), (std::vector<uint16_t>{Pixel5(0, 0, 6), Pixel5(0, 0, 2), 0x7777, Pixel5(0, 0, 6)}));
  // A block of 3 at the first pixel clipped off screen is the same block as
  // unclipped.
  FillBack(0x7777);
  ASSERT_EQ(elDraw::DrawBlur(-1, 0, 3, row, 0, 0, 4, 1), 1);
  EXPECT_EQ(BackPixel(0, 0), Pixel5(0, 0, 5));  // (4 + 0 + 12) / 3 at column 1
}

}  // namespace
