// Archers: detection at 273 px and the shot cycle.
#include "enemy_fixture.h"

namespace {

// Adds up the active flags, which equals the number of arrows in flight as long as each flag is 0
// or 1.
int ActiveArrows() {
  int n = 0;
  for (const Arrow& a : Arrows) n += a.active;
  return n;
}

TEST_F(EnemyTest, ArcherShootsOnlyWithinItsRange) {
  for (float gap : {272.9f, 273.0f}) {
    // A fresh pool for each pass, or the shooting flag raised at 272.9 would still be standing
    // when 273.0 is tried.
    ResetEnemies();
    // Centre (sx + 24) to the princess's (x + 48), along x only.
    SpawnArcher(0, player.x + 48 - gap - 24, player.y + 48 - 24);
    UpdateArchers();
    EXPECT_EQ(Archers[0].shooting, gap < 273.0f ? 1 : 0) << gap;
  }
}

TEST_F(EnemyTest, ArrowsFollowEachOtherAtTheCycleLength) {
  SpawnArcher(0, player.x - 100, player.y);
  std::vector<int> shots;
  // A shot is a slot going from inactive to active between two frames, so last frame's flags have
  // to be kept for comparison.
  std::vector<int32_t> wasActive(kArrowCount, 0);
  for (int frame = 0; frame < 700; ++frame) {
    UpdateArchers();
    UpdateArrows();
    for (int i = 0; i < kArrowCount; ++i) {
      if (Arrows[i].active && !wasActive[i]) shots.push_back(frame);
      wasActive[i] = Arrows[i].active;
    }
  }
  // With four shots, the loop below compares at least two later intervals with the first one.
  ASSERT_GE(shots.size(), 4u);
  for (size_t i = 2; i < shots.size(); ++i) {
    EXPECT_EQ(shots[i] - shots[i - 1], shots[1] - shots[0]);
  }
  // Five frame steps of a little over half a second each.
  EXPECT_NEAR((shots[1] - shots[0]) / 60.0, 2.5, 0.1);
  EXPECT_NE(Archers[0].frame, 5);
}

TEST_F(EnemyTest, CycleStartedLoosesItsArrowAfterThePrincessLeaves) {
  SpawnArcher(0, player.x - 100, player.y);
  UpdateArchers();
  ASSERT_EQ(Archers[0].shooting, 1);
  player.x = player.y = 5000;
  int frames = 0;
  // The cap of 400 frames, well over one 2.5 s cycle, makes a missing arrow fail the test instead
  // of hanging it.
  while (ActiveArrows() == 0 && frames < 400) {
    UpdateArchers();
    ++frames;
  }
  EXPECT_EQ(ActiveArrows(), 1);
  // 200 more frames are over 3.3 s, longer than a whole cycle, so the one under way has time to
  // finish.
  for (int i = 0; i < 200; ++i) UpdateArchers();
  EXPECT_EQ(Archers[0].shooting, 0) << "no new cycle with the princess away";
}

TEST_F(EnemyTest, ArcherOutOfRangeIdlesOnTwoFramesHalfASecondEach) {
  SpawnArcher(0, 100, 100);  // far beyond 273 px of the princess
  std::vector<int32_t> frames;
  std::vector<int> lengths;
  for (int i = 0; i < 130; ++i) {
    UpdateArchers();
    // Run-length record: a change of frame opens a new entry, and lengths counts the updates that
    // each entry lasted.
    if (frames.empty() || frames.back() != Archers[0].frame) {
      frames.push_back(Archers[0].frame);
      lengths.push_back(0);
    }
    ++lengths.back();
  }
  EXPECT_EQ(Archers[0].shooting, 0);
  EXPECT_EQ(frames, (std::vector<int32_t>{0, 1, 0, 1, 0}));
  // The first and last runs are left out. Four runs of 31 use up 124 of the 130 updates, so the
  // fifth is cut off after about 6.
  for (size_t i = 1; i + 1 < lengths.size(); ++i) EXPECT_NEAR(lengths[i], 31, 1) << i;
}

TEST_F(EnemyTest, ShockedArcherTremblesOnTheHitRowAndStopsShooting) {
  LandMage(200, 200);
  SpawnArcher(0, 200, 200);
  const float startX = Archers[0].x;
  std::vector<float> xs;
  for (int frame = 0; frame < 130; ++frame) {
    UpdateArchers();
    xs.push_back(Archers[0].x);
  }
  EXPECT_EQ(Archers[0].state, kEnemyShocked);
  EXPECT_EQ(Archers[0].facing, kHitRow);
  EXPECT_EQ(ActiveArrows(), 0);
  bool movedLeft = false;
  // The exact comparison works because whole numbers this small are held exactly in a float.
  for (float x : xs) movedLeft |= x == startX - 2.0f;
  EXPECT_TRUE(movedLeft);
}

}  // namespace
