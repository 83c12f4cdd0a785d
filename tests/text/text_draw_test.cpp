// Drawing text runs into a surface: the box, the glyphs, clipping, control
// characters, bold and underline, and a reference picture of Japanese text.
#include <gtest/gtest.h>

#include "tests/text/text_fixture.h"

namespace {

using texttest::Count;
using texttest::OwnSurface;
using texttest::Picture;
using texttest::PixelOf;

// Both colours are non-zero, so on a surface that starts as zeros a pixel of 0 means the run never
// touched it.
const uint16_t kWhite = platform::PackRgb(255, 255, 255);
const uint16_t kBlue = platform::PackRgb(0, 0, 128);
const uint16_t kGrey = platform::PackRgb(100, 100, 100);
// The last field chooses whether the box behind the glyphs is filled with the second colour. With
// false that colour must not appear at all.
const TextPaint kOpaque{kWhite, kBlue, true};

void Fill(platform::Surface& s, uint16_t value) { std::fill(s.pixels.begin(), s.pixels.end(), value); }

// Glyphs at 12 pixels from the gothic face, the cell's top-left at (1, 1).
// A font or layout change shows up here.
TEST(TextDraw, JapaneseTextMatchesItsReferencePicture) {
  OwnSurface s(60, 14);
  TextFont font = texttest::Gothic();
  ASSERT_TRUE(font.valid);
  // The returned advance is four full-width characters of 12 pixels, so the run ends at column 49
  // of 60 and row 13 of 14 and nothing is clipped.
  EXPECT_EQ(DrawTextRun(*s, 1, 1, font, "当たった", kOpaque), 48);
  const std::vector<std::string> expected = {
      "................................................",
      "......#.........#.......................#.......",
      "..#...#..#......#.......................#.......",
      "...#..#.#....######..................######.....",
      "......#.........#.......................#.......",
      "..########.....#...###.....######......#...###..",
      ".........#.....#..#.......#......#.....#..#.....",
      ".........#.....#.................#.....#........",
      "..########....#..#...............#....#..#......",
      ".........#....#..#.............##.....#..#......",
      "..########...#....#####.....###......#....#####.",
      ".........#......................................",
  };
  // Only white becomes '#', so the blue box pixels read as '.' here and the picture shows the
  // glyph strokes alone.
  EXPECT_EQ(Picture(*s, 1, 1, 48, 12, kWhite), expected);
}

TEST(TextDraw, OpaqueBoxCoversTheCellAndNothingElse) {
  OwnSurface s(200, 40);
  Fill(*s, kGrey);
  TextFont font = texttest::Gothic();
  int advance = DrawTextRun(*s, 20, 10, font, "18 あ", kOpaque);
  // Three half-width characters of 6 pixels and one full-width of 12 make 30, so the box covers
  // columns 20 to 49 and rows 10 to 21.
  EXPECT_EQ(advance, 6 * 3 + 12);
  int white = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 200; ++x) {
      bool inBox = x >= 20 && x < 20 + advance && y >= 10 && y < 22;
      uint16_t p = PixelOf(*s, x, y);
      if (inBox) {
        ASSERT_TRUE(p == kWhite || p == kBlue) << x << "," << y;
      } else {
        ASSERT_EQ(p, kGrey) << x << "," << y;
      }
      white += p == kWhite;
    }
  }
  // A run that filled its box but drew no glyphs would pass the loop above; this count rules that
  // out.
  EXPECT_GT(white, 20);
}

TEST(TextDraw, TransparentTextLeavesTheBackgroundBetweenStrokes) {
  OwnSurface s(60, 20);
  Fill(*s, kGrey);
  DrawTextRun(*s, 2, 2, texttest::Gothic(), "追従", TextPaint{kWhite, kBlue, false});
  EXPECT_EQ(Count(*s, kBlue), 0);
  EXPECT_GT(Count(*s, kWhite), 20);
  // The two counts must add up to all 1200 pixels, which leaves no room for a third colour.
  EXPECT_EQ(Count(*s, kWhite) + Count(*s, kGrey), 60 * 20);  // monochrome: no in-between shades
}

TEST(TextDraw, EmptyTextDrawsNothingAndControlCharactersTakeNoRoom) {
  OwnSurface a(80, 20), b(80, 20);
  TextFont font = texttest::Gothic();
  EXPECT_EQ(DrawTextRun(*a, 0, 0, font, "", kOpaque), 0);
  EXPECT_EQ(Count(*a, 0), 80 * 20);
  // A line feed does not break the line: "A\nB" is drawn as "AB".
  EXPECT_EQ(DrawTextRun(*a, 0, 0, font, "A\nB", kOpaque), DrawTextRun(*b, 0, 0, font, "AB", kOpaque));
  EXPECT_EQ(a->pixels, b->pixels);
}

