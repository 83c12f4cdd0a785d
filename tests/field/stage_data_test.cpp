#include <gtest/gtest.h>

#include <ostream>

#include <array>

#include "field/stage.h"
#include "field_fixture.h"

namespace {

struct StageCase {
  const char* text;  // nullptr: no file
  std::array<int32_t, 4> stage;
  int32_t roomX, roomY;
};

// Names the case in test listings (the default prints raw bytes).
void PrintTo(const StageCase& c, std::ostream* os) { *os << (c.text ? c.text : "no file"); }

class StageDataTest : public FieldFolder, public ::testing::WithParamInterface<StageCase> {};

TEST_P(StageDataTest, SetsStageRoomAndCamera) {
  const StageCase& c = GetParam();
  if (c.text) Write("stagedata.txt", c.text);
  LoadStageData();
  EXPECT_EQ(StageData[0], c.stage[0]);
  EXPECT_EQ(StageData[1], c.stage[1]);
  EXPECT_EQ(StageData[2], c.stage[2]);
  EXPECT_EQ(StageData[3], c.stage[3]);
  EXPECT_EQ(RoomX, c.roomX);
  EXPECT_EQ(RoomY, c.roomY);
  EXPECT_EQ(CameraOrigin.x, c.roomX * 768.0f);
  EXPECT_EQ(CameraOrigin.y, c.roomY * 576.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Files, StageDataTest,
    ::testing::Values(
        StageCase{nullptr, {0, 0, 0, 0}, 0, 0},
        StageCase{"1 2 2 0", {1, 2, 2, 0}, 1, 2},
        StageCase{"1\n2\n2\n0\n9 9", {1, 2, 2, 0}, 1, 2},
        // A start room off the 3 x 3 grid is pulled onto it; the boss value
        // is kept as read (such a boss never starts).
        StageCase{"5 -1 7 3", {5, -1, 7, 3}, 2, 0},
        StageCase{"99999999999 -99999999999 0 0", {INT32_MAX, INT32_MIN, 0, 0}, 2, 0},
        // Short or broken files repeat their last good value.
        StageCase{"1", {1, 1, 1, 1}, 1, 1},
        StageCase{"2 1 zz 0", {2, 1, 1, 1}, 2, 1},
        StageCase{"", {0, 0, 0, 0}, 0, 0},
        StageCase{"garbage", {0, 0, 0, 0}, 0, 0}));

TEST_F(FieldFolder, StageFileIsReadOnlyOnce) {
  Write("stagedata.txt", "1 1 0 0");
  LoadStageData();
  Write("stagedata.txt", "2 2 2 2");
  RoomX = 0;
  LoadStageData();
  EXPECT_EQ(StageData[0], 1);
  EXPECT_EQ(RoomX, 0);  // the second call did nothing at all
}

TEST_F(FieldFolder, MissingStageFileIsNotRetried) {
  LoadStageData();
  Write("stagedata.txt", "2 2 2 2");
  LoadStageData();
  EXPECT_EQ(StageData[0], 0);
  EXPECT_EQ(RoomX, 0);
}

TEST(SolidCells, OutsideTheGridIsSolidInsideFollowsTheLayer) {
  ResetField();
  CollisionMap[0][0] = 0;
  CollisionMap[215][287] = 4;
  EXPECT_FALSE(IsSolidCell(0, 0));
  EXPECT_TRUE(IsSolidCell(287, 215));
  EXPECT_FALSE(IsSolidCell(286, 215));
  for (auto [column, row] : {std::pair{-1, 0}, {0, -1}, {288, 0}, {0, 216}, {INT32_MIN, INT32_MAX}}) {
    EXPECT_TRUE(IsSolidCell(column, row)) << column << "," << row;
  }
  ResetField();
}

}  // namespace
