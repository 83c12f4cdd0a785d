// The swing's timing and the swing test's sweet spot and boxes.
#include <vector>

#include "party_fixture.h"

namespace {

using PlayerSwing = PartyTest;

TEST_F(PlayerSwing, ShowsColumns6To8ForThirteenFramesEachAndFreezesMovement) {
  Hold({KeySwing, platform::vk::Right});
  std::vector<int32_t> columns;
  do {
    UpdatePlayer();
    columns.push_back(player.frameColumn);
  } while (player.swinging == 1 && columns.size() < 100);
  // 0.2 s per step: the timer first exceeds 0.2 after 13 frames of 1/60 s.
  ASSERT_EQ(columns.size(), 39u);
  for (size_t i = 0; i < columns.size(); ++i) EXPECT_EQ(columns[i], 6 + static_cast<int32_t>(i / 13)) << i;
  EXPECT_FLOAT_EQ(player.x, 300.0f);  // no walking during the swing
  UpdatePlayer();
  EXPECT_GT(player.x, 300.0f);  // and walking again right after it
}

TEST_F(PlayerSwing, SecondPressIsIgnoredButAnArrowRestartsIt) {
  Hold({KeySwing});
  RunPlayer(20);
  ASSERT_EQ(player.frameColumn, 7);  // 20 frames in: the second step
  Release({KeySwing});
  RunPlayer(2);  // a press right after the release sample would read as held
  Hold({KeySwing});
  UpdatePlayer();  // pressed again during the swing
  EXPECT_EQ(player.keySwing, 1u);
  EXPECT_EQ(player.animStep, 1);

  Hold({platform::vk::Left});
  UpdatePlayer();  // an arrow press during the swing starts it over
  EXPECT_EQ(player.animStep, 0);
  EXPECT_EQ(player.swinging, 1);
  UpdatePlayer();
  EXPECT_EQ(player.frameColumn, 6);
}

TEST_F(PlayerSwing, CallWorksDuringASwing) {
  partyMembers[1].x = 400.0f;
  partyMembers[1].y = 200.0f;
  partyMembers[1].knockPhase = 2;
  memberState[1] = Idle;
  Hold({KeySwing});
  RunPlayer(5);
  Hold({KeyCall});
  UpdatePlayer();
  EXPECT_EQ(memberState[1], Follow);
}

struct SwingCase {
  int32_t facing;
  int rx, ry;  // target centre relative to the princess's centre
  int32_t expected;
};

TEST_F(PlayerSwing, SweetSpotAndBoxesFollowTheFacingTable) {
  const SwingCase cases[] = {
      {FacingDown, -36, 0, 2},       {FacingDown, -36, 31, 2},     {FacingDown, -36, 32, 1},
      {FacingDown, -36, 60, 1},      {FacingDown, -36, 75, 0},     {FacingDown, 0, 0, 0},
      {FacingRight, 0, 36, 2},       {FacingRight, 60, 36, 1},     {FacingRight, 80, 36, 0},
      {FacingUp, 36, 0, 2},          {FacingUp, 36, -60, 1},       {FacingUp, 36, 50, 0},
      {FacingLeft, 0, -36, 2},       {FacingLeft, -60, -36, 1},    {FacingLeft, -80, -36, 0},
      {FacingDownRight, -36, 36, 2}, {FacingDownRight, -36, -20, 1}, {FacingDownRight, 20, 36, 1},
      {FacingDownRight, 30, 0, 0},   {FacingUpRight, 36, 36, 2},   {FacingUpRight, 36, -20, 1},
      {FacingUpRight, -20, 36, 1},   {FacingUpRight, -30, 0, 0},   {FacingDownLeft, -36, -36, 2},
      {FacingDownLeft, 20, -36, 1},  {FacingDownLeft, -36, 20, 1}, {FacingDownLeft, 0, 30, 0},
      {FacingUpLeft, 36, -36, 2},    {FacingUpLeft, -20, -36, 1},  {FacingUpLeft, 36, 20, 1},
      {FacingUpLeft, 0, 30, 0},
  };
  player.swinging = 1;
  player.animStep = 2;
  for (const SwingCase& c : cases) {
    player.facing = c.facing;
    int32_t facing = -1;
    // A 56 x 56 target whose centre is (princess centre + r).
    const int32_t result = SwingHitTest(348 + c.rx - 28, 248 + c.ry - 28, 56, 56, 48, 48, facing);
    EXPECT_EQ(result, c.expected) << "facing " << c.facing << " at " << c.rx << ", " << c.ry;
    EXPECT_EQ(facing, c.facing);
  }
}

TEST_F(PlayerSwing, OnlyTheThirdStepCatches) {
  player.facing = FacingRight;
  int32_t facing = -1;
  const int32_t targetX = 348 - 28, targetY = 248 + 36 - 28;
  for (int32_t step : {0, 1, 3}) {
    player.swinging = 1;
    player.animStep = step;
    EXPECT_EQ(SwingHitTest(targetX, targetY, 56, 56, 48, 48, facing), 0) << step;
  }
  player.swinging = 0;
  player.animStep = 2;
  EXPECT_EQ(SwingHitTest(targetX, targetY, 56, 56, 48, 48, facing), 0);
  EXPECT_EQ(facing, FacingRight);
  player.swinging = 1;
  EXPECT_EQ(SwingHitTest(targetX, targetY, 56, 56, 48, 48, facing), 2);
}

TEST_F(PlayerSwing, StuckPressRepeatsTheSwingWhileLocked) {
  Hold({KeySwing});
  UpdatePlayer();
  player.inputLock = 1;
  Release({KeySwing});
  RunPlayer(39);
  // The first swing ended; the stored press starts the next one.
  EXPECT_EQ(player.swinging, 1);
  EXPECT_EQ(player.keySwing, 1u);
}

}  // namespace
