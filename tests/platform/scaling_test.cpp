// Placement of the scaled picture, the mapping of output points back to the
// picture's pixels, and the density factor.
#include "platform/scaling.h"

#include <gtest/gtest.h>

namespace {

using platform::ScalingMode;

// Checks the geometry of showing an 800 x 600 picture in outputs of many sizes, using numbers
// alone and no window. PlanScaling turns an output size and a mode into a placed rectangle and a
// whole multiple, and that plan is then handed to OutputToSource and SourceToOutput, which must
// agree with each other at the picture's edges and beyond them. DensityFactor and FittingFactor
// stand apart from the plan: they give whole factors from a screen's density and from the room
// available.
struct PlanCase {
  int outputW, outputH;
  ScalingMode mode;
  int x, y, w, h, multiple;
};

// For 1920 x 1080 the two ratios are 2.4 and 1.8, and the smaller decides. Sharp gives 1440 x 1080
// with (1920 - 1440) / 2 = 240 columns on each side, and its multiple is 1.8 rounded up to 2.
// Integer rounds down to 1 and centres 800 x 600, which leads to negative offsets when the output
// is smaller than the picture.
TEST(ScalingTest, PlacesThePictureCentredKeepingItsShape) {
  const PlanCase cases[] = {
      {800, 600, ScalingMode::Sharp, 0, 0, 800, 600, 1},
      {800, 600, ScalingMode::Integer, 0, 0, 800, 600, 1},
      {1920, 1080, ScalingMode::Sharp, 240, 0, 1440, 1080, 2},   // wide screen: height decides
      {1920, 1080, ScalingMode::Integer, 560, 240, 800, 600, 1},
      {2400, 1800, ScalingMode::Integer, 0, 0, 2400, 1800, 3},
      {2400, 1800, ScalingMode::Sharp, 0, 0, 2400, 1800, 3},      // a whole multiple is not reduced
      {1280, 1024, ScalingMode::Sharp, 0, 32, 1280, 960, 2},      // tall screen: width decides
      {3840, 2160, ScalingMode::Integer, 720, 180, 2400, 1800, 3},
      {3840, 2160, ScalingMode::Sharp, 480, 0, 2880, 2160, 4},
      {640, 480, ScalingMode::Sharp, 0, 0, 640, 480, 1},          // smaller: reduced smoothly
      {640, 480, ScalingMode::Integer, -80, -60, 800, 600, 1},    // never below one pixel per pixel
      {0, -5, ScalingMode::Sharp, 0, 0, 1, 1, 1},                 // nonsense sizes stay usable
  };
  for (const PlanCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.outputW << "x" << c.outputH << (c.mode == ScalingMode::Sharp ? " sharp" : " integer"));
    const platform::ScalePlan plan = platform::PlanScaling(800, 600, c.outputW, c.outputH, c.mode);
    EXPECT_EQ(plan.picture.x, c.x);
    EXPECT_EQ(plan.picture.y, c.y);
    EXPECT_EQ(plan.picture.w, c.w);
    EXPECT_EQ(plan.picture.h, c.h);
    EXPECT_EQ(plan.wholeMultiple, c.multiple);
  }
}

// The scale here is 1.8 and the picture starts at x = 240. Column 239 gives -1 / 1.8, which must
// round down to -1; cutting towards zero would give 0 and make the border look like the picture's
// first column. In the same way column 0 gives -133.3 and so -134.
TEST(ScalingTest, OutputPointsMapToThePicturesPixelsAndBordersLieOutside) {
  const platform::ScalePlan plan = platform::PlanScaling(800, 600, 1920, 1080, ScalingMode::Sharp);
  struct {
    int x, y, sourceX, sourceY;
  } const points[] = {
      {240, 0, 0, 0},        {1679, 1079, 799, 599}, {960, 540, 400, 300},
      {239, 10, -1, 5},      {0, 0, -134, 0},        {1680, 1079, 800, 599},
  };
  for (const auto& p : points) {
    int sx = 0, sy = 0;
    platform::OutputToSource(plan, 800, 600, p.x, p.y, sx, sy);
    EXPECT_EQ(sx, p.sourceX) << p.x << "," << p.y;
    EXPECT_EQ(sy, p.sourceY) << p.x << "," << p.y;
  }
}

// Source column 1 at scale 1.8 begins at 241.8. Output column 241 still maps back to 0, so
// SourceToOutput has to round up to 242 for the round trip to hold.
TEST(ScalingTest, SourceCornersMapBackToTheSamePixels) {
  for (auto [w, h, mode] : {std::tuple{1920, 1080, ScalingMode::Sharp}, std::tuple{1920, 1080, ScalingMode::Integer},
                            std::tuple{2400, 1800, ScalingMode::Integer}, std::tuple{1000, 750, ScalingMode::Sharp}}) {
    const platform::ScalePlan plan = platform::PlanScaling(800, 600, w, h, mode);
    // The range runs two columns past each edge, so points in the borders must survive the trip
    // too. A negative x stays negative under % 600, which tries rows above the picture as well.
    for (int x = -2; x <= 802; ++x) {
      int ox = 0, oy = 0, sx = 0, sy = 0;
      platform::SourceToOutput(plan, 800, 600, x, x % 600, ox, oy);
      platform::OutputToSource(plan, 800, 600, ox, oy, sx, sy);
      ASSERT_EQ(sx, x) << w << "x" << h;
      ASSERT_EQ(sy, x % 600) << w << "x" << h;
    }
    int right = 0, bottom = 0;
    // The point (800, 600) lies one past the last pixel and must land exactly on the rectangle's
    // far edge, with no gap or overlap.
    platform::SourceToOutput(plan, 800, 600, 800, 600, right, bottom);
    EXPECT_EQ(right, plan.picture.x + plan.picture.w);
    EXPECT_EQ(bottom, plan.picture.y + plan.picture.h);
  }
}

// The results fit dpi / 96 rounded to the nearest whole number: 140 gives 1.46 and stays at 1, 144
// gives 1.5 and becomes 2. They are held between 1 and 8, so zero or negative densities give 1.
TEST(ScalingTest, DensityFactorIsOneUntilClearlyDenser) {
  const std::pair<float, int> cases[] = {{0.0f, 1},   {-3.0f, 1},   {72.0f, 1},   {96.0f, 1},  {140.0f, 1},
                                         {144.0f, 2}, {192.0f, 2},  {288.0f, 3},  {1e9f, 8}};
  for (auto [dpi, factor] : cases) EXPECT_EQ(platform::DensityFactor(dpi), factor) << dpi;
}

// The requested factor is an upper bound: 8 in 2560 x 1600 drops to 2, since three times 600 is
// 1800. The result is at least 1 even if that does not fit, and an unknown area leaves the request
// as it is.
TEST(ScalingTest, TheWindowFactorIsTheLargestThatFits) {
  struct Case {
    int factor, areaW, areaH, expected;
  } cases[] = {
      {1, 1920, 1080, 1}, {2, 1920, 1080, 1}, {3, 3840, 2160, 3}, {4, 3840, 2160, 3},  // 3200 x 2400 is too tall
      {8, 2560, 1600, 2}, {2, 1600, 1200, 2},  // exactly the area still fits
      {2, 1599, 1200, 1}, {3, 640, 480, 1},    // nothing fits: the picture's own size
      {5, 0, 0, 5},                            // area unknown
      {0, 1920, 1080, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.factor) + " in " + std::to_string(c.areaW) + "x" + std::to_string(c.areaH));
    EXPECT_EQ(platform::FittingFactor(800, 600, c.factor, c.areaW, c.areaH), c.expected);
  }
}

}  // namespace
