// Rotated copies: angle 0 and 180 into a box the size of the source,
// angles outside 0..359, tiling, scaling and the floor's colour factors.
#include "tests/effects/effect_fixture.h"

namespace {

using RotationTest = EffectTest;

// A 5 x 3 picture of distinct values (odd sizes, so the half turn lands
// exactly on the source's pixels).
std::vector<uint16_t> Numbers() {
  std::vector<uint16_t> v;
  for (int i = 1; i <= 15; ++i) v.push_back(static_cast<uint16_t>(i));
  return v;
}

std::vector<uint16_t> Turned(const std::vector<uint16_t>& v) { return {v.rbegin(), v.rend()}; }

TEST_F(RotationTest, AngleZeroCopiesAndAHalfTurnIsUpsideDownAndMirrored) {
  const std::vector<uint16_t> numbers = Numbers();
  const int object = MakePicture(5, 3, numbers);
  const struct {
    int angle;
    bool turned;
  } cases[] = {{0, false}, {360, false}, {-360, false}, {180, true}, {-180, true}, {540, true}};
  for (auto c : cases) {
    FillBack(0);
    ASSERT_EQ(elDraw::DrawRotate(10, 20, 15, 23, c.angle, object, 0, 0, 5, 3), 1) << c.angle;
    EXPECT_EQ(BackRect(10, 20, 5, 3), c.turned ? Turned(numbers) : numbers) << c.angle;
    EXPECT_EQ(CountBack(0), 800 * 600 - 15) << c.angle;
  }
  // The scaled rotation at scale 1 is the plain one.
  FillBack(0);
  ASSERT_EQ(elDraw::DrawRotateScale(10, 20, 15, 23, 180, 1.0f, object, 0, 0, 5, 3), 1);
  EXPECT_EQ(BackRect(10, 20, 5, 3), Turned(numbers));
}

// The rotation as a plain walk over the whole box, with the accumulators
// stepping per column and per row.
std::vector<uint16_t> ReferenceRotate(int W, int H, int angle, const std::vector<uint16_t>& src, int sw, int sh) {
  std::vector<uint16_t> box(static_cast<size_t>(W) * H, 0);
  const int64_t sine = SineTable[angle], cosine = SineTable[angle + 90];
  const int64_t hw = W >> 1, hh = H >> 1, ou = (W - sw) >> 1, ov = (H - sh) >> 1;
  int64_t rowU = 360 * hw + sine * hh - cosine * hw, rowV = 360 * hh - sine * hw - cosine * hh;
  for (int j = 0; j < H; ++j, rowU -= sine, rowV += cosine) {
    int64_t U = rowU, V = rowV;
    for (int i = 0; i < W; ++i, U += cosine, V += sine) {
      const int64_t u = U / 360 - ou, v = V / 360 - ov;
      if (u >= 0 && u < sw && v >= 0 && v < sh && src[v * sw + u] != 0) box[static_cast<size_t>(j) * W + i] = src[v * sw + u];
    }
  }
  return box;
}

TEST_F(RotationTest, EveryAngleMatchesThePlainWalk) {
  std::vector<uint16_t> src;
  for (int i = 0; i < 13 * 9; ++i) src.push_back(i % 11 == 0 ? 0 : static_cast<uint16_t>(i));
  const int object = MakePicture(13, 9, src);
  const struct {
    int W, H;
  } boxes[] = {{13, 9}, {20, 20}, {7, 30}, {40, 11}};
  for (auto b : boxes) {
    for (int angle = 0; angle < 360; angle += 7) {
      FillBack(0);
      ASSERT_EQ(elDraw::DrawRotate(100, 100, 100 + b.W, 100 + b.H, angle, object, 0, 0, 13, 9), 1);
      ASSERT_EQ(BackRect(100, 100, b.W, b.H), ReferenceRotate(b.W, b.H, angle, src, 13, 9))
          << b.W << " x " << b.H << " at " << angle;
    }
  }
}

TEST_F(RotationTest, TransparentSourceAndClippingAtTheBackBufferEdge) {
  std::vector<uint16_t> numbers = Numbers();
  numbers[7] = 0;
  const int object = MakePicture(5, 3, numbers);
  FillBack(0x7777);
  ASSERT_EQ(elDraw::DrawRotate(797, -1, 802, 2, 0, object, 0, 0, 5, 3), 1);
  // Columns 0..2 and rows 1..2 of the picture are on screen.
  EXPECT_EQ(BackRect(797, 0, 3, 2), (std::vector<uint16_t>{6, 7, 0x7777, 11, 12, 13}));
  EXPECT_EQ(CountBack(0x7777), 800 * 600 - 5);
}

TEST_F(RotationTest, TilingFillsTheBoxWithMirroredRepeats) {
  const int object = MakePicture(2, 1, {1, 2});
  FillBack(0);
  // A 6 x 1 box centred on a 2 x 1 source: u runs -2..3 and folds to
  // |u| mod 2.
  ASSERT_EQ(elDraw::DrawRotateTile(0, 0, 6, 1, 0, object, 0, 0, 2, 1), 1);
  EXPECT_EQ(BackRect(0, 0, 6, 1), (std::vector<uint16_t>{1, 2, 1, 2, 1, 2}));
  // Scale 2: u = i - 3 halved and truncated toward 0, then folded.
  ASSERT_EQ(elDraw::DrawRotateScaleTile(0, 1, 8, 2, 0, 2.0f, object, 0, 0, 2, 1), 1);
  EXPECT_EQ(BackRect(0, 1, 8, 1), (std::vector<uint16_t>{2, 2, 1, 1, 1, 2, 2, 1}));
}

TEST_F(RotationTest, FloorScalesEveryChannelAndStepsItsScalesPerRow) {
  const int object = MakeSolid(4, 4, Pixel5(20, 10, 8));
  FillBack(0);
  ASSERT_EQ(elDraw::DrawFloor(0, 0, 4, 2, 0, 1.0f, 0.0f, 1.0f, 0.0f, 0.5f, 2.0f, 1.0f, object, 0, 0, 4, 4), 1);
  EXPECT_EQ(BackRect(0, 0, 4, 2), std::vector<uint16_t>(8, Pixel5(10, 20, 8)));
  // A scale stepping through 0 skips that row instead of dividing by it.
  FillBack(0);
  ASSERT_EQ(elDraw::DrawFloor(0, 0, 4, 3, 0, -1.0f, 1.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, object, 0, 0, 4, 4), 1);
  EXPECT_EQ(BackRect(0, 1, 4, 1), std::vector<uint16_t>(4, 0));
  EXPECT_EQ(BackRect(0, 0, 4, 1), std::vector<uint16_t>(4, Pixel5(20, 10, 8)));
}

}  // namespace
