// Strikers: wandering, detection, the chase and the strike.
#include <cmath>

#include "enemy_fixture.h"

namespace {

// A striker standing still for now, its cycle already under way.
StrikerRecord& StillStriker(int slot, float x, float y) {
  SpawnStriker(slot, x, y);
  StrikerRecord& s = Strikers[slot];
  // Marks the cycle as drawn, so the next update keeps the roll and choice given here instead of
  // picking new ones.
  s.cycleStarted = 1;
  s.roll = 99;
  s.choice = 0;
  // Half a second in is still within the two walking seconds of a cycle, so a test that sets a
  // direction sees it walked at once.
  s.wanderTimer = 0.5f;
  return s;
}

// A chasing striker in the middle of its strike, on the given frame and
// facing, with target t in range.
StrikerRecord& StrikingStriker(float x, float y, int32_t frame, int32_t facing, int t) {
  StrikerRecord& s = StillStriker(0, x, y);
  s.state = kEnemyChasing;
  s.act = 2;
  s.frame = frame;
  s.facing = facing;
  // Target 0 is the princess and target t is party member t - 1. The distance of 10 is under the
  // 24 px at which a striker strikes.
  s.inRange[t] = 1;
  s.dist[t] = 10;
  return s;
}

// Right and bottom are exclusive.
bool AnyPixel(int left, int top, int right, int bottom, uint16_t value) {
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (EnemyTest::ScreenPixel(x, y) == value) return true;
  return false;
}

TEST_F(EnemyTest, WanderRespectsTheWorldEdgeConditions) {
  SendPartyAway();
  // With everybody out of detection range no chase can start and override the wander step.
  player.x = player.y = 5000;
  struct Case {
    int32_t choice;
    float x;
    bool moves;
  } cases[] = {
      {1, 740.0f, false},  // right
      {1, 739.0f, true},   //
      {5, 740.0f, false},  // up-right
      {6, 740.0f, false},  // down-right
      {2, 740.0f, true},   // left is allowed
  };
  for (const Case& c : cases) {
    ResetEnemies();
    StrikerRecord& s = StillStriker(0, c.x, 300);
    s.choice = c.choice;
    UpdateStrikers();
    // Walking right stops at x = 740, and the two rightward diagonals obey the same limit. Only x
    // is compared, so a diagonal's vertical movement plays no part.
    EXPECT_EQ(s.x != c.x, c.moves) << c.choice << " at " << c.x;
  }
}

TEST_F(EnemyTest, WanderCycleWalksTwoSecondsThenStands) {
  SendPartyAway();
  player.x = player.y = 5000;
  // A seed whose first draw picks a direction rather than standing still.
  unsigned seed = 1;
  // The seed is searched for rather than fixed because rand() gives different sequences on
  // different C libraries.
  for (;; ++seed) {
    std::srand(seed);
    if (std::rand() % 100 < 96) break;
  }
  // The search used up the first number, so seeding again hands that same number to the striker.
  std::srand(seed);
  SpawnStriker(0, 300, 300);
  StrikerRecord& s = Strikers[0];
  float walked = 0, lastX = s.x, lastY = s.y;
  for (int frame = 0; frame < 120; ++frame) {
    UpdateStrikers();
    // Adding up the step lengths gives the path walked in any of the directions, diagonals
    // included.
    walked += std::hypot(s.x - lastX, s.y - lastY);
    lastX = s.x;
    lastY = s.y;
  }
  EXPECT_NEAR(walked, 100.0f, 2.0f) << "two seconds at 50 px/s";
  const float standX = s.x;
  // 50 updates stay inside the standing second, short of the 60 after which a new cycle could walk
  // off again.
  for (int frame = 0; frame < 50; ++frame) UpdateStrikers();
  EXPECT_FLOAT_EQ(s.x, standX) << "the last second of a cycle stands";
}

TEST_F(EnemyTest, DetectionChasesBelow150Only) {
  SendPartyAway();
  for (float gap : {149.9f, 150.0f}) {
    ResetEnemies();
    StrikerRecord& s = StillStriker(0, player.x - gap, player.y);
    UpdateStrikers();
    EXPECT_EQ(s.state == kEnemyChasing, gap < 150.0f) << gap;
  }
}

TEST_F(EnemyTest, PrincessWinsOverPartyMembersAsTarget) {
  // Member 0 is only 20 px away and the princess 80, so a choice by distance would take the
  // member. At 20 px it would also be struck at instead of walked to.
  partyMembers[0].x = 320;
  partyMembers[0].y = 300;
  player.x = 380;
  player.y = 300;
  StrikerRecord& s = StillStriker(0, 300, 300);
  UpdateStrikers();
  ASSERT_EQ(s.state, kEnemyChasing);
  EXPECT_EQ(s.inRange[0], 1);
  UpdateStrikers();
  EXPECT_GT(s.x, 300.0f) << "walks toward the princess, to the right";
}

TEST_F(EnemyTest, StrikesBelow24AndWalksAtExactly24) {
  SendPartyAway();
  for (float dist : {23.9f, 24.0f}) {
    ResetEnemies();
    StrikerRecord& s = StillStriker(0, 560, 500);
    s.state = kEnemyChasing;
    s.inRange[0] = 1;
    // The choice between striking and walking uses this stored distance; the princess is really 40
    // px away, where 23.9 would never lead to a strike.
    s.dist[0] = dist;
    UpdateStrikers();
    EXPECT_EQ(s.act, dist < 24.0f ? 2 : 1) << dist;
  }
}

TEST_F(EnemyTest, OneStrikeCostsOnceForEachVictim) {
  // Frame 6 is a frame on which the blow lands, and facing 0 is down.
  StrikingStriker(300, 300, 6, 0, 0);  // the blow's box lies below
  player.x = 290;
  player.y = 310;
  partyMembers[1].x = 280;
  partyMembers[1].y = 300;
  Frame(UpdateStrikers);
  EXPECT_EQ(player.life, 16);
  EXPECT_EQ(player.invulnerable, 1);
  EXPECT_EQ(player.controlMode, 0);
  EXPECT_FLOAT_EQ(player.knockAngle, 4.712388f);
  EXPECT_FLOAT_EQ(player.invulnerableTimer, 1.0f);
  EXPECT_EQ(partyMembers[1].invulnerable, 1);
  EXPECT_EQ(partyMembers[1].knockPhase, 0);
  EXPECT_FLOAT_EQ(partyMembers[1].invulnerableTimer, 4.0f);
  EXPECT_EQ(ScreenPixel(310, 330), 0x0F0F) << "the blow is drawn";
  // The strike is still under way, but the invulnerability set by the first hit keeps the second
  // update from taking another 2 life.
  UpdateStrikers();
  EXPECT_EQ(player.life, 16);
}

TEST_F(EnemyTest, FlyingMemberInTheBlowIsNotHurtButTheHitIsReported) {
  SendPartyAway();
  player.x = player.y = 5000;
  StrikingStriker(300, 300, 7, 2, 1);  // striking to the right at member 0
  partyMembers[0].x = 310;
  partyMembers[0].y = 290;
  memberState[0] = Flying;
  Frame(UpdateStrikers);
  EXPECT_EQ(player.life, 18);
  EXPECT_EQ(partyMembers[0].invulnerable, 0);
  // The message is recognised by its text colour in the top left corner, as reading the glyphs is
  // not needed.
  EXPECT_TRUE(AnyPixel(0, 40, 60, 52, platform::PackRgb(0, 0, 128))) << "当たった is printed";
}

TEST_F(EnemyTest, StrikeAnimationEndsAndClearsTheTargets) {
  SendPartyAway();
  player.x = player.y = 5000;
  StrikerRecord& s = StrikingStriker(300, 300, 7, 0, 0);
  // At exactly 0.5 the last frame still holds, so one more step carries it past the limit and ends
  // the strike in this update.
  s.animTimer = 0.5f;
  UpdateStrikers();
  EXPECT_EQ(s.frame, 0);
  EXPECT_EQ(s.act, 0);
  EXPECT_EQ(s.state, kEnemyChasing) << "detection never ends a chase";
  UpdateStrikers();
  EXPECT_EQ(s.state, kEnemyNormal) << "the chase step, finding nobody, goes back to wandering";
  // A striker drops its old cycle and draws a new one, unlike a chaser, which resumes the one it
  // had.
  EXPECT_EQ(s.cycleStarted, 0);
}

}  // namespace
