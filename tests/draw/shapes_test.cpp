// Shapes on the back buffer against small hand-drawn pictures: '#' is the
// pen colour, 'o' the fill or background, '.' untouched.
#include <random>

#include "tests/draw/draw_fixture.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0x0000FF;   // COLORREF: 0x00BBGGRR
// The same two colours as they are stored in a 5-6-5 back buffer. The shapes take COLORREF values,
// while the pictures compare stored pixels.
constexpr uint16_t kWhite565 = 0xFFFF;
constexpr uint16_t kRed565 = 0xF800;
// A near-black that differs from the pen, the fill and 0, so a pixel wrongly painted black shows
// up as '?' and not as untouched.
constexpr uint16_t kUntouched = 0x0841;

class ShapesTest : public DrawTest {
 protected:
  // The base set-up has to run first, since it provides the back buffer that is filled here.
  void SetUp() override {
    DrawTest::SetUp();
    FillBack(kUntouched);
  }

  // The top-left corner of the back buffer, one string per row.
  static std::vector<std::string> Picture(int width, int height, uint16_t pen = kWhite565,
                                          uint16_t fill = kRed565) {
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
      std::string row;
      for (int x = 0; x < width; ++x) {
        const uint16_t p = BackPixel(x, y);
        // The pen is compared before the fill, so it wins if a caller passes the same value for
        // both. Any other colour becomes '?', which no expected picture contains, so a stray
        // colour fails the comparison.
        row.push_back(p == pen ? '#' : p == fill ? 'o' : p == kUntouched ? '.' : '?');
      }
      rows.push_back(row);
    }
    return rows;
  }
};

using Rows = std::vector<std::string>;

TEST_F(ShapesTest, PixelsAreWrittenAndReadInsideTheBackBufferOnly) {
  EXPECT_EQ(elDraw::SetPixelRGB(3, 4, kWhite), 1);
  EXPECT_EQ(BackPixel(3, 4), kWhite565);
  int r = 0, g = 0, b = 0;
  EXPECT_EQ(elDraw::GetPixelRGB(3, 4, r, g, b), 1);
  // Channels are shifted back up without filling the low bits: 31 * 8 = 248 for red and blue, 63 *
  // 4 = 252 for the six-bit green.
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{248, 252, 248}));
  elDraw::SetPixelRGB(1, 0, 0x102030);  // blue 0x10, green 0x20, red 0x30
  elDraw::GetPixelRGB(1, 0, r, g, b);
  // These values come back unchanged because they are multiples of 8, so the conversion to 5-6-5
  // drops no set bits. Three different values also reveal a swapped channel order.
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{0x30, 0x20, 0x10}));

  // One step past each edge. The calls still return 1; a write is dropped and a read gives black.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {800, 0}, {0, 600}}) {
    EXPECT_EQ(elDraw::SetPixelRGB(x, y, kWhite), 1);
    // Starts from values other than 0, so the sum below proves that the read sets all three
    // outputs.
    r = g = b = 7;
    EXPECT_EQ(elDraw::GetPixelRGB(x, y, r, g, b), 1);
    EXPECT_EQ(r + g + b, 0);
  }
  // Only the pixel at (3, 4) is white. Without a bounds check (800, 0) would land on (0, 1), the
  // start of the next row.
  EXPECT_EQ(CountBack(kWhite565), 1);
}

TEST_F(ShapesTest, AOnePixelLineLeavesOutItsEndPoint) {
  // The line falls 2 rows over 5 columns, 0.4 per column. Rounded to the nearest row, columns 1 to
  // 5 get rows 1, 1, 2, 2, 3, and (6, 3) stays untouched.
  elDraw::Line(1, 1, 6, 3, kWhite, 1);
  EXPECT_EQ(Picture(8, 5), (Rows{
                               "........",
                               ".##.....",
                               "...##...",
                               ".....#..",
                               "........",
                           }));
  FillBack(kUntouched);
  elDraw::Line(6, 3, 1, 1, kWhite, 0);  // the other way: now (1, 1) is left out
  // Rows 0 to 3 are drawn and row 4 is left out. The pen width of 0 in the call before gives the
  // same one-pixel line as 1.
  elDraw::Line(7, 0, 7, 4, kWhite, 1);
  EXPECT_EQ(Picture(8, 5), (Rows{
                               ".......#",
                               "..#....#",
                               "...##..#",
                               ".....###",
                               "........",
                           }));
}

