// Line effects and stretched copies: the plain-copy cases, the row
// patterns, and the animations' wrap-around.
#include <cmath>

#include "tests/effects/effect_fixture.h"

namespace {

class LineEffectTest : public EffectTest {
 protected:
  // An 8-row picture whose row r holds r + 1, drawn at (x, y) by draw, and
  // the 8 rows of column x that result.
  template <class DrawRows>
  std::vector<uint16_t> Column(DrawRows draw) {
    FillBack(0);
    draw(rows);
    return BackRect(40, 30, 1, 8);
  }
  void SetUp() override {
    EffectTest::SetUp();
    std::vector<uint16_t> pixels;
    for (int r = 0; r < 8; ++r) pixels.insert(pixels.end(), 3, static_cast<uint16_t>(r + 1));
    rows = MakePicture(3, 8, pixels);
    FrameStep = 1.0f / 60.0f;
  }
  // How far from x = 200 row y of the screen shows its source row.
  static int OffsetOf(int y) {
    for (int x = 0; x < 800; ++x) {
      if (BackPixel(x, y) != 0) return x - 200;
    }
    return -1000;
  }
  int rows = 0;
  const std::vector<uint16_t> plain{1, 2, 3, 4, 5, 6, 7, 8};
};

TEST_F(LineEffectTest, RowPatterns) {
  EXPECT_EQ(Column([](int o) { elDraw::DrawWave(40, 30, 0, 4, 90.0f, o, 0, 0, 3, 8, 1); }), plain);
  EXPECT_EQ(Column([](int o) { elDraw::DrawRowRepeat(40, 30, 1, o, 0, 0, 3, 8); }), plain);
  EXPECT_EQ(Column([](int o) { elDraw::DrawRowRepeat(40, 30, 3, o, 0, 0, 3, 8); }),
            (std::vector<uint16_t>{1, 1, 1, 4, 4, 4, 7, 7}));
  EXPECT_EQ(Column([](int o) { elDraw::DrawScanlines(40, 30, 2, o, 0, 0, 3, 8); }),
            (std::vector<uint16_t>{0, 0, 3, 0, 5, 0, 7, 0}));
  EXPECT_EQ(Column([](int o) { elDraw::DrawScanlines(40, 30, 0, o, 0, 0, 3, 8); }), std::vector<uint16_t>(8, 0));
  EXPECT_EQ(Column([](int o) { elDraw::DrawJitter(40, 30, 0, o, 0, 0, 3, 8); }), plain);
  // Random gaps of 1 are every row after the first.
  EXPECT_EQ(Column([](int o) { elDraw::DrawScanlines(40, 30, -1, o, 0, 0, 3, 8); }),
            (std::vector<uint16_t>{0, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(LineEffectTest, WavesShiftRowsByTheirCosine) {
  // Period 4: rows 0..3 share one angle w and rows 4..7 the next degree
  // (the phase left by earlier calls is whole degrees plus a fraction).
  FillBack(0);
  elDraw::DrawWave(200, 30, 100, 4, 0.0f, rows, 0, 0, 3, 8, 0);
  const int first = OffsetOf(30), second = OffsetOf(34);
  for (int r = 1; r < 4; ++r) EXPECT_EQ(OffsetOf(30 + r), first) << r;
  for (int r = 5; r < 8; ++r) EXPECT_EQ(OffsetOf(30 + r), second) << r;
  bool fits = false;
  for (int w = 0; w < 360; ++w) {
    auto offset = [](int degrees) { return static_cast<int>(100 * std::cos(degrees * 2.0 * 3.14159265358979 / 360.0)); };
    fits = fits || (offset(w) == first && offset(w + 1) == second);
  }
  EXPECT_TRUE(fits) << first << " then " << second;
  // Alternating: the sign flips per drawn row and persists across calls.
  FillBack(0);
  elDraw::DrawWave(200, 40, 100, 1000, 0.0f, rows, 0, 0, 3, 1, 1);
  elDraw::DrawWave(200, 41, 100, 1000, 0.0f, rows, 0, 0, 3, 1, 1);
  EXPECT_EQ(OffsetOf(41), -OffsetOf(40));
}

TEST_F(LineEffectTest, RollWithOneRowAndTiledCoverTheScreen) {
  FillBack(0);
  elDraw::DrawRoll(5, 6, 1, 30.0f, rows, 0, 2, 3, 3);
  EXPECT_EQ(BackRect(5, 6, 3, 2), (std::vector<uint16_t>{3, 3, 3, 0, 0, 0}));
  // A drum of eight rows covers at most its height and starts at (x, y).
  FillBack(0);
  elDraw::DrawRoll(5, 6, 1, 30.0f, rows, 0, 0, 3, 8);
  EXPECT_NE(BackPixel(5, 6), 0);
  EXPECT_EQ(BackPixel(5, 6 + 9), 0);
  // Tiles of 3 x 8 at any offset leave no pixel of the screen uncovered.
  for (int frame = 0; frame < 5; ++frame) {
    FillBack(0);
    elDraw::DrawTiled(-100.0f, 77.0f, rows, 0, 0, 3, 8);
    EXPECT_EQ(CountBack(0), 0) << frame;
  }
}

TEST_F(LineEffectTest, StretchScalesAndKeysOnThePicturesColourKey) {
  const int object = MakePicture(2, 1, {5, 9});
  elDraw::SetObjectColorKey(object, 0);  // keyed on black: pixel value 0
  WritePixels(object, [](uint16_t* p, int) { p[1] = 0; });
  FillBack(0x7777);
  elDraw::DrawStretchNoKey(0, 0, object, 0, 0, 2, 1, 4, 2);
  EXPECT_EQ(BackRect(0, 0, 4, 2), (std::vector<uint16_t>{5, 5, 0, 0, 5, 5, 0, 0}));
  FillBack(0x7777);
  elDraw::DrawStretch(0, 0, object, 0, 0, 2, 1, 4, 1);
  EXPECT_EQ(BackRect(0, 0, 4, 1), (std::vector<uint16_t>{5, 5, 0x7777, 0x7777}));
  // Shrinking takes every second pixel (the one under each pixel's
  // centre); the clip rectangle cuts the copy.
  const int wide = MakePicture(4, 1, {1, 2, 3, 4});
  elDraw::SetClip(0, 0, 1, 600);
  FillBack(0x7777);
  elDraw::DrawStretchNoKey(0, 0, wide, 0, 0, 4, 1, 2, 1);
  EXPECT_EQ(BackRect(0, 0, 2, 1), (std::vector<uint16_t>{2, 0x7777}));
}

}  // namespace
