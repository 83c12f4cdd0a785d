// The rules all enemy kinds share: the off-screen freeze, the touch query,
// the dying blink, the shock field, and steering.
#include <cmath>

#include "actors/enemies/enemy_rules.h"
#include "enemy_fixture.h"

namespace {

TEST_F(EnemyTest, EnemiesWhollyOffScreenAreFrozen) {
  // A sprite is 48 px wide and high on an 800 x 600 screen. At -48 its far edge just meets the
  // border and nothing shows, while at -47.5 half a pixel is still inside. The right and bottom
  // limits are the screen size itself.
  struct Case {
    float x, y;
    bool updated;
  } cases[] = {
      {-47.5f, 100, true}, {-48.0f, 100, false}, {799.9f, 100, true}, {800.0f, 100, false},
      {100, -47.5f, true}, {100, -48.0f, false}, {100, 599.9f, true}, {100, 600.0f, false},
  };
  for (const Case& c : cases) {
    ResetEnemies();
    SpawnBlocker(0, c.x, c.y);
    UpdateBlockers();
    // A running idle timer is the sign that the update reached this enemy; a frozen one keeps the
    // 0 it was spawned with.
    EXPECT_EQ(Blockers[0].animTimer > 0.0f, c.updated) << c.x << ", " << c.y;
  }
}

TEST_F(EnemyTest, TouchQueryCountsFrozenEnemiesButNeverAnAbsentMember) {
  SpawnBlocker(0, 2000, 2000);  // far off screen
  // A member's centre is 28 px from its corner, so 1996 puts it at 2024, on the centre of the
  // blocker at 2000. From 1900 it is 96 px short.
  EXPECT_EQ(BlockerTouches(1996, 1996, 0), 1);
  EXPECT_EQ(BlockerTouches(1900, 1996, 0), 0);
  memberState[0] = Absent;
  EXPECT_EQ(BlockerTouches(1996, 1996, 0), 0);
  // Out-of-range member numbers are answered, not indexed.
  EXPECT_EQ(BlockerTouches(1996, 1996, 3), 0);
  EXPECT_EQ(BlockerTouches(1996, 1996, -1), 0);
}

TEST_F(EnemyTest, SpawnsOutsideThePoolAreIgnored) {
  // The pool size is itself the first index past the end, so it has to be refused just like -1.
  for (int slot : {-1, kEnemyPoolSize, 100000}) {
    SpawnStriker(slot, 100, 100);
    SpawnChaser(slot, 100, 100);
    SpawnArcher(slot, 100, 100);
    SpawnBlocker(slot, 100, 100);
  }
  for (int i = 0; i < kEnemyPoolSize; ++i) {
    EXPECT_EQ(Strikers[i].state, kEnemyFree) << i;
    EXPECT_EQ(Chasers[i].state, kEnemyFree) << i;
    EXPECT_EQ(Archers[i].state, kEnemyFree) << i;
    EXPECT_EQ(Blockers[i].state, kEnemyFree) << i;
  }
  SpawnBlocker(kEnemyPoolSize - 1, 100, 100);
  EXPECT_EQ(Blockers[kEnemyPoolSize - 1].state, kEnemyNormal) << "the last slot is a slot";
}

TEST_F(EnemyTest, DyingEnemyBlinksHalfASecondAtATimeWithStrictBounds) {
  struct Case {
    float timer;
    bool drawn;
  } cases[] = {{0.0f, true}, {0.49f, true}, {0.5f, false}, {0.7f, false}, {1.0f, false},
               {1.2f, true}, {1.5f, false}, {1.9f, false}};
  FrameStep = 0.0f;  // the timer stays where the case puts it
  for (const Case& c : cases) {
    ResetEnemies();
    SpawnBlocker(0, 100, 100);
    Blockers[0].state = kEnemyDying;
    Blockers[0].animTimer = c.timer;
    // The back buffer is cleared for each case, otherwise the sprite from an earlier drawn case
    // would still be found in a blank one.
    Frame(UpdateBlockers);
    EXPECT_EQ(ScreenPixel(110, 110) == kSheetColour, c.drawn) << c.timer;
    // The hit row is set in the blank phases too, not just when the sprite is drawn.
    EXPECT_EQ(Blockers[0].facing, kHitRow);
  }
}

TEST_F(EnemyTest, DyingEndsAfterTwoSecondsAndFreesTheSlotForGood) {
  SpawnArcher(0, 100, 100);
  Archers[0].state = kEnemyDying;
  int frames = 0;
  while (Archers[0].state != kEnemyFree && frames < 1000) {
    UpdateArchers();
    ++frames;
  }
  EXPECT_NEAR(frames, 121, 1);  // the first frame past 2.0 s
  // Frame and facing go back to 0 with the slot, so the hit row does not linger in a free record.
  EXPECT_EQ(Archers[0].frame, 0);
  EXPECT_EQ(Archers[0].facing, 0);
}

TEST_F(EnemyTest, FlyingMemberOverAnEnemyWhoseDyingJustEndedFindsNothing) {
  // Member 0 passes through enemies; members 1 and 2 would land on them.
  for (int k = 0; k < MemberCount; ++k) {
    ResetEnemies();
    ResetItems();
    // Clears the Flying state left by the previous pass, so that one member at a time is in the
    // air.
    for (int m = 0; m < MemberCount; ++m) memberState[m] = Idle;
    memberState[k] = Flying;
    partyMembers[k].x = 100 + 24 - 28;  // its centre on the enemy's centre
    partyMembers[k].y = 100 + 24 - 28;
    SpawnStriker(0, 100, 100);
    SpawnBlocker(0, 100, 100);
    // Strikers time their death in dyingTimer, whereas the other kinds use animTimer, so each
    // needs its own field set.
    Strikers[0].state = kEnemyDying;
    Strikers[0].dyingTimer = 1.995f;  // this frame passes 2 s
    Blockers[0].state = kEnemyDying;
    Blockers[0].animTimer = 1.995f;
    UpdateStrikers();
    UpdateBlockers();
    EXPECT_EQ(Strikers[0].state, kEnemyFree) << "member " << k;
    EXPECT_EQ(Blockers[0].state, kEnemyFree) << "member " << k;
    // Each update frees the slot and may still test for touches in the same call. A freed enemy
    // must not count there, or member 1 or 2 would land on it.
    EXPECT_EQ(memberState[k], Flying) << "member " << k << " lands on nothing";
  }
}

TEST_F(EnemyTest, ShockFieldRadiusFollowsTheLaunch) {
  LandMage(300, 200);
  for (uint8_t power : {0, 1}) {
    ResetEnemies();
    partyMembers[2].powerLaunch = power;
    SpawnStriker(0, 440, 200);  // 140 px from the centre
    // Keeps the striker from drawing a direction and walking, which would change its distance from
    // the field.
    Strikers[0].cycleStarted = 1;
    Strikers[0].roll = 99;  // stands still
    Frame(UpdateStrikers);
    // A field of 250 reaches 125 px from its centre, short of the striker's 140. The power launch
    // makes it 375, which reaches 187.5 px.
    EXPECT_EQ(Strikers[0].state == kEnemyShocked, power == 1) << int(power);
    EXPECT_FLOAT_EQ(Strikers[0].shockSize, power ? 375.0f : 250.0f);
    EXPECT_EQ(ScreenPixel(300, 200), kFieldColour) << "the striker draws the field";
  }
}

TEST_F(EnemyTest, FieldNeitherRevivesNorSavesADyingEnemy) {
  LandMage(100, 100);
  SpawnBlocker(0, 100, 100);
  UpdateBlockers();
  ASSERT_EQ(Blockers[0].state, kEnemyShocked);
  Blockers[0].state = kEnemyDying;
  // The idle animation uses this same timer, so whatever it had counted would shorten the two
  // seconds of dying.
  Blockers[0].animTimer = 0.0f;
  // Ten seconds cover both the 2 s death and the 4 s field, with the mage still landed throughout.
  for (int i = 0; i < 600; ++i) UpdateBlockers();
  EXPECT_EQ(Blockers[0].state, kEnemyFree);
}

TEST_F(EnemyTest, ShockedEnemyReturnsToNormalWhenItsFieldEnds) {
  LandMage(100, 100);
  SpawnBlocker(0, 100, 100);
  UpdateBlockers();
  ASSERT_EQ(Blockers[0].state, kEnemyShocked);
  // With the mage no longer landed the field cannot be started again, so the count below measures
  // a single one.
  memberState[2] = Idle;
  // Starts at 1 for the update above, which already used up one frame of the field.
  int frames = 1;
  while (Blockers[0].state == kEnemyShocked && frames < 1000) {
    UpdateBlockers();
    ++frames;
  }
  EXPECT_NEAR(frames / 60.0, 4.0, 0.05);
  EXPECT_EQ(Blockers[0].state, kEnemyNormal);
  EXPECT_EQ(Blockers[0].facing, 0);
  EXPECT_EQ(Blockers[0].shockFlag, 0);
}

TEST(EnemySteering, FacingFromHeadingLaterRuleWinsOnSharedBounds) {
  struct Case {
    float heading;
    int32_t facing;
  } cases[] = {{0.0f, 2}, {0.5f, 0}, {1.0f, 0}, {2.0f, 1}, {3.0f, 1}, {4.0f, 3}, {-1.0f, 3}, {4.5f, 3}};
  // Headings are radians with y growing downward: 0 faces right (2), 1.0 down (0), 3.0 left (1),
  // and both -1.0 and 4.0 up (3).
  for (const Case& c : cases) EXPECT_EQ(FacingFromHeading(c.heading), c.facing) << c.heading;
}

TEST(EnemySteering, TargetStraightAboveOrBelowKeepsTheArctangentDefined) {
  float dx, dy;
  // Enemy centre at x = 112; a target whose +24 point is straight above.
  const float up = HeadingToward(100, 300, 88, 100, dx, dy);
  EXPECT_NEAR(up, -1.5707963, 1e-5);
  EXPECT_EQ(FacingFromHeading(up), 3);
  const float down = HeadingToward(100, 100, 88, 300, dx, dy);
  EXPECT_NEAR(down, 1.5707963, 1e-5);
  EXPECT_EQ(FacingFromHeading(down), 0);
  // Level this time: 88 + 24 and 100 + 12 are both 112, so dy is 0 and the target on the left
  // gives half a turn.
  const float left = HeadingToward(300, 100, 0, 88, dx, dy);
  EXPECT_NEAR(left, 3.141592, 1e-5);
}

}  // namespace
