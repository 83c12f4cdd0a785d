// A whole room change in the running game, party code included: the
// princess is locked, the members rush to her until all three are carried,
// the view scrolls, and the party regroups once she is free again.
#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace {

bool AllCarried() { return AllMembersIn(Carried); }

struct ChangeResult {
  int gatherFrames = 0;
  int scrollFrames = 0;  // frames in which the camera moved
};

// Runs from the frame after the change started to the frame it ended,
// checking what holds on the way.
ChangeResult RunChange(float cameraX, float cameraY) {
  ChangeResult result;
  EXPECT_EQ(player.inputLock, 1u);
  result.gatherFrames = RunSceneUntil(AllCarried, 600);
  EXPECT_TRUE(AllCarried()) << "the party never gathered";
  // While gathering the camera stood still.
  EXPECT_EQ(CameraOrigin.x, cameraX);
  EXPECT_EQ(CameraOrigin.y, cameraY);
  EXPECT_EQ(player.inputLock, 1u);
  for (int frame = 0; frame < 200 && RoomTransition != 0; ++frame) {
    const CameraPoint before = CameraOrigin;
    RunSceneFrames(1);
    if (RoomTransition != 0) {
      EXPECT_EQ(player.inputLock, 1u);
      EXPECT_TRUE(AllCarried());
      if (CameraOrigin.x != before.x || CameraOrigin.y != before.y) ++result.scrollFrames;
    }
  }
  EXPECT_EQ(RoomTransition, 0);
  EXPECT_EQ(player.inputLock, 0u);
  // The members notice the released lock in the same frame.
  EXPECT_TRUE(AllMembersIn(Regroup));
  return result;
}

TEST_F(SceneTest, ChangeToTheRightGathersScrollsSixtyOneFramesAndRegroups) {
  // She stands past the right edge of room (0, 0) (x = 744); member 0 is
  // 700 px to her left and 12 px above her centre, far enough that its rush
  // must not overshoot for ever; member 2 stands in the next room.
  WriteSpawns({{{96, 40}, 1}, {{8, 38}, 2}, {{92, 30}, 3}, {{100, 45}, 4}});
  Start();
  RunSceneFrames(1);
  ASSERT_EQ(RoomTransition, 1);
  EXPECT_EQ(RoomX, 1);
  EXPECT_TRUE(AllMembersIn(Rush));
  const float startY = player.y;

  ChangeResult change = RunChange(0, 0);
  EXPECT_GT(change.gatherFrames, 0);
  EXPECT_EQ(change.scrollFrames, 61);
  EXPECT_EQ(CameraOrigin.x, 768.0f);
  EXPECT_EQ(CameraOrigin.y, 0.0f);
  EXPECT_NEAR(player.x, -744.0f / 60, 0.05f);
  EXPECT_EQ(player.y, startY);

  // The party walks back to its slots and the princess answers the keys again.
  RunSceneFrames(120);
  for (int k = 0; k < MemberCount; ++k) EXPECT_NE(memberState[k], Rush) << k;
  const float x = player.x;
  RunSceneFrames(30, {platform::vk::Right});
  EXPECT_GT(player.x, x);
  EXPECT_EQ(BossActive, 0);
}

TEST_F(SceneTest, ChangeDownwardsScrollsSixtyFrames) {
  // Past the bottom edge of room (1, 0): y = 71 * 8 - 24 = 544.
  Write("stagedata.txt", "1 0 2 0");
  WriteSpawns({{{130, 71}, 1}, {{120, 60}, 2}, {{140, 60}, 3}, {{130, 50}, 4}});
  Start();
  RunSceneFrames(1);
  ASSERT_EQ(RoomTransition, 4);
  EXPECT_EQ(RoomY, 1);
  ChangeResult change = RunChange(768, 0);
  EXPECT_EQ(change.scrollFrames, 60);
  EXPECT_EQ(CameraOrigin.x, 768.0f);
  EXPECT_EQ(CameraOrigin.y, 576.0f);
  EXPECT_NEAR(player.y, 0.0f, 0.01f);
}

TEST_F(SceneTest, UnplacedMemberAlsoRushesBeforeTheViewMoves) {
  // Member 2 has no spawn code: it starts Absent at screen (0, 0).
  WriteSpawns({{{96, 40}, 1}, {{90, 40}, 2}, {{90, 45}, 3}});
  Start();
  RunSceneFrames(1);
  ASSERT_EQ(RoomTransition, 1);
  EXPECT_EQ(memberState[2], Rush);
  ChangeResult change = RunChange(0, 0);
  EXPECT_EQ(change.scrollFrames, 61);
}

TEST_F(SceneTest, NoChangeAcrossTheMapsOuterEdge) {
  // Past the top edge of room (0, 0): there is no room above.
  WriteSpawns({{{40, 0}, 1}, {{40, 10}, 2}, {{42, 10}, 3}, {{44, 10}, 4}});
  Start();
  RunSceneFrames(30);
  EXPECT_EQ(RoomTransition, 0);
  EXPECT_EQ(player.inputLock, 0u);
  EXPECT_EQ(CameraOrigin.x, 0.0f);
  EXPECT_EQ(CameraOrigin.y, 0.0f);
}

}  // namespace
