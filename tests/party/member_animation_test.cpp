// The members' animation cycles: walking, standing, riding and the two
// flight frames, each stepping on its own period.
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
      if (i == 1 || i == 2) EXPECT_EQ(runs[i].frames, c.stepFrames) << i;
    }
    EXPECT_EQ(memberState[1], c.state);
  }
}

}  // namespace