TEST_F(ShapesTest, AThreePixelPenCoversHalfItsWidthAroundTheLine) {
  // The pen reaches one pixel to every side, so columns 1 to 7 and rows 1 to 3 are covered. Unlike
  // the thin line, the wide one includes its end point.
  elDraw::Line(2, 2, 6, 2, kWhite, 3);
  elDraw::Line(2, 6, 5, 9, kWhite, 3);
  EXPECT_EQ(Picture(9, 12), (Rows{
                                ".........",
                                ".#######.",
                                ".#######.",
                                ".#######.",
                                ".........",
                                ".###.....",
                                ".####....",
                                ".#####...",
                                "..#####..",
                                "...####..",
                                "....###..",
                                ".........",
                            }));
}

TEST_F(ShapesTest, RectanglesAreFilledRightAndBottomExclusiveWithTheirOutline) {
  // The outline runs on columns 1 and 5 and rows 1 and 4, inside the exclusive edges 6 and 5,
  // which leaves 3 by 2 pixels for the fill.
  elDraw::Rectangle(1, 1, 6, 5, kRed, kWhite, 1);
  // The wide outline is centred on columns 9 and 15 and rows 1 and 7 and spreads one pixel both
  // ways. It covers 8 to 16 across and 0 to 8 down and leaves a 3 by 3 fill.
  elDraw::Rectangle(9, 1, 16, 8, kRed, kWhite, 3);
  EXPECT_EQ(Picture(18, 10), (Rows{
                                 "........#########.",
                                 ".#####..#########.",
                                 ".#ooo#..#########.",
                                 ".#ooo#..###ooo###.",
                                 ".#####..###ooo###.",
                                 "........###ooo###.",
                                 "........#########.",
                                 "........#########.",
                                 "........#########.",
                                 "..................",
                             }));
}

TEST_F(ShapesTest, AHollowPolygonDrawsItsOutlineOnly) {
  const elPoint triangle[] = {{1, 1}, {7, 1}, {1, 7}};
  // The last argument of 0 means no fill, so the red never appears. The outline closes itself from
  // the last point to the first, and each corner left out by one edge is drawn as the start of the
  // next.
  elDraw::Polygon(triangle, 3, kWhite, kRed, 1, 0);
  EXPECT_EQ(Picture(9, 9), (Rows{
                               ".........",
                               ".#######.",
                               ".#....#..",
                               ".#...#...",
                               ".#..#....",
                               ".#.#.....",
                               ".##......",
                               ".#.......",
                               ".........",
                           }));
}

TEST_F(ShapesTest, TheHatchIsADiagonalCrossOnAPaintedOrTransparentBackground) {
  const elPoint square[] = {{0, 0}, {9, 0}, {9, 9}, {0, 9}};
  // The hatch repeats every 8 pixels. One diagonal runs where x - y is a multiple of 8, the other
  // where x + y is 7 or 15: row 1 has pen pixels at columns 1 and 6, row 8 at 7 and 8.
  const Rows painted = {
      "##########.",
      "##oooo#oo#.",
      "#o#oo#ooo#.",
      "#oo##oooo#.",
      "#oo##oooo#.",
      "#o#oo#ooo#.",
      "##oooo#oo#.",
      "#oooooo###.",
      "#oooooo###.",
      "##########.",
      "...........",
  };
  elDraw::Polygon(square, 4, kWhite, kRed, 1, 1);
  EXPECT_EQ(Picture(11, 11), painted);
  FillBack(kUntouched);
  // Mode 2 draws the same hatch lines as mode 1 but leaves the gaps alone, so the expected picture
  // is the painted one with its background turned back to untouched.
  elDraw::Polygon(square, 4, kWhite, kRed, 1, 2);
  Rows transparent = painted;
  for (std::string& row : transparent) std::replace(row.begin(), row.end(), 'o', '.');
  EXPECT_EQ(Picture(11, 11), transparent);
}

TEST_F(ShapesTest, BezierCurvesNeedThreePointsPerPieceAndOneMore) {
  const elPoint straight[] = {{0, 2}, {3, 2}, {6, 2}, {9, 2}, {9, 2}, {9, 2}, {9, 2}};
  // None of these counts is 3n + 1 with at least one piece. They are refused whole: 5 points do
  // not draw the piece that the first 4 would give.
  for (int count : {0, 1, 2, 3, 5, 6}) elDraw::Bezier(straight, count, kWhite, 1);
  EXPECT_EQ(CountBack(kWhite565), 0);
  // All four points lie on row 2, so the curve is a straight run from column 0 to 8, without its
  // end point at 9.
  elDraw::Bezier(straight, 4, kWhite, 1);
  EXPECT_EQ(Picture(11, 4), (Rows{
                                "...........",
                                "...........",
                                "#########..",
                                "...........",
                            }));
  // Two pieces that bend: the curve starts at the first point, reaches
  // three quarters of the way towards its control points, and comes back.
  FillBack(kUntouched);
  // The pieces share (50, 50). Halfway along a piece the weights are 1, 3, 3, 1 over 8: the first
  // gives x = (10 + 30 + 150 + 50) / 8 = 30 and y = (50 + 270 + 270 + 50) / 8 = 80, the second
  // (70, 20).
  const elPoint wave[] = {{10, 50}, {10, 90}, {50, 90}, {50, 50}, {50, 10}, {90, 10}, {90, 50}};
  elDraw::Bezier(wave, 7, kWhite, 1);
  EXPECT_EQ(BackPixel(10, 50), kWhite565);
  EXPECT_EQ(BackPixel(30, 80), kWhite565);  // the first piece's lowest point
  EXPECT_EQ(BackPixel(30, 81), kUntouched);
  // The joint is drawn because the second piece starts there; only the end of the whole curve is
  // left out.
  EXPECT_EQ(BackPixel(50, 50), kWhite565);
  EXPECT_EQ(BackPixel(70, 20), kWhite565);  // the second piece's highest point
  EXPECT_EQ(BackPixel(70, 19), kUntouched);
  EXPECT_EQ(BackPixel(90, 50), kUntouched);  // the end point, as for lines
}

