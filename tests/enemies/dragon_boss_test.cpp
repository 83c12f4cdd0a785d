// The dragon's entrance.
#include "actors/enemies/dragon_boss.h"
#include "enemy_fixture.h"

namespace {

TEST_F(EnemyTest, FirstCallSetsUpLocksAndTakesOneStep) {
  UpdateDragonBoss();
  EXPECT_EQ(player.inputLock, 1u);
  // Wings and head come down at the same 40 px per second, so the head stays 146 px above the
  // wings, from -396 and -250 here to -146 and 0 at the end.
  EXPECT_FLOAT_EQ(dragonBoss.wingY, -250.0f + 40.0f * FrameStep);
  EXPECT_FLOAT_EQ(dragonBoss.headY, -396.0f + 40.0f * FrameStep);
  EXPECT_FLOAT_EQ(dragonBoss.wingX, 100.0f);
  EXPECT_FLOAT_EQ(dragonBoss.headX, 150.0f);
  EXPECT_EQ(dragonBoss.phase, 0);
}

TEST_F(EnemyTest, WingFramesCycleAndTheEntranceEndsAfterAboutTwelveSeconds) {
  std::vector<char> digits;
  // The character at index 23 is the wing frame's digit, so a change in it marks a new frame.
  char last = dragonWingName[23];
  int frames = 0;
  while (dragonBoss.done == 0 && frames < 2000) {
    UpdateDragonBoss();
    ++frames;
    if (dragonWingName[23] != last) {
      last = dragonWingName[23];
      digits.push_back(last);
    }
    // Checked again after the update, because the call that ends the entrance also releases the
    // input lock.
    if (dragonBoss.done == 0) {
      EXPECT_EQ(player.inputLock, 1u);
    }
  }
  // Has to stop the test when it fails: begin() + 8 would run past the end of a shorter list.
  ASSERT_GE(digits.size(), 8u);
  const std::vector<char> first(digits.begin(), digits.begin() + 8);
  EXPECT_EQ(first, (std::vector<char>{'1', '2', '1', '0', '1', '2', '1', '0'}));
  EXPECT_EQ(digits.back(), '0') << "settles on frame 0";
  EXPECT_NEAR(frames / 60.0, 12.1, 0.3);
  EXPECT_EQ(player.inputLock, 0u);
  EXPECT_FLOAT_EQ(dragonBoss.wingY, 0.0f);
  EXPECT_FLOAT_EQ(dragonBoss.headY, -146.0f);
  EXPECT_EQ(dragonBoss.headColumn, 0);
  // Done: nothing changes any more and set-up never runs again.
  player.inputLock = 1;
  for (int i = 0; i < 60; ++i) UpdateDragonBoss();
  EXPECT_EQ(player.inputLock, 1u);
  EXPECT_FLOAT_EQ(dragonBoss.headY, -146.0f);
}

TEST_F(EnemyTest, DescentEndsOnlyOncePastMinusFive) {
  // Set-up has to be over before the fields are changed by hand, since the first call writes the
  // starting positions.
  UpdateDragonBoss();
  // Without speed the wings stay exactly where the test puts them, so -5.0 is judged as -5.0 and
  // not one step further on.
  dragonBoss.wingVY = 0;
  dragonBoss.wingY = -5.0f;
  UpdateDragonBoss();
  EXPECT_EQ(dragonBoss.phase, 0);
  dragonBoss.wingY = -4.9f;
  UpdateDragonBoss();
  EXPECT_EQ(dragonBoss.phase, 1);
  // The head had barely left -396, so -151 is a position assigned on the change of phase: 146
  // above -5.
  EXPECT_FLOAT_EQ(dragonBoss.headY, -151.0f);
}

}  // namespace
