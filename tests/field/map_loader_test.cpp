#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>

#include "actors/enemies/enemy_records.h"
#include "field/stage.h"
#include "field_fixture.h"

namespace {

constexpr int kCells = kMapRows * kMapColumns;

// A layer text with `code` at the listed cells and 0 elsewhere, 288 values a line.
std::string Layer(std::initializer_list<std::pair<int, int>> cells, int32_t code) {
  static int32_t grid[kMapRows][kMapColumns];
  for (auto& row : grid)
    for (int32_t& v : row) v = 0;
  for (auto [column, row] : cells) grid[row][column] = code;
  std::ostringstream out;
  for (auto& row : grid) {
    for (int32_t v : row) out << v << ' ';
    out << '\n';
  }
  return out.str();
}

int32_t Cell(const int32_t (&layer)[kMapRows][kMapColumns], int index) {
  return layer[index / kMapColumns][index % kMapColumns];
}

using MapLoader = FieldFolder;

TEST_F(MapLoader, ShortFileRepeatsItsLastValueIntoTheRest) {
  Write("map01_data.txt", "5 6\n7");
  LoadMap();
  EXPECT_EQ(TileMap[0][0], 5);
  EXPECT_EQ(TileMap[0][1], 6);
  EXPECT_EQ(TileMap[0][2], 7);
  EXPECT_EQ(TileMap[0][3], 7);
  EXPECT_EQ(TileMap[215][287], 7);
  // The collision file is missing: its layer stays empty.
  EXPECT_EQ(CollisionMap[0][0], 0);
  EXPECT_EQ(CollisionMap[215][287], 0);
}

TEST_F(MapLoader, LastValueCarriesIntoAFileThatYieldsNothing) {
  Write("map01_data.txt", "1 2 3");
  Write("map01_zk.txt", "");
  Write("map01_teki.txt", "oops");
  LoadMap();
  for (int index : {0, 1, 12345, kCells - 1}) {
    EXPECT_EQ(Cell(CollisionMap, index), 3) << index;
    EXPECT_EQ(Cell(SpawnMap, index), 3) << index;
  }
  // Code 3 (member 1) is acted on for every repeated cell: the last one wins.
  EXPECT_EQ(memberState[1], Idle);
  EXPECT_EQ(partyMembers[1].x, 287.0f * 8);
  EXPECT_EQ(partyMembers[1].y, 215.0f * 8);
}

TEST_F(MapLoader, GarbageBeforeAnyValueFillsWithZero) {
  Write("map01_data.txt", "#tiles\n1 2 3");
  LoadMap();
  EXPECT_EQ(TileMap[0][0], 0);
  EXPECT_EQ(TileMap[215][287], 0);
}

TEST_F(MapLoader, GarbageMidFileStopsTheReading) {
  Write("map01_zk.txt", "0 1 0 x 0 0 0");
  LoadMap();
  EXPECT_EQ(CollisionMap[0][1], 1);
  EXPECT_EQ(CollisionMap[0][2], 0);
  EXPECT_EQ(CollisionMap[0][3], 0);  // repeated last value, not the later 0s re-read
  EXPECT_EQ(CollisionMap[215][287], 0);
}

TEST_F(MapLoader, OutOfRangeNumbersAreClampedAndReadingGoesOn) {
  Write("map01_data.txt", "99999999999 -99999999999 85");
  Write("map01_zk.txt", "99999999999 0");
  LoadMap();
  EXPECT_EQ(TileMap[0][0], INT32_MAX);
  EXPECT_EQ(TileMap[0][1], INT32_MIN);
  EXPECT_EQ(TileMap[0][2], 85);
  EXPECT_EQ(CollisionMap[0][0], INT32_MAX);
  EXPECT_TRUE(IsSolidCell(0, 0));
  EXPECT_EQ(CollisionMap[0][1], 0);
}

TEST_F(MapLoader, SpawnsInReadingOrderRelativeToTheStartCamera) {
  Write("stagedata.txt", "1 0 0 0");
  // Two princess cells: the later one in reading order (row 5) wins.
  std::string spawns = Layer({{100, 3}, {97, 5}}, 1);
  Write("map01_teki.txt", spawns);
  LoadStageData();
  LoadMap();
  EXPECT_EQ(player.x, 97.0f * 8 - 24 - 768);
  EXPECT_EQ(player.y, 5.0f * 8 - 24);
  EXPECT_EQ(player.life, 18);
  // Members with no code stay as at program start.
  for (int k = 0; k < MemberCount; ++k) EXPECT_EQ(memberState[k], Absent) << k;
}

TEST_F(MapLoader, EachMemberCodePlacesItsMember) {
  std::ostringstream spawns;
  spawns << "0 2 0 3\n4";  // then the 4 repeats to the end
  Write("map01_teki.txt", spawns.str());
  LoadMap();
  EXPECT_EQ(memberState[0], Idle);
  EXPECT_EQ(partyMembers[0].x, 8.0f);
  EXPECT_EQ(memberState[1], Idle);
  EXPECT_EQ(partyMembers[1].x, 24.0f);
  EXPECT_EQ(memberSlot[1], -1);
  EXPECT_EQ(memberState[2], Idle);
  EXPECT_EQ(partyMembers[2].x, 287.0f * 8);
}

TEST_F(MapLoader, EnemyCodesBeyondTheHundredthOfAKindAreIgnored) {
  // Row 0 holds 150 strikers, then one archer; the short file then repeats
  // the archer code over all remaining 62 000 cells.
  std::ostringstream spawns;
  for (int i = 0; i < 150; ++i) spawns << "5 ";
  spawns << "6";
  Write("map01_teki.txt", spawns.str());
  LoadMap();
  EXPECT_NE(Strikers[0].state, kEnemyFree);
  EXPECT_EQ(Strikers[0].x, 0.0f);
  EXPECT_NE(Strikers[99].state, kEnemyFree);
  EXPECT_EQ(Strikers[99].x, 99.0f * 8);  // the 100th code, not a later one
  EXPECT_NE(Archers[0].state, kEnemyFree);
  EXPECT_EQ(Archers[0].x, 150.0f * 8);
  EXPECT_NE(Archers[99].state, kEnemyFree);
  EXPECT_EQ(Archers[99].x, 249.0f * 8);
  EXPECT_EQ(Chasers[0].state, kEnemyFree);
  EXPECT_EQ(Blockers[0].state, kEnemyFree);
}

TEST_F(MapLoader, EveryKindCountsItsOwnSlots) {
  std::ostringstream spawns;
  spawns << "7 8 7 8 5 6 9 -5 2147483647 0";
  for (int i = 10; i < kCells; ++i) spawns << " 0";
  Write("map01_teki.txt", spawns.str());
  LoadMap();
  EXPECT_EQ(Chasers[0].x, 0.0f);
  EXPECT_EQ(Chasers[1].x, 16.0f);
  EXPECT_EQ(Blockers[0].x, 8.0f);
  EXPECT_EQ(Blockers[1].x, 24.0f);
  EXPECT_EQ(Strikers[0].x, 32.0f);
  EXPECT_EQ(Archers[0].x, 40.0f);
  EXPECT_EQ(Strikers[1].state, kEnemyFree);
  EXPECT_EQ(SpawnMap[0][8], INT32_MAX);
}

TEST_F(MapLoader, MapIsLoadedOnlyOnce) {
  Write("map01_data.txt", "4");
  LoadMap();
  Write("map01_data.txt", "9");
  LoadMap();
  EXPECT_EQ(TileMap[100][100], 4);
}

}  // namespace
