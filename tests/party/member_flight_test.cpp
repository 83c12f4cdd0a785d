// Launching members with the swing and their flight.
#include <cmath>

#include "party_fixture.h"

namespace {

class MemberFlight : public PartyTest {
 protected:
  // The princess frozen in the swing step that catches members.
  static void HoldSwingStep(int32_t facing) {
    player.swinging = 1;
    player.animStep = 2;
    player.facing = facing;
  }
  static int FramesUntilLanded(int k, int limit) {
    int frames = 0;
    while (memberState[k] == Flying && frames < limit) {
      UpdateParty();
      ++frames;
    }
    return frames;
  }
};

// Sweet-spot offsets from the princess's centre, by facing.
const int kSweet[8][2] = {{-36, 0}, {0, 36}, {36, 0}, {0, -36}, {-36, 36}, {36, 36}, {-36, -36}, {36, -36}};

TEST_F(MemberFlight, SwingLaunchesAlongTheFacing) {
  const struct {
    int32_t facing, flightDir, facingRow, hitX, hitY, signX, signY;
  } cases[] = {
      {FacingDown, 2, 0, 0, 52, 0, 1},         {FacingRight, 0, 1, 52, 0, 1, 0},
      {FacingUp, 6, 2, 0, -52, 0, -1},         {FacingLeft, 4, 3, -52, 0, -1, 0},
      {FacingDownRight, 1, 1, 52, 52, 1, 1},   {FacingUpRight, 7, 1, 52, -52, 1, -1},
      {FacingDownLeft, 3, 3, -52, 52, -1, 1},  {FacingUpLeft, 5, 3, -52, -52, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.facing);
    SetUp();
    PlaceMember(0, Wait, PlayerCentreX() + kSweet[c.facing][0], PlayerCentreY() + kSweet[c.facing][1]);
    HoldSwingStep(c.facing);
    UpdateParty();
    ASSERT_EQ(memberState[0], Flying);
    EXPECT_EQ(partyMembers[0].launchFacing, c.facing);
    EXPECT_EQ(partyMembers[0].flightDir, c.flightDir);
    EXPECT_EQ(partyMembers[0].facingRow, c.facingRow);
    EXPECT_EQ(partyMembers[0].hitOffsetX, c.hitX);
    EXPECT_EQ(partyMembers[0].hitOffsetY, c.hitY);
    EXPECT_EQ(partyMembers[0].powerLaunch, 1);  // launched from the sweet spot
    EXPECT_EQ(partyMembers[0].frameRow, 4);

    player.swinging = 0;
    const float x0 = MemberCentreX(0), y0 = MemberCentreY(0);
    RunParty(10);
    const float dx = MemberCentreX(0) - x0, dy = MemberCentreY(0) - y0;
    EXPECT_EQ(dx > 1.0f ? 1 : dx < -1.0f ? -1 : 0, c.signX);
    EXPECT_EQ(dy > 1.0f ? 1 : dy < -1.0f ? -1 : 0, c.signY);
  }
}

TEST_F(MemberFlight, BoxHitIsANormalLaunchAndAFlightCovers300PixelsIn91Frames) {
  PlaceMember(1, Idle, PlayerCentreX() + 60.0f, PlayerCentreY() + 36.0f);  // box of Right
  HoldSwingStep(FacingRight);
  UpdateParty();
  ASSERT_EQ(memberState[1], Flying);
  EXPECT_EQ(partyMembers[1].powerLaunch, 0);
  player.swinging = 0;
  const float x0 = partyMembers[1].x;
  const int frames = 1 + FramesUntilLanded(1, 200);
  EXPECT_EQ(frames, 91);
  EXPECT_EQ(memberState[1], Landed);
  EXPECT_NEAR(partyMembers[1].x - x0, 300.0f, 0.05f);
  EXPECT_FLOAT_EQ(partyMembers[1].vx, 0.0f);
}

TEST_F(MemberFlight, PowerFlightCovers300PixelsInOneSecond) {
  player.x = 100.0f;
  PlaceMember(2, Idle, PlayerCentreX(), PlayerCentreY() + 36.0f);  // sweet spot of Right
  HoldSwingStep(FacingRight);
  UpdateParty();
  ASSERT_EQ(partyMembers[2].powerLaunch, 1);
  player.swinging = 0;
  const float x0 = partyMembers[2].x;
  EXPECT_EQ(1 + FramesUntilLanded(2, 200), 60);
  // The launch frame counts its distance before the first move.
  EXPECT_NEAR(partyMembers[2].x - x0, 295.0f, 0.05f);
}

TEST_F(MemberFlight, RelaunchedEveryFrameWhileInTheSwingZone) {
  player.x = 100.0f;
  PlaceMember(0, Wait, PlayerCentreX() + 40.0f, PlayerCentreY() + 36.0f);
  HoldSwingStep(FacingRight);
  UpdateParty();
  ASSERT_EQ(memberState[0], Flying);
  const float oneFrame = partyMembers[0].flightDistance;
  int relaunches = 0;
  float lastRelaunchX = 0.0f;
  for (int f = 0; f < 200 && memberState[0] == Flying; ++f) {
    UpdateParty();
    if (partyMembers[0].flightDistance == oneFrame) {
      ++relaunches;
      lastRelaunchX = partyMembers[0].x;
    }
  }
  // The Right box reaches 72 px right of her centre; from +40 the member
  // stays inside for 9 more frames and is launched again in each.
  EXPECT_EQ(relaunches, 9);
  EXPECT_EQ(memberState[0], Landed);
  EXPECT_NEAR(partyMembers[0].x - lastRelaunchX, 300.0f, 0.05f);
}

TEST_F(MemberFlight, NoLaunchWhileReelingOrOutsideTheThirdStep) {
  PlaceMember(0, Wait, PlayerCentreX(), PlayerCentreY() + 36.0f);
  player.swinging = 1;
  player.animStep = 1;
  player.facing = FacingRight;
  UpdateParty();
  EXPECT_NE(memberState[0], Flying);

  partyMembers[0].knockPhase = 0;
  player.animStep = 2;
  UpdateParty();
  EXPECT_NE(memberState[0], Flying);
}

TEST_F(MemberFlight, StraightFlightAlongAWallLandsAtOnceOnTheTinyCrossComponent) {
  // Pi taken as 3.141592 leaves tiny cross components: straight down keeps
  // vx > 0, straight left vy > 0, straight up vx < 0; straight right none.
  // One solid cell under one probe of the member sets just that side's flag.
  const struct {
    int32_t facing;
    int probeX, probeY;
    bool landsAtOnce;
  } cases[] = {
      {FacingDown, 56, 20, true},   {FacingDown, 8, 20, false},  {FacingLeft, 28, 56, true},
      {FacingLeft, 28, 32, false},  {FacingUp, 8, 20, true},     {FacingUp, 56, 20, false},
      {FacingRight, 28, 32, false}, {FacingRight, 28, 56, false}, {FacingRight, 56, 20, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "facing " << c.facing << " probe " << c.probeX << "," << c.probeY);
    SetUp();
    PlaceMember(1, Wait, PlayerCentreX() + kSweet[c.facing][0], PlayerCentreY() + kSweet[c.facing][1]);
    const PartyMember& m = partyMembers[1];
    CollisionMap[(static_cast<int>(m.y - 12.0f) + c.probeY) / 8][(static_cast<int>(m.x - 16.0f) + c.probeX) / 8] = 1;
    HoldSwingStep(c.facing);
    UpdateParty();
    EXPECT_EQ(memberState[1], c.landsAtOnce ? Landed : Flying);
  }
}

TEST_F(MemberFlight, BorderClampEndsTheFlight) {
  player.x = 620.0f;
  PlaceMember(1, Wait, PlayerCentreX(), PlayerCentreY() + 36.0f);
  HoldSwingStep(FacingRight);
  UpdateParty();
  player.swinging = 0;
  RunParty(100);
  EXPECT_EQ(memberState[1], Idle);  // landed at the border, then a second of daze
  EXPECT_FLOAT_EQ(partyMembers[1].x, 748.0f);
}

TEST_F(MemberFlight, LandedTurnsIdleAfterOneSecondAndStaysBehind) {
  player.x = 0.0f;
  PlaceMember(1, Landed, 500.0f, 300.0f);
  RunParty(60);
  EXPECT_EQ(memberState[1], Landed);
  EXPECT_EQ(partyMembers[1].frameColumn, 8);
  UpdateParty();
  EXPECT_EQ(memberState[1], Idle);
  EXPECT_FLOAT_EQ(partyMembers[1].stunTimer, 0.0f);
  RunParty(120);
  EXPECT_EQ(memberState[1], Idle);
  EXPECT_FLOAT_EQ(MemberCentreX(1), 500.0f);
}

TEST_F(MemberFlight, PowerLaunchLastsUntilTheMemberStandsUp) {
  PlaceMember(0, Wait, PlayerCentreX(), PlayerCentreY() + 36.0f);
  HoldSwingStep(FacingRight);
  UpdateParty();
  ASSERT_EQ(partyMembers[0].powerLaunch, 1);
  player.swinging = 0;
  FramesUntilLanded(0, 200);
  EXPECT_EQ(partyMembers[0].powerLaunch, 1);  // member 2's large field needs it while Landed
  RunParty(62);
  EXPECT_EQ(memberState[0], Idle);
  EXPECT_EQ(partyMembers[0].powerLaunch, 0);
}

}  // namespace
