// The boss wakes only when the regrouped party arrives in the room whose
// column and row both equal the stage's third value.
#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace {

bool TransitionOver() { return RoomTransition == 0; }

// Starts in room (0, startRow) with the princess past its right edge and runs
// the change into room (1, startRow).
void RunChangeToTheRight(int startRow) {
  RunSceneFrames(1);
  ASSERT_EQ(RoomTransition, 1);
  ASSERT_EQ(RoomX, 1);
  ASSERT_EQ(RoomY, startRow);
  RunSceneUntil(TransitionOver, 1000);
  ASSERT_EQ(RoomTransition, 0);
  ASSERT_TRUE(AllMembersIn(Regroup));
}

class BossScene : public SceneTest {
 protected:
  void StartAt(int startRow, int bossValue) {
    Write("stagedata.txt", "0 " + std::to_string(startRow) + " " + std::to_string(bossValue) + " 0");
    const int row = startRow * 72 + 40;
    WriteSpawns({{{96, row}, 1}, {{90, row - 2}, 2}, {{90, row + 3}, 3}, {{88, row}, 4}});
    Start();
  }
};

TEST_F(BossScene, WakesInRoomOneOneOnceRegrouped) {
  StartAt(1, 1);
  RunChangeToTheRight(1);
  EXPECT_EQ(BossActive, 1);
  // It stays awake whatever the party does next.
  RunSceneFrames(60);
  EXPECT_EQ(BossActive, 1);
}

TEST_F(BossScene, SameColumnOtherRowIsNotTheBossRoom) {
  StartAt(0, 1);  // into room (1, 0): the value matches RoomX only
  RunChangeToTheRight(0);
  EXPECT_EQ(BossActive, 0);
  RunSceneFrames(60);
  EXPECT_EQ(BossActive, 0);
}

TEST_F(BossScene, StartingInTheBossRoomWakesNothing) {
  Write("stagedata.txt", "0 0 0 0");
  WriteSpawns({{{40, 40}, 1}, {{36, 40}, 2}, {{44, 40}, 3}, {{40, 36}, 4}});
  Start();
  RunSceneFrames(200);
  EXPECT_EQ(BossActive, 0);
}

TEST_F(BossScene, BossValueOutsideTheGridNeverWakes) {
  StartAt(1, 7);
  RunChangeToTheRight(1);
  EXPECT_EQ(BossActive, 0);
}

}  // namespace
