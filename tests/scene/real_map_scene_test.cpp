// The built game's own map and pictures (the `assets` target puts them in
// the program folder). Skipped when they have not been generated.
#include <gtest/gtest.h>

#include <filesystem>

#include "el/draw/el_draw.h"
#include "shell/game_objects.h"
#include "shell/scene_driver.h"

namespace {

class RealMap : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::filesystem::path(POKO_PROGRAM_DIR) / "map01_teki.txt")) {
      GTEST_SKIP() << "the game's data files have not been generated";
    }
    SceneSetup setup;
    setup.dataFolder = POKO_PROGRAM_DIR;
    setup.pictureFolder = POKO_PROGRAM_DIR;
    setup.seed = 7;
    StartScene(setup);
  }
  void TearDown() override { EndScene(); }
};

// What must hold after every frame, whatever the princess does.
void ExpectFrameInvariants() {
  ASSERT_GE(RoomX, 0);
  ASSERT_LE(RoomX, 2);
  ASSERT_GE(RoomY, 0);
  ASSERT_LE(RoomY, 2);
  if (RoomTransition == 0) {
    ASSERT_EQ(CameraOrigin.x, RoomX * 768.0f);
    ASSERT_EQ(CameraOrigin.y, RoomY * 576.0f);
  }
  for (int k = 0; k < MemberCount; ++k) {
    if (memberState[k] == Follow || memberState[k] == Regroup) {
      ASSERT_GE(memberSlot[k], 0) << k;
      ASSERT_LE(memberSlot[k], 3) << k;
    }
  }
}

TEST_F(RealMap, StartsWithEveryPictureAndTheWholeCastPlaced) {
  EXPECT_TRUE(SceneErrorReports().empty()) << SceneErrorReports().front();
  // With every load succeeding the numbers run from 4 in the table's order.
  EXPECT_EQ(ObjEn, 4);
  EXPECT_EQ(ObjTiles, 6);
  EXPECT_EQ(ObjRooms[0][0], 7);
  EXPECT_EQ(ObjRooms[1][0], 10);
  EXPECT_EQ(ObjRooms[2][2], 15);
  EXPECT_EQ(ObjFrame, 16);
  EXPECT_EQ(ObjBlocker, 23);
  EXPECT_EQ(ObjMemberEffect, 32);
  // The black key holds up to the blocker sheet, the corner key after it.
  EXPECT_EQ(ObjectTable[ObjBlocker].colorKey, 0);
  EXPECT_EQ(ObjectTable[ObjStriker].colorKey, -1);
  EXPECT_EQ(ObjectTable[ObjMemberEffect].colorKey, -1);

  RunSceneFrames(1);
  EXPECT_EQ(player.life, 18);
  for (int k = 0; k < MemberCount; ++k) EXPECT_NE(memberState[k], Absent) << k;
  EXPECT_EQ(RoomX, StageData[0]);
  EXPECT_EQ(RoomY, StageData[1]);
  int enemies = 0;
  for (int i = 0; i < kEnemyPoolSize; ++i) {
    enemies += Strikers[i].state != kEnemyFree;
    enemies += Archers[i].state != kEnemyFree;
    enemies += Chasers[i].state != kEnemyFree;
    enemies += Blockers[i].state != kEnemyFree;
  }
  EXPECT_GT(enemies, 0);
}

TEST_F(RealMap, LongWalkKeepsTheFieldConsistent) {
  using namespace platform::vk;
  const std::vector<std::vector<uint32_t>> moves = {
      {Right}, {Right, Down}, {Down}, {'C'}, {}, {Left}, {Up, 'B'}, {'V'}, {Right, 'C'}, {Down, Left}};
  for (int round = 0; round < 4; ++round) {
    for (const auto& keys : moves) {
      for (int frame = 0; frame < 90; ++frame) {
        RunSceneFrames(1, keys);
        ExpectFrameInvariants();
        if (HasFailure()) return;
      }
    }
  }
  EXPECT_EQ(SceneFrameCount(), 4 * 10 * 90);
}

}  // namespace

// The session maker is run as `sessiongen build/bin ...`: a picture folder
// given relative to where it started must still be found once another folder
// is the current one (the data folder is, while the scene runs, and the
// dragon's wings load then).
TEST(RealMapFolders, ARelativePictureFolderOutlivesAChangeOfFolder) {
  namespace fs = std::filesystem;
  const fs::path program = POKO_PROGRAM_DIR;
  if (!fs::exists(program / "map01_teki.txt")) GTEST_SKIP() << "the game's data files have not been generated";
  const fs::path before = fs::current_path();
  fs::current_path(program.parent_path());
  SceneSetup setup;
  setup.dataFolder = program.string();
  setup.pictureFolder = program.filename().string();
  StartScene(setup);
  fs::current_path(program);
  const int wings = elDraw::LoadObject("bmp\\boss01\\dragon_haba01.bmp", 2);
  const std::vector<std::string> reports = SceneErrorReports();
  EndScene();
  fs::current_path(before);
  EXPECT_NE(wings, 0);
  EXPECT_TRUE(reports.empty()) << reports.front();
}
