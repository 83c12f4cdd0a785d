// Places in the map's tree border where random play left the princess with
// no key that moved her: her wall probes of opposite sides both in trees,
// once in a corner one cell across (a step left set all four flags at once)
// and once in a gap narrower than her probes (the only open side led to a
// place blocked on all four).
#include <cstring>
#include <initializer_list>
#include <string>

#include "party_fixture.h"

namespace {

using platform::vk::Down;
using platform::vk::Left;
using platform::vk::Right;
using platform::vk::Up;

class PlayerBoxedIn : public PartyTest {
 protected:
  void SetUp() override {
    PartyTest::SetUp();
    // The corner of room (1, 1): the map's cells from row 84, column 94.
    Paint(84, 94, {"########....######", "########....##....", "########....##..##", "########........##",
                   "########..........", "#########.........", "#########.........", "#########...##...."});
    CameraOrigin = CameraPoint{768.0f, 576.0f};
    player.inputLock = 0;
    player.controlMode = 1;
  }
  // Map cells from (row, column) on, '#' solid.
  static void Paint(int row, int column, std::initializer_list<const char*> rows) {
    for (const std::string line : rows) {
      for (size_t c = 0; c < line.size(); ++c) CollisionMap[row][column + c] = line[c] == '#' ? 1 : 0;
      ++row;
    }
  }
  static int BlockedSides() {
    const WallFlags f = PlayerWallFlags();
    return f.top + f.bottom + f.left + f.right;
  }
  static bool BoxedIn() { return BlockedSides() == 4; }
};

TEST_F(PlayerBoxedIn, TheStepThatWouldBoxHerInIsNotTaken) {
  // Where random play had her just before: the top and bottom probes touch
  // trees, left and right are open.
  player.x = 40.776f;
  player.y = 79.346f;
  ASSERT_FALSE(BoxedIn());
  for (const auto& keys : {std::initializer_list<uint32_t>{Up, Left}, {Left}, {Left, KeyDash}}) {
    SetUp();
    player.x = 40.776f;
    player.y = 79.346f;
    Hold(keys);
    RunPlayer(30);
    EXPECT_FALSE(BoxedIn()) << player.x << ", " << player.y;
    EXPECT_GE(player.x, 40.0f);  // she stops at the corner
    Release(keys);
  }
}

// The two places random play left her, as she stood there.
struct CaughtSpot {
  const char* name;
  int row, column;  // where the map's cells below start
  std::initializer_list<const char*> cells;
  CameraPoint camera;
  float x, y;
  uint32_t wayBack;  // the way she came
};
const CaughtSpot kSpots[] = {
    {"corner of room (1, 1)", 84, 94,
     {"########....######", "########....##....", "########....##..##", "########........##", "########..........",
      "#########.........", "#########.........", "#########...##...."},
     {768.0f, 576.0f}, 39.597f, 79.346f, Right},
    {"gap in room (2, 0)", 8, 243,
     {"#.........######", ".......##...#...", ".......##..##...", ".#.........##...", "#####...........",
      "######..........", "######..........", "######..........", "######.........."},
     {1536.0f, 0.0f}, 443.312f, 53.058f, Down},
};

class PlayerCaught : public PlayerBoxedIn {
 protected:
  void Place(const CaughtSpot& spot) {
    std::memset(CollisionMap, 0, sizeof(CollisionMap));
    Paint(spot.row, spot.column, spot.cells);
    CameraOrigin = spot.camera;
    player.x = spot.x;
    player.y = spot.y;
  }
  // Holds the keys for `frames` frames, then lets go; false when a step
  // blocked all four sides.
  static bool Walk(std::initializer_list<uint32_t> keys, int frames) {
    bool boxed = BoxedIn(), boxedByAStep = false;
    Hold(keys);
    for (int i = 0; i <= frames; ++i) {
      if (i == frames) Release(keys);
      UpdatePlayer();
      boxedByAStep = boxedByAStep || (BoxedIn() && !boxed);
      boxed = BoxedIn();
    }
    return !boxedByAStep;
  }
};

TEST_F(PlayerCaught, TheWaySheCameTakesHerOut) {
  for (const CaughtSpot& spot : kSpots) {
    SCOPED_TRACE(spot.name);
    Place(spot);
    ASSERT_GE(BlockedSides(), 3);
    EXPECT_TRUE(Walk({spot.wayBack}, 30));
    EXPECT_LT(BlockedSides(), 3) << player.x << ", " << player.y;
  }
}

TEST_F(PlayerCaught, WhateverKeySheHoldsSomeKeyMovesHerOnAndNoneBoxesHerIn) {
  const std::initializer_list<uint32_t> firsts[] = {{Left}, {Right}, {Up}, {Down}, {Up, Left, KeyDash}, {Down, Right}};
  for (const CaughtSpot& spot : kSpots) {
    for (const auto& first : firsts) {
      SCOPED_TRACE(std::string(spot.name) + ", first key " + std::to_string(*first.begin()));
      Place(spot);
      EXPECT_TRUE(Walk(first, 20));
      const Player there = player;
      bool moved = false;
      for (uint32_t next : {Left, Right, Up, Down}) {
        player = there;
        EXPECT_TRUE(Walk({next}, 20));
        moved = moved || player.x != there.x || player.y != there.y;
      }
      EXPECT_TRUE(moved) << there.x << ", " << there.y;
    }
  }
}

}  // namespace
