// Knockback, invulnerability and blinking, and the walk and stand cycles.
#include <vector>

#include "party_fixture.h"

namespace {

using PlayerKnockback = PartyTest;

// What a striker's strike writes into the princess's record.
void Strike(float knockAngle) {
  player.invulnerable = 1;
  player.knockAngle = knockAngle;
  player.invulnerableTimer = 1.0f;
  player.controlMode = 0;
  player.life -= 1;
}

TEST_F(PlayerKnockback, PushesHerAwayFromTheStrikeForHalfASecond) {
  Strike(0.0f);  // struck from the right
  int frames = 0;
  while (player.controlMode == 0 && frames < 100) {
    UpdatePlayer();
    ++frames;
    if (player.controlMode == 0) {
      EXPECT_EQ(player.frameColumn, 11);
    }
  }
  EXPECT_EQ(frames, 30);  // the timer exceeds 0.5 after 30 steps
  EXPECT_NEAR(player.x, 300.0f - 30 * 100.0f / 60.0f, 0.01f);
  EXPECT_NEAR(player.y, 200.0f, 0.01f);
  EXPECT_EQ(player.facing, FacingRight);
  EXPECT_EQ(player.life, 17);
  // The countdown did not run during the knockback.
  EXPECT_FLOAT_EQ(player.invulnerableTimer, 1.0f);
}

TEST_F(PlayerKnockback, ShorterWhenTheAnimationTimerWasAlreadyRunning) {
  player.animTimer = 0.3f;
  Strike(1.0f);
  int frames = 0;
  while (player.controlMode == 0 && frames < 100) {
    UpdatePlayer();
    ++frames;
  }
  EXPECT_EQ(frames, 12);
  EXPECT_LT(player.y, 200.0f);  // struck from below: pushed up
}

TEST_F(PlayerKnockback, StaysPutOutsideTheMovementBoundsButEndsOnTime) {
  const float positions[][2] = {{712.0f, 200.0f}, {-8.0f, 200.0f}, {300.0f, 514.0f}, {300.0f, -10.0f}};
  for (const auto& p : positions) {
    SetUp();
    player.x = p[0];
    player.y = p[1];
    Strike(3.141592f);
    RunPlayer(30);
    EXPECT_EQ(player.controlMode, 1);
    EXPECT_FLOAT_EQ(player.x, p[0]);
    EXPECT_FLOAT_EQ(player.y, p[1]);
  }
}

TEST_F(PlayerKnockback, FacingFromAngleTestsInOrder) {
  const struct {
    float angle;
    int32_t facing;
  } cases[] = {{-1.5f, FacingUp},   {-1.0f, FacingUp},  {-0.5f, FacingRight}, {0.0f, FacingRight},
               {0.5f, FacingDown},  {1.0f, FacingDown}, {2.0f, FacingLeft},   {3.0f, FacingLeft},
               {4.0f, FacingUp},    {4.5f, FacingUp}};
  for (const auto& c : cases) EXPECT_EQ(FacingFromAngle(c.angle, FacingDownLeft), c.facing) << c.angle;
}

TEST_F(PlayerKnockback, InvulnerabilityBlinksEveryTenthAndEnds) {
  player.invulnerable = 1;
  player.invulnerableTimer = 1.0f;
  std::vector<uint32_t> blinks;
  int frames = 0;
  while (player.invulnerable == 1 && frames < 200) {
    UpdatePlayer();
    blinks.push_back(player.blinkPhase);
    ++frames;
  }
  // 61 steps take the timer to just below 0, the next frame clears it.
  EXPECT_EQ(frames, 62);
  EXPECT_EQ(player.blinkPhase, 0u);
  EXPECT_EQ(blinks[0], 1u);   // 0.983 -> 9
  EXPECT_EQ(blinks[6], 0u);   // 0.883 -> 8
  EXPECT_EQ(blinks[12], 1u);  // 0.783 -> 7
  for (uint32_t b : blinks) EXPECT_LE(b, 1u);
}

TEST_F(PlayerKnockback, LifeCanGoBelowZeroWithoutConsequence) {
  player.life = 0;
  Strike(0.0f);
  RunPlayer(40);
  EXPECT_EQ(player.life, -1);
  EXPECT_EQ(player.controlMode, 1);
}

using PlayerAnimation = PartyTest;

std::vector<int32_t> ColumnsEvery18Frames(int steps) {
  std::vector<int32_t> columns;
  for (int i = 0; i < steps; ++i) {
    for (int f = 0; f < 18; ++f) UpdatePlayer();
    columns.push_back(player.frameColumn);
  }
  return columns;
}

TEST_F(PlayerAnimation, WalkRunsForthAndBackStandingToggles) {
  player.inputLock = 1;  // keep her in place; the stored phases still animate
  player.keyRight = 1;
  UpdatePlayer();  // the press resets the cycle; column 2 for 0.3 s
  EXPECT_EQ(player.frameColumn, 2);
  player.keyRight = 3;
  for (int f = 0; f < 17; ++f) UpdatePlayer();
  EXPECT_EQ(player.frameColumn, 3);
  EXPECT_EQ(ColumnsEvery18Frames(6), (std::vector<int32_t>{4, 5, 4, 3, 2, 3}));

  player.keyRight = 0;
  player.animStep = 0;
  EXPECT_EQ(ColumnsEvery18Frames(3), (std::vector<int32_t>{1, 0, 1}));
}

TEST_F(PlayerAnimation, SwingEndingOnABackwardWalkShowsTheFirstWalkColumn) {
  player.inputLock = 1;
  player.keyRight = 3;
  player.swinging = 1;
  player.animStep = 2;
  player.animDelta = -1;
  player.animTimer = 0.2f;
  UpdatePlayer();  // the swing's last step ends
  ASSERT_EQ(player.swinging, 0);
  for (int f = 0; f < 18; ++f) UpdatePlayer();
  EXPECT_EQ(player.animStep, -1);
  EXPECT_EQ(player.frameColumn, 2);
  // The rule then flips the direction at both 0 and -1, so the column stays
  // on the first walk column until an arrow changes.
  EXPECT_EQ(ColumnsEvery18Frames(3), (std::vector<int32_t>{2, 2, 2}));
  EXPECT_EQ(player.animStep, 0);  // -1, 0, -1, 0
}

}  // namespace
