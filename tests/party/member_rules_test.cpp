// The distance rule, the call, the slot choice and the enemy hit query.
#include "party_fixture.h"

namespace {

using MemberRules = PartyTest;

// Princess centre with the fixture's spawn: (348, 248).

TEST_F(MemberRules, DistanceRuleThresholdsAt76) {
  const struct {
    int32_t state;
    float distance, waitTimer;
    int32_t expectedState;
    bool timerReset;
  } cases[] = {
      {Follow, 75.9f, 0.3f, Wait, true},  {Idle, 75.9f, 0.0f, Wait, true},
      {Wait, 76.0f, 0.6f, Wait, false},   {Follow, 76.0f, 0.0f, Follow, false},
      {Wait, 76.5f, 0.6f, Follow, false}, {Wait, 76.5f, 0.4f, Wait, false},
      {Idle, 200.0f, 0.9f, Idle, false},  {Follow, 200.0f, 0.9f, Follow, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.state << " at " << c.distance);
    PlaceMember(0, c.state, 348.0f + c.distance, 248.0f);
    partyMembers[0].waitTimer = c.waitTimer;
    memberSlot[0] = -1;
    ApplyDistanceRule(0);
    EXPECT_EQ(memberState[0], c.expectedState);
    if (c.timerReset) {
      EXPECT_FLOAT_EQ(partyMembers[0].waitTimer, 0.0f);
    } else if (c.expectedState == c.state) {
      EXPECT_FLOAT_EQ(partyMembers[0].waitTimer, c.waitTimer + FrameStep);
    } else {
      EXPECT_EQ(memberSlot[0], 1);  // right of her: the nearest slot
    }
  }
}

TEST_F(MemberRules, DistanceRuleLeavesOtherStatesAlone) {
  for (int32_t state : {Flying, Landed, Rush, Carried, Regroup}) {
    PlaceMember(0, state, 350.0f, 250.0f);
    ApplyDistanceRule(0);
    EXPECT_EQ(memberState[0], state);
  }
}

TEST_F(MemberRules, FollowerWalksToItsSlotAndWaitsThere) {
  PlaceMember(2, Follow, 348.0f + 300.0f, 248.0f);
  memberSlot[2] = 1;
  int frames = 0;
  while (memberState[2] == Follow && frames < 600) {
    UpdateParty();
    ++frames;
    if (memberState[2] == Follow) {
      ASSERT_GE(memberSlot[2], 0);
    }
  }
  EXPECT_EQ(memberState[2], Wait);
  EXPECT_LT(MemberCentreX(2) - 348.0f, 76.0f);
  EXPECT_GT(MemberCentreX(2) - 348.0f, 74.0f);  // 80 px/s: at most 1.34 px inside
  UpdateParty();
  EXPECT_EQ(memberState[2], Wait);
  EXPECT_EQ(memberSlot[2], -1);
  EXPECT_FLOAT_EQ(partyMembers[2].vx, 0.0f);
}

TEST_F(MemberRules, CallReaches174PixelsAndOnlyFollowersOrIdlers) {
  PlaceMember(0, Idle, 348.0f + 173.9f, 248.0f);
  PlaceMember(1, Idle, 348.0f, 248.0f - 174.0f);
  PlaceMember(2, Landed, 348.0f - 100.0f, 248.0f);
  CallParty();
  EXPECT_EQ(memberState[0], Follow);
  EXPECT_EQ(memberSlot[0], 1);
  EXPECT_EQ(memberState[1], Idle);
  EXPECT_EQ(memberState[2], Landed);

  SetUp();
  PlaceMember(0, Wait, 348.0f + 60.0f, 248.0f);
  PlaceMember(1, Follow, 348.0f - 100.0f, 248.0f);
  memberSlot[1] = 0;
  CallParty();
  EXPECT_EQ(memberState[0], Wait);
  EXPECT_EQ(memberSlot[0], -1);
  EXPECT_EQ(memberState[1], Follow);
  EXPECT_EQ(memberSlot[1], 3);  // a fresh, nearer slot
}

TEST_F(MemberRules, ChooseSlotTakesTheNearestFreeSlot) {
  // Member 0 right of her, nearest to slot 1, then slots 0 and 2 (tied).
  PlaceMember(0, Wait, 348.0f + 100.0f, 248.0f);
  EXPECT_EQ(ChooseSlot(0), 1);  // no others present

  PlaceMember(1, Wait, 0.0f, 0.0f);
  memberSlot[1] = 1;
  EXPECT_EQ(ChooseSlot(0), 0);  // tie between 0 and 2 goes to the lower

  PlaceMember(2, Wait, 0.0f, 0.0f);
  memberSlot[2] = 0;
  EXPECT_EQ(ChooseSlot(0), 2);

  memberSlot[1] = -1;  // a missing slot excludes nothing
  EXPECT_EQ(ChooseSlot(0), 1);

  memberState[2] = Absent;  // absent members hold nothing
  memberSlot[1] = 3;
  EXPECT_EQ(ChooseSlot(0), 1);
}

TEST_F(MemberRules, ChooseSlotFallsBackToSlotZeroWhenEverySlotIsFar) {
  PlaceMember(0, Idle, 348.0f + 900.0f, 248.0f);
  PlaceMember(1, Wait, 0.0f, 0.0f);
  memberSlot[1] = 0;
  EXPECT_EQ(ChooseSlot(0), 0);  // 800 or more away: slot 0, held or not
  EXPECT_EQ(ChooseSlot(7), 0);
}

// A 48 x 48 enemy whose centre lies (dx, dy) from the point P.
bool HitAt(int k, float px, float py, float dx, float dy, uint8_t boxTest = 0, uint8_t stopMode = 0) {
  return IsMemberHit(48, 48, px + dx - 24.0f, py + dy - 24.0f, k, boxTest, stopMode);
}

TEST_F(MemberRules, MemberZeroHitsAroundItsHitPointAndFliesOn) {
  PlaceMember(0, Flying, 400.0f, 300.0f);
  partyMembers[0].hitOffsetX = 52;
  const float hx = 452.0f, hy = 300.0f;
  EXPECT_TRUE(HitAt(0, hx, hy, 27.9f, 0.0f));
  EXPECT_EQ(memberState[0], Flying);
  EXPECT_FALSE(HitAt(0, hx, hy, 28.0f, 0.0f));
  EXPECT_FALSE(HitAt(0, 400.0f, 300.0f, 0.0f, 0.0f));  // its centre is not the hit point
  partyMembers[0].powerLaunch = 1;
  EXPECT_TRUE(HitAt(0, hx, hy, 0.0f, -31.9f));
  EXPECT_FALSE(HitAt(0, hx, hy, 0.0f, -32.0f));
  EXPECT_TRUE(HitAt(0, hx, hy, 0.0f, 10.0f, 0, 1));  // stop mode 1 lands it
  EXPECT_EQ(memberState[0], Landed);
  EXPECT_FALSE(HitAt(0, hx, hy, 0.0f, 0.0f));  // no longer flying
}

TEST_F(MemberRules, MembersOneAndTwoHitWithin48AndLand) {
  for (int k : {1, 2}) {
    SCOPED_TRACE(k);
    PlaceMember(k, Flying, 400.0f, 300.0f);
    partyMembers[k].hitOffsetX = 52;  // ignored for these two, and cleared
    partyMembers[k].stunTimer = 0.5f;
    EXPECT_FALSE(HitAt(k, 400.0f, 300.0f, 0.0f, 48.0f));
    EXPECT_EQ(partyMembers[k].hitOffsetX, 0);
    EXPECT_FALSE(HitAt(k, 400.0f, 300.0f, 40.0f, 40.0f));       // 56.6 apart
    EXPECT_FALSE(HitAt(k, 400.0f, 300.0f, 40.0f, 40.0f, 0, 2));  // unchanged by stop mode 2
    EXPECT_TRUE(HitAt(k, 400.0f, 300.0f, 40.0f, 40.0f, 1, 2));   // inside the box
    EXPECT_EQ(memberState[k], Flying);                            // stop mode 2 keeps it flying
    EXPECT_TRUE(HitAt(k, 400.0f, 300.0f, 0.0f, 47.9f));
    EXPECT_EQ(memberState[k], Landed);
    EXPECT_FLOAT_EQ(partyMembers[k].stunTimer, 0.0f);
  }
  EXPECT_FALSE(IsMemberHit(48, 48, 0.0f, 0.0f, 3, 0, 0));
  EXPECT_FALSE(IsMemberHit(48, 48, 0.0f, 0.0f, -1, 0, 0));
}

TEST_F(MemberRules, PerMemberEntryPointsAskTheirMember) {
  PlaceMember(1, Flying, 400.0f, 300.0f);
  EXPECT_FALSE(IsMember0Hit(48, 48, 376.0f, 276.0f, 0, 0));
  EXPECT_FALSE(IsMember2Hit(48, 48, 376.0f, 276.0f, 0, 0));
  EXPECT_TRUE(IsMember1Hit(48, 48, 376.0f, 276.0f, 0, 0));
}

TEST_F(MemberRules, EnemyInTheWayStopsTheMember) {
  PlaceMember(1, Follow, 348.0f + 200.0f, 248.0f);
  memberSlot[1] = 1;
  UpdateParty();  // sets its velocity toward the slot
  SpawnStriker(0, MemberCentreX(1) - 24.0f - 10.0f, 248.0f - 24.0f);
  const float x0 = partyMembers[1].x;
  RunParty(5);
  EXPECT_EQ(partyMembers[1].blocked, 1);
  EXPECT_FLOAT_EQ(partyMembers[1].x, x0);
}

TEST_F(MemberRules, SpawnMemberPlacesAnIdleMemberWithoutSlot) {
  CameraOrigin = CameraPoint{0.0f, 576.0f};
  SpawnMember(2, 120.0f, 600.0f);
  EXPECT_FLOAT_EQ(partyMembers[2].x, 120.0f);
  EXPECT_FLOAT_EQ(partyMembers[2].y, 24.0f);
  EXPECT_EQ(memberState[2], Idle);
  EXPECT_EQ(memberSlot[2], -1);
  EXPECT_EQ(partyMembers[2].knockPhase, 2);
  SpawnMember(3, 0.0f, 0.0f);   // ignored
  SpawnMember(-1, 0.0f, 0.0f);  // ignored
  EXPECT_EQ(memberState[0], Absent);
  EXPECT_EQ(memberState[1], Absent);
  EXPECT_FLOAT_EQ(partyMembers[2].x, 120.0f);
  EXPECT_FLOAT_EQ(partyMembers[2].y, 24.0f);
}

}  // namespace
