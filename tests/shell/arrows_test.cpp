#include "shell/arrows.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "actors/party/player.h"
#include "el/system/el_system.h"

namespace {

class ArrowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetArrows();
    player = Player{};
    // The arrows aim at (x + 43, y + 43): (143, 243).
    player.x = 100;
    player.y = 200;
    FrameStep = 0.016666668f;
  }
  void TearDown() override { ResetArrows(); }
};

struct AimCase {
  double x, y;     // shooter
  int32_t angle;   // degrees
  int32_t frame;   // ArrowFrame
};

// Names the case in test listings (the default prints raw bytes).
void PrintTo(const AimCase& c, std::ostream* os) { *os << "from (" << c.x << ", " << c.y << ")"; }

class ArrowAim : public ArrowsTest, public ::testing::WithParamInterface<AimCase> {};

TEST_P(ArrowAim, AimsAtThePrincessAndPicksTheColumn) {
  const AimCase& c = GetParam();
  ShootArrow(c.x, c.y, 401);
  ASSERT_EQ(Arrows[0].active, 1);
  EXPECT_EQ(Arrows[0].angle, c.angle);
  EXPECT_EQ(ArrowFrame, c.frame);
  EXPECT_EQ(Arrows[0].x, static_cast<float>(c.x));
  EXPECT_EQ(Arrows[0].y, static_cast<float>(c.y));
  EXPECT_NEAR(std::hypot(Arrows[0].vx, Arrows[0].vy), 100.0f, 0.001f);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, ArrowAim,
    ::testing::Values(
        AimCase{143, 100, 90, 2},    // straight above her: dx = 0, flies down
        AimCase{143, 400, -90, 0},   // straight below: flies up
        AimCase{300, 243, 180, 3},   // straight right of her: flies left
        AimCase{50, 243, 0, 1},      // straight left of her: flies right
        AimCase{43, 143, 45, 1},     // down-right at 45 degrees
        AimCase{243, 143, 134, 2},   // down-left: the float sum falls just short of 135
        AimCase{243, 343, 225, 3},   // up-left
        AimCase{43, 343, -45, 0},    // up-right
        // Up-left, where adding the single-precision pi rounds the float
        // angle one step higher than the double 3.141592 would: 230, not 229.
        AimCase{143 + 485, 243 + 578, 230, 0}));

TEST_F(ArrowsTest, StraightDownHasAlmostNoSidewaysSpeed) {
  ShootArrow(143, 100, 401);
  EXPECT_NEAR(Arrows[0].vx, 0.0f, 0.001f);
  EXPECT_NEAR(Arrows[0].vy, 100.0f, 0.001f);
}

TEST_F(ArrowsTest, ANewShotTurnsEveryArrowAndOtherCommandsOnlyTurn) {
  ShootArrow(143, 100, 401);  // down
  EXPECT_EQ(ArrowFrame, 2);
  ShootArrow(300, 243, 401);  // left
  EXPECT_EQ(ArrowFrame, 3);
  EXPECT_EQ(Arrows[0].angle, 90);  // the first arrow keeps its heading
  EXPECT_EQ(Arrows[1].angle, 180);
  // Another command fires nothing but still sets the column from the last aim.
  ArrowFrame = 0;
  ShootArrow(143, 100, 400);
  EXPECT_EQ(Arrows[2].active, 0);
  EXPECT_EQ(ArrowFrame, 3);
}

TEST_F(ArrowsTest, FullPoolDropsTheShot) {
  for (int i = 0; i < kArrowCount; ++i) ShootArrow(143, 100, 401);
  for (int i = 0; i < kArrowCount; ++i) ASSERT_EQ(Arrows[i].active, 1) << i;
  Arrows[500].x = 1.0f;
  ShootArrow(300, 243, 401);
  EXPECT_EQ(Arrows[500].x, 1.0f);
  EXPECT_EQ(ArrowFrame, 3);
  // The first free record is reused.
  Arrows[700].active = 0;
  ShootArrow(300, 243, 401);
  EXPECT_EQ(Arrows[700].active, 1);
  EXPECT_EQ(Arrows[700].angle, 180);
}

TEST_F(ArrowsTest, FireRefusesAnActiveRecord) {
  Arrow arrow;
  EXPECT_EQ(FireArrow(arrow, 1, 2, 0), 1);
  EXPECT_EQ(FireArrow(arrow, 5, 6, 90), 0);
  EXPECT_EQ(arrow.x, 1.0f);
  EXPECT_EQ(arrow.angle, 0);
}

struct BoundsCase {
  float x, y;
  bool retired;
};

// Names the case in test listings (the default prints raw bytes).
void PrintTo(const BoundsCase& c, std::ostream* os) { *os << "at (" << c.x << ", " << c.y << ")"; }

class ArrowBounds : public ArrowsTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(ArrowBounds, RetiresAfterOneMoreMoveOnceOutside) {
  const BoundsCase& c = GetParam();
  Arrow arrow;
  FireArrow(arrow, c.x, c.y, 0);  // flies right at 100 px/s
  UpdateArrow(arrow);
  EXPECT_EQ(arrow.active, c.retired ? 0 : 1);
  // Moved in every case, including the frame it was retired in.
  EXPECT_FLOAT_EQ(arrow.x, c.x + 0.016666668f * 100.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, ArrowBounds,
    ::testing::Values(BoundsCase{840, 300, false}, BoundsCase{840.5f, 300, true},
                      BoundsCase{-40, 300, false}, BoundsCase{-40.5f, 300, true},
                      BoundsCase{300, 640, false}, BoundsCase{300, 640.5f, true},
                      BoundsCase{300, -40, false}, BoundsCase{300, -40.5f, true}));

TEST_F(ArrowsTest, UpdateArrowsMovesOnlyActiveArrows) {
  ShootArrow(143, 100, 401);
  Arrows[1].x = 5;  // inactive
  UpdateArrows();
  EXPECT_NEAR(Arrows[0].y, 100 + 0.016666668f * 100, 0.001f);
  EXPECT_EQ(Arrows[1].x, 5.0f);
}

}  // namespace
