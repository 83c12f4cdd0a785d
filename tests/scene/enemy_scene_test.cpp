// Whole scenes of the party against enemies: a launched member defeats a
// striker, member 2's landing stuns the enemies around it, and the dragon
// makes its entrance when the party regroups in the boss room.
#include <gtest/gtest.h>

#include "actors/enemies/dragon_boss.h"
#include "scene_fixture.h"

namespace {

using platform::vk::Right;

// The princess at cell (40, 40) (centre 344, 344), member `k` just right of
// her, the other two members out of the way, and the given enemy spawns.
std::map<std::pair<int, int>, int> PartyFacingRight(int k, std::map<std::pair<int, int>, int> spawns) {
  spawns[{40, 40}] = 1;
  for (int m = 0; m < MemberCount; ++m) spawns[{m == k ? 44 : 10 + 6 * m, m == k ? 40 : 8}] = 2 + m;
  return spawns;
}

// Turns her to the right, then swings once.
void FaceRightAndSwing() {
  RunSceneFrames(1);
  RunSceneFrames(2, {Right});
  RunSceneFrames(1);
  RunSceneFrames(1, {'C'});
}

TEST_F(SceneTest, LaunchedMemberDefeatsAStrikerWhichBlinksAndFrees) {
  WriteSpawns(PartyFacingRight(1, {{{62, 40}, 5}}));
  Start(3);
  FaceRightAndSwing();
  int launchedAt = -1, dyingAt = -1, freedAt = -1;
  for (int frame = 0; frame < 400 && freedAt < 0; ++frame) {
    RunSceneFrames(1);
    if (launchedAt < 0 && memberState[1] == Flying) launchedAt = frame;
    if (dyingAt < 0 && Strikers[0].state == kEnemyDying) dyingAt = frame;
    if (dyingAt >= 0 && Strikers[0].state == kEnemyFree) freedAt = frame;
  }
  ASSERT_GE(launchedAt, 0) << "the swing launched member 1";
  ASSERT_GE(dyingAt, 0) << "the striker was hit";
  ASSERT_GE(freedAt, 0) << "its slot was freed";
  EXPECT_NEAR((freedAt - dyingAt) / 60.0, 2.0, 0.05);
  EXPECT_EQ(memberState[1] == Landed || memberState[1] == Idle, true) << "member 1 stops on the enemy";
  EXPECT_EQ(player.life, 18);
}

TEST_F(SceneTest, MemberTwoLandingStunsTheEnemiesAroundIt) {
  // Blockers stand still: two beside the end of member 2's flight, out of
  // its path, and one far away.
  WriteSpawns(PartyFacingRight(2, {{{80, 30}, 8}, {{80, 50}, 8}, {{20, 60}, 8}}));
  Start(3);
  FaceRightAndSwing();
  const int flew = RunSceneUntil([] { return memberState[2] == Landed; }, 300);
  ASSERT_EQ(memberState[2], Landed) << "after " << flew << " frames";
  RunSceneFrames(2);
  EXPECT_EQ(Blockers[0].state, kEnemyShocked);
  EXPECT_EQ(Blockers[1].state, kEnemyShocked);
  EXPECT_EQ(Blockers[2].state, kEnemyNormal);
  // The field holds them for its full length, then lets them go.
  RunSceneFrames(60 * 7);
  EXPECT_EQ(Blockers[0].state, kEnemyNormal);
  EXPECT_EQ(Blockers[0].facing, 0);
}

TEST_F(SceneTest, RegroupingInTheBossRoomStartsTheDragonsEntrance) {
  Write("stagedata.txt", "0 1 1 0");
  const int row = 72 + 40;
  WriteSpawns({{{96, row}, 1}, {{90, row - 2}, 2}, {{90, row + 3}, 3}, {{88, row}, 4}});
  Start();
  RunSceneUntil([] { return BossActive == 1; }, 1000);
  ASSERT_EQ(BossActive, 1);
  EXPECT_EQ(RoomX, 1);
  EXPECT_EQ(RoomY, 1);
  RunSceneFrames(1);
  EXPECT_EQ(player.inputLock, 1u) << "the entrance locks the keys";
  const int frames = RunSceneUntil([] { return dragonBoss.done == 1; }, 2000);
  EXPECT_NEAR(frames / 60.0, 12.1, 0.3);
  EXPECT_EQ(player.inputLock, 0u);
  const float x = player.x;
  RunSceneFrames(20, {Right});
  EXPECT_GT(player.x, x) << "she walks again after the entrance";
}

}  // namespace
