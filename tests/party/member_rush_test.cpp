// The room change as the party sees it: rushing to the princess, riding
// with her through the scroll and walking back to the slots.
#include <cmath>

#include "party_fixture.h"

namespace {

class MemberRush : public PartyTest {
 protected:
  // What the room change writes when it starts.
  static void StartRush(int k) {
    memberState[k] = Rush;
    partyMembers[k].rushSpeedX = std::fabs(PlayerCentreX() - MemberCentreX(k)) / 0.5f;
    partyMembers[k].rushSpeedY = std::fabs(PlayerCentreY() - MemberCentreY(k)) / 0.5f;
  }
  static int FramesUntil(int k, int32_t state, int limit) {
    int frames = 0;
    while (memberState[k] != state && frames < limit) {
      UpdateParty();
      ++frames;
    }
    return frames;
  }
};

TEST_F(MemberRush, FarMemberSlightlyOffAxisStillGetsCarried) {
  // This set-up used to overshoot on x for ever around the princess.
  player.x = 740.0f;
  player.y = 300.0f;
  player.inputLock = 1;
  PlaceMember(0, Idle, PlayerCentreX() - 700.0f, PlayerCentreY() - 10.0f);
  StartRush(0);
  const int frames = FramesUntil(0, Carried, 600);
  EXPECT_LT(frames, 60);
  ASSERT_EQ(memberState[0], Carried);
  EXPECT_FLOAT_EQ(partyMembers[0].x, player.x + 24.0f);
  EXPECT_FLOAT_EQ(partyMembers[0].y, player.y + 24.0f);
}

TEST_F(MemberRush, RushFromManyPlacesEndsCarriedWithoutPassingHer) {
  player.inputLock = 1;
  const float offsets[][2] = {{-700, -10}, {-700, 19}, {690, 12}, {-300, -250}, {0, 300},
                              {5, -200},   {-1, -1},   {400, 0},  {-250, 9},    {700, -19}};
  for (const auto& o : offsets) {
    SCOPED_TRACE(::testing::Message() << o[0] << ", " << o[1]);
    player.x = 360.0f;
    player.y = 240.0f;
    PlaceMember(1, Idle, PlayerCentreX() + o[0], PlayerCentreY() + o[1]);
    StartRush(1);
    const float sideX = std::copysign(1.0f, o[0]), sideY = std::copysign(1.0f, o[1]);
    int frames = 0;
    while (memberState[1] == Rush && frames < 120) {
      UpdateParty();
      ++frames;
      if (memberState[1] == Rush) {
        EXPECT_GE((MemberCentreX(1) - PlayerCentreX()) * sideX, -0.01f);
        EXPECT_GE((MemberCentreY(1) - PlayerCentreY()) * sideY, -0.01f);
      }
    }
    // x arrives in about half a second; a small y offset then closes more
    // slowly, as the heading turns toward her.
    EXPECT_EQ(memberState[1], Carried);
    EXPECT_LE(frames, 60);
  }
}

TEST_F(MemberRush, RushPassesThroughWallsAndIsNotClamped) {
  player.inputLock = 1;
  player.x = 20.0f;
  WallCells(0, 0, kMapColumns - 1, kMapRows - 1);  // solid everywhere
  PlaceMember(2, Idle, PlayerCentreX() + 400.0f, PlayerCentreY());
  StartRush(2);
  EXPECT_LT(FramesUntil(2, Carried, 120), 120);

  // Carried rides along with her, beyond the screen border too.
  player.x = -60.0f;
  UpdateParty();
  EXPECT_FLOAT_EQ(partyMembers[2].x, -36.0f);
}

TEST_F(MemberRush, CarriedTurnsRegroupWhenUnlockedAndWaitsAtTheSlot) {
  player.inputLock = 1;
  PlaceMember(0, Carried, PlayerCentreX(), PlayerCentreY());
  memberSlot[0] = 3;
  RunParty(10);
  EXPECT_EQ(memberState[0], Carried);
  player.inputLock = 0;
  UpdateParty();
  EXPECT_EQ(memberState[0], Regroup);
  const int frames = FramesUntil(0, Wait, 300);
  EXPECT_LT(frames, 300);
  // Regroup stops within 2 px of the slot 72 px to her left.
  EXPECT_NEAR(MemberCentreX(0), PlayerCentreX() - 72.0f, 2.0f);
  EXPECT_NEAR(MemberCentreY(0), PlayerCentreY(), 2.0f);
}

TEST_F(MemberRush, RegroupStopsAtAWallOrAnEnemy) {
  PlaceMember(1, Regroup, PlayerCentreX() + 200.0f, PlayerCentreY());
  memberSlot[1] = 1;
  const PartyMember& m = partyMembers[1];
  // A cell under its left probe, about 100 px before the slot.
  CollisionMap[(static_cast<int>(m.y - 12.0f) + 20) / 8][(static_cast<int>(m.x - 16.0f) + 8 - 60) / 8] = 1;
  EXPECT_LT(FramesUntil(1, Wait, 300), 300);
  EXPECT_GT(MemberCentreX(1), PlayerCentreX() + 130.0f);

  SetUp();
  PlaceMember(1, Regroup, PlayerCentreX() + 200.0f, PlayerCentreY());
  memberSlot[1] = 1;
  SpawnStriker(0, MemberCentreX(1) - 60.0f - 24.0f, PlayerCentreY() - 24.0f);
  EXPECT_LT(FramesUntil(1, Wait, 300), 300);
  EXPECT_GT(MemberCentreX(1), PlayerCentreX() + 150.0f);
}

TEST_F(MemberRush, AbsentMemberReelsFirstThenRunsFromTheCorner) {
  player.inputLock = 1;
  partyMembers[2] = PartyMember{};  // never spawned: knockPhase 0
  StartRush(2);
  RunParty(35);
  EXPECT_FLOAT_EQ(partyMembers[2].x, 0.0f);  // still reeling
  EXPECT_EQ(partyMembers[2].knockPhase, 1);
  UpdateParty();
  EXPECT_EQ(partyMembers[2].knockPhase, 2);
  EXPECT_LT(FramesUntil(2, Carried, 120), 60);
}

TEST_F(MemberRush, RushingMemberClearsEveryonesBlockedFlag) {
  PlaceMember(0, Rush, 100.0f, 100.0f);
  PlaceMember(1, Wait, 300.0f, 300.0f);
  partyMembers[1].blocked = 1;
  partyMembers[2].blocked = 1;
  UpdateMemberBlocked(0);
  EXPECT_EQ(partyMembers[1].blocked, 0);
  EXPECT_EQ(partyMembers[2].blocked, 0);
}

TEST_F(MemberRush, GatheringMembersAreNotLaunchedByAStuckSwing) {
  player.inputLock = 1;
  player.swinging = 1;
  player.animStep = 2;
  player.facing = FacingRight;
  PlaceMember(0, Carried, PlayerCentreX(), PlayerCentreY());
  PlaceMember(1, Rush, PlayerCentreX() + 60.0f, PlayerCentreY() + 36.0f);
  StartRush(1);
  RunParty(40);
  EXPECT_EQ(memberState[0], Carried);
  EXPECT_EQ(memberState[1], Carried);
}

}  // namespace
