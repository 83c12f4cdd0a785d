#include <gtest/gtest.h>

#include <ostream>

#include <array>

#include "actors/party/party.h"
#include "field/rooms.h"

namespace {

struct FormationCase {
  int32_t direction;
  std::array<float, 3> x, y;
  std::array<int32_t, 3> slots;
};

// Names the case in test listings (the default prints raw bytes).
void PrintTo(const FormationCase& c, std::ostream* os) { *os << "direction " << c.direction; }

class FormationTest : public ::testing::TestWithParam<FormationCase> {};

TEST_P(FormationTest, RanksAcrossTheTravelDirection) {
  const FormationCase& c = GetParam();
  for (int k = 0; k < MemberCount; ++k) {
    partyMembers[k] = PartyMember{};
    partyMembers[k].x = c.x[k];
    partyMembers[k].y = c.y[k];
    memberSlot[k] = -1;
  }
  AssignFormationSlots(c.direction);
  EXPECT_EQ(memberSlot[0], c.slots[0]);
  EXPECT_EQ(memberSlot[1], c.slots[1]);
  EXPECT_EQ(memberSlot[2], c.slots[2]);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, FormationTest,
    ::testing::Values(
        // Upwards, ranked by x: largest 1, middle 0, smallest 3.
        FormationCase{0, {100, 200, 300}, {0, 0, 0}, {3, 0, 1}},
        FormationCase{0, {300, 100, 200}, {9, 5, 1}, {1, 3, 0}},
        // Downwards: largest 1, middle 2, smallest 3.
        FormationCase{1, {100, 200, 300}, {0, 0, 0}, {3, 2, 1}},
        // To the right, ranked by y (x plays no part): largest 2, middle 1, smallest 0.
        FormationCase{2, {900, 0, 500}, {50, 10, 30}, {2, 0, 1}},
        // To the left: largest 2, middle 3, smallest 0.
        FormationCase{3, {0, 0, 0}, {10, 30, 50}, {0, 3, 2}},
        // Equal values: member 0 counts as largest, 1 as smallest, 2 as middle.
        FormationCase{0, {7, 7, 7}, {0, 0, 0}, {1, 3, 0}},
        FormationCase{1, {7, 7, 7}, {0, 0, 0}, {1, 3, 2}},
        FormationCase{2, {0, 0, 0}, {7, 7, 7}, {2, 0, 1}},
        FormationCase{3, {0, 0, 0}, {7, 7, 7}, {2, 0, 3}},
        // Two equal largest: the lower index is the largest.
        FormationCase{0, {5, 9, 9}, {0, 0, 0}, {3, 1, 0}}));

TEST(Formation, UnknownDirectionLeavesSlotsAlone) {
  for (int k = 0; k < MemberCount; ++k) memberSlot[k] = -1;
  AssignFormationSlots(4);
  AssignFormationSlots(-1);
  for (int k = 0; k < MemberCount; ++k) EXPECT_EQ(memberSlot[k], -1);
}

}  // namespace