TEST_F(ShapesTest, InvertingTwiceRestoresThePicture) {
  // A fixed seed gives the same picture on every run, so a failure can be repeated.
  std::mt19937 random(5);
  platform::Surface* back = elDraw::BackBuffer();
  int pitch = 0;
  uint16_t* pixels = platform::Lock(*back, pitch);
  for (size_t i = 0; i < back->pixels.size(); ++i) pixels[i] = static_cast<uint16_t>(random());
  platform::Unlock(*back);
  // A copy, taken before the first inversion, to compare with both the inverted and the restored
  // picture.
  const std::vector<uint16_t> before = back->pixels;

  // The left edge is clipped from -5 to 0, and right and bottom are exclusive: columns 0 to 29 and
  // rows 10 to 19 change. The checks below look at the last pixel inside and its neighbours to the
  // right and below.
  elDraw::InvertRect(-5, 10, 30, 20);
  EXPECT_EQ(BackPixel(0, 10), before[10 * 800] ^ 0xFFFF);
  EXPECT_EQ(BackPixel(29, 19), before[19 * 800 + 29] ^ 0xFFFF);
  EXPECT_EQ(BackPixel(30, 19), before[19 * 800 + 30]);
  EXPECT_EQ(BackPixel(29, 20), before[20 * 800 + 29]);
  elDraw::InvertRect(-5, 10, 30, 20);
  EXPECT_EQ(back->pixels, before);

  StartLayer(platform::PixelLayout::Rgb555);
  elDraw::InvertRect(0, 0, 1, 1);
  // In 5-5-5 only the 15 channel bits are flipped, so black becomes 0x7FFF and the unused top bit
  // stays clear.
  EXPECT_EQ(BackPixel(0, 0), 0x7FFF);
}

TEST_F(ShapesTest, ShapesReachingFarOutsideAreClippedToTheBackBuffer) {
  // Only the 800 columns on the screen are written, although the line is 200000 pixels long.
  elDraw::Line(-100000, 10, 100000, 10, kWhite, 1);
  EXPECT_EQ(CountBack(kWhite565), 800);
  // From here to the large inversion no pixels are compared. The calls only have to cope with wide
  // pens, a fill and a hatch that reach far past every edge.
  elDraw::Line(-5000, -5000, 5000, 5000, kWhite, 7);
  elDraw::Rectangle(-10, 590, 100000, 100000, kRed, kWhite, 5);
  const elPoint huge[] = {{-100000, -100000}, {100000, -100000}, {0, 100000}};
  elDraw::Polygon(huge, 3, kWhite, kRed, 9, 1);
  elDraw::InvertRect(-100000, -100000, 100000, 100000);
  // Beyond the drawing space nothing is drawn at all.
  FillBack(kUntouched);
  // One far point is enough to drop the whole shape, even though the other three lie on the
  // screen. Four points are also a valid count for the curve, so the distance is what stops it.
  const elPoint beyond[] = {{0, 0}, {2000000000, 0}, {0, 300}, {1, 1}};
  elDraw::Polygon(beyond, 3, kWhite, kRed, 1, 1);
  elDraw::Bezier(beyond, 4, kWhite, 1);
  // This line would cross the screen on row 300, as the shorter one above does on row 10, but its
  // ends are too far away for it to be clipped and drawn.
  elDraw::Line(-2000000000, 300, 2000000000, 300, kWhite, 1);
  EXPECT_EQ(CountBack(kUntouched), 800 * 600);
  // Without a screen every shape does nothing.
  elDraw::ReleaseAll();
  EXPECT_EQ(elDraw::Line(0, 0, 10, 10, kWhite, 1), 0);
  EXPECT_EQ(elDraw::Polygon(huge, 3, kWhite, kRed, 1, 0), 0);
}

}  // namespace