TEST(TextDraw, RunsPartlyOrWhollyOutsideTheSurfaceAreClipped) {
  TextFont font = texttest::Gothic();
  const struct {
    // The extreme place uses halves of the integer limits so that adding 48 or 12 in the overlap
    // test below cannot overflow.
    int x, y;
  } places[] = {{-7, -5}, {25, 12}, {-1000, 0}, {0, 1000}, {INT32_MIN / 2, INT32_MAX / 2}, {-5, 3}};
  for (auto place : places) {
    OwnSurface s(30, 16);
    DrawTextRun(*s, place.x, place.y, font, "当たった", kOpaque);
    // The opaque box colours its whole 48 x 12 area, so even a small overlap leaves non-zero
    // pixels. At (25, 12) columns 25 to 29 and rows 12 to 15 remain.
    int drawn = 30 * 16 - Count(*s, 0);
    bool overlaps = place.x < 30 && place.x + 48 > 0 && place.y < 16 && place.y + 12 > 0;
    EXPECT_EQ(drawn > 0, overlaps) << place.x << "," << place.y;
  }
  // A clip rectangle limits the run further.
  OwnSurface s(60, 20);
  // The right edge is exclusive: columns 10 to 19 stay, which cuts through both the first
  // character (0 to 11) and the second (12 to 23).
  platform::Rect clip{10, 0, 20, 20};
  DrawTextRun(*s, 0, 0, font, "当たった", kOpaque, &clip);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 60; ++x) {
      if (x < 10 || x >= 20) {
        ASSERT_EQ(PixelOf(*s, x, y), 0);
      }
    }
  }
  EXPECT_GT(Count(*s, kBlue), 0);
}

TEST(TextDraw, BoldWidensByOnePixelAndUnderlineRunsUnderTheText) {
  OwnSurface plain(60, 20), bold(60, 20), underlined(60, 20);
  TextPaint paint{kWhite, kBlue, false};
  TextFont normal = texttest::Gothic();
  TextFont heavy = MakeTextFont(platform::kGothicFaceName, 12, 0, 700, 0, 0);
  TextFont lined = MakeTextFont(platform::kGothicFaceName, 12, 0, 400, 0, 1);
  int width = DrawTextRun(*plain, 0, 0, normal, "Ab", paint);
  // Each of the two characters advances one pixel more, so 12 becomes 14.
  EXPECT_EQ(DrawTextRun(*bold, 0, 0, heavy, "Ab", paint), width + 2);
  EXPECT_GT(Count(*bold, kWhite), Count(*plain, kWhite));
  DrawTextRun(*underlined, 0, 0, lined, "Ab", paint);
  // The run starts at y 0, so the ascent plus the offset is directly a surface row. The box is
  // transparent, so white in the gaps between letters can only come from the line.
  int baselineRow = normal.metrics.ascent + normal.metrics.underlineOffset;
  for (int x = 0; x < width; ++x) EXPECT_EQ(PixelOf(*underlined, x, baselineRow), kWhite) << x;
}

TEST(TextDraw, RotatedTextRisesAlongItsAngle) {
  OwnSurface s(100, 100);
  // The angle is given in tenths of a degree.
  TextFont font = MakeTextFont(platform::kGothicFaceName, 12, 900, 400, 0, 0);  // 90 degrees
  ASSERT_TRUE(font.valid);
  DrawTextRun(*s, 20, 80, font, "ああああ", kOpaque);
  // Turned a quarter to the left, the run goes up from (20, 80) and its cell
  // lies to the right of the reference point.
  int top = 100, bottom = -1, left = 100, right = -1;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      if (PixelOf(*s, x, y) == 0) continue;
      top = std::min(top, y), bottom = std::max(bottom, y);
      left = std::min(left, x), right = std::max(right, x);
    }
  }
  // The opaque box makes these the bounds of the whole cell, not just of the ink. The start row 80
  // is itself excluded, 48 pixels of advance reach up to row 32, and the 12-pixel height spans
  // columns 20 to 31.
  EXPECT_EQ(bottom, 79);
  EXPECT_EQ(top, 80 - 48);
  EXPECT_EQ(left, 20);
  EXPECT_EQ(right, 31);
}

}  // namespace
