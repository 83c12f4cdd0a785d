// The members' animation cycles: walking, standing, riding, the two flight
// frames and the reel after a strike, each stepping on its own period, and
// the blink of the invulnerability that follows a strike.
#include <vector>

#include "party_fixture.h"

namespace {

using MemberAnimation = PartyTest;

struct ValueRun {
  int32_t value;
  int frames;
};

// Runs the party and collapses what `read` reports each frame into runs.
template <typename Read>
std::vector<ValueRun> Runs(int frames, Read read) {
  std::vector<ValueRun> runs;
  for (int f = 0; f < frames; ++f) {
    UpdateParty();
    const int32_t value = read();
    if (runs.empty() || runs.back().value != value)
      runs.push_back({value, 1});
    else
      ++runs.back().frames;
  }
  return runs;
}

TEST_F(MemberAnimation, CyclesStepOnTheirPeriods) {
  const struct {
    const char* name;
    int32_t state;
    float offsetX;      // member centre right of the princess's centre
    bool flightFrames;  // read the flight row instead of the column
    int32_t expected[4];
    int stepFrames;     // frames of 1/60 s until the timer exceeds the period
  } cases[] = {
      {"follow", Follow, 400.0f, false, {2, 3, 4, 5}, 18},
      {"idle", Idle, 400.0f, false, {0, 1, 0, 1}, 18},
      {"wait", Wait, 40.0f, false, {0, 1, 0, 1}, 18},
      {"carried", Carried, 0.0f, false, {2, 3, 4, 5}, 36},
      {"flying", Flying, 50.0f, true, {4, 5, 4, 5}, 18}  // flies right,
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    player.inputLock = 1;  // keeps a carried member riding
    PlaceMember(1, c.state, PlayerCentreX() + c.offsetX, PlayerCentreY());
    memberSlot[1] = 1;
    const std::vector<ValueRun> runs =
        Runs(4 * (c.stepFrames + 1), [&c] { return c.flightFrames ? partyMembers[1].frameRow : partyMembers[1].frameColumn; });
    ASSERT_GE(runs.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(runs[i].value, c.expected[i]) << i;
      // 0.3 s is passed after 18 frames, 0.6 s after 36.
      if (i == 1 || i == 2) {
        EXPECT_EQ(runs[i].frames, c.stepFrames) << i;
      }
    }
    EXPECT_EQ(memberState[1], c.state);
  }
}

TEST_F(MemberAnimation, StruckMemberReelsTwoStepsInPlaceBeforeItsInvulnerabilityRunsDown) {
  const struct {
    float knockAngle;
    int32_t row;
  } cases[] = {{0.0f, 1}, {1.0f, 0}, {3.0f, 3}, {-1.5f, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.knockAngle);
    SetUp();
    PlaceMember(1, Follow, PlayerCentreX() + 300.0f, PlayerCentreY());
    memberSlot[1] = 1;
    UpdateParty();  // walking toward its slot
    const float x0 = partyMembers[1].x;
    // What a striker's strike writes.
    partyMembers[1].invulnerable = 1;
    partyMembers[1].knockAngle = c.knockAngle;
    partyMembers[1].invulnerableTimer = 4.0f;
    partyMembers[1].knockPhase = 0;
    partyMembers[1].animTimer = 0.0f;
    const std::vector<ValueRun> columns = Runs(35, [] { return partyMembers[1].frameColumn; });
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[0].value, 6);
    EXPECT_EQ(columns[0].frames, 17);
    EXPECT_EQ(columns[1].value, 7);
    EXPECT_EQ(columns[1].frames, 18);
    EXPECT_EQ(partyMembers[1].frameRow, c.row);
    EXPECT_FLOAT_EQ(partyMembers[1].x, x0);
    EXPECT_EQ(memberState[1], Follow);
    EXPECT_FLOAT_EQ(partyMembers[1].invulnerableTimer, 4.0f);  // no countdown while reeling
    UpdateParty();  // the 36th frame ends the reel
    EXPECT_EQ(partyMembers[1].knockPhase, 2);
    EXPECT_EQ(partyMembers[1].frameColumn, 8);
    UpdateParty();  // walking again, and the countdown runs
    EXPECT_LT(partyMembers[1].x, x0);
    EXPECT_LT(partyMembers[1].invulnerableTimer, 4.0f);
    EXPECT_EQ(partyMembers[1].invulnerable, 1);
  }
}

TEST_F(MemberAnimation, InvulnerabilityBlinksEveryTenthAndEnds) {
  PlaceMember(0, Idle, PlayerCentreX() + 300.0f, PlayerCentreY());
  partyMembers[0].invulnerable = 1;
  partyMembers[0].invulnerableTimer = 1.0f;
  std::vector<uint32_t> blinks;
  while (partyMembers[0].invulnerable == 1 && blinks.size() < 200) {
    UpdateParty();
    blinks.push_back(partyMembers[0].blinkPhase);
  }
  // 61 steps take the timer to just below 0, the next frame clears it.
  EXPECT_EQ(blinks.size(), 62u);
  EXPECT_EQ(blinks[0], 1u);   // 0.983 -> 9
  EXPECT_EQ(blinks[6], 0u);   // 0.883 -> 8
  EXPECT_EQ(blinks[12], 1u);  // 0.783 -> 7
  EXPECT_EQ(partyMembers[0].blinkPhase, 0u);
}

}  // namespace
