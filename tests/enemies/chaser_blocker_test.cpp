// Chasers (harmless walkers) and blockers (standing obstacles).
#include "enemy_fixture.h"

namespace {

TEST_F(EnemyTest, ChaserStrikePlaysOverThePrincessWithoutHurting) {
  SpawnChaser(0, 300, 300);
  ChaserRecord& c = Chasers[0];
  c.state = kEnemyChasing;
  c.act = 2;
  c.frame = 6;
  c.inRange[0] = 1;
  c.dist[0] = 5;
  player.x = 276;
  player.y = 276;  // (px + 48) on the chaser's centre
  // One second of updates with the strike already on frame 6, the frame at which a striker's blow
  // costs the princess life.
  for (int i = 0; i < 60; ++i) UpdateChasers();
  EXPECT_EQ(player.life, 18);
  EXPECT_EQ(player.invulnerable, 0);
}

TEST_F(EnemyTest, ChaserLosingItsTargetResumesTheSameWanderCycle) {
  SendPartyAway();
  player.x = player.y = 5000;
  SpawnChaser(0, 300, 300);
  ChaserRecord& c = Chasers[0];
  c.state = kEnemyChasing;
  // With the cycle marked as started, roll and choice are kept. Only a cleared flag would make the
  // wander step draw new ones.
  c.cycleStarted = 1;
  c.roll = 30;  // up
  c.choice = 3;
  c.wanderTimer = 1.2f;
  UpdateChasers();
  EXPECT_EQ(c.state, kEnemyNormal);
  // The first update only ends the chase. This second one is the first wander step, which is why
  // the timer below has grown by a single 1/60 and not by two.
  UpdateChasers();
  EXPECT_EQ(c.choice, 3);
  EXPECT_NEAR(c.wanderTimer, 1.2f + 1.0f / 60.0f, 1e-5);
  EXPECT_LT(c.y, 300.0f) << "walks on upward";
}

TEST_F(EnemyTest, ChaserMeasuresToTheFarCornerOfItsTarget) {
  SendPartyAway();
  SpawnChaser(0, 100, 100);
  // A running cycle with roll 99 stands still, so wandering does not change the distance set up
  // below.
  Chasers[0].cycleStarted = 1;
  Chasers[0].roll = 99;
  // (px + 48) is 149 px right of the centre; (px + 24) would be 125.
  player.x = 100 + 24 + 149 - 48;
  // Puts (py + 48) at the height of the chaser's centre, so the whole distance lies along x.
  player.y = 100 + 24 - 48;
  UpdateChasers();
  EXPECT_EQ(Chasers[0].state, kEnemyChasing);
}

TEST_F(EnemyTest, BlockerRowFollowsItsShock) {
  // One colour per sheet row, to tell which row was drawn.
  const int sheet = elDraw::CreateObject(96, 240, 2);
  // Five rows of 48 px give the colours 0x1000 to 0x1004, the last of them marking the hit row.
  FillPicture(sheet, [](int, int y) { return static_cast<uint16_t>(0x1000 + y / 48); });
  ObjBlocker = sheet;
  SpawnBlocker(0, 200, 200);
  Frame(UpdateBlockers);
  EXPECT_EQ(ScreenPixel(220, 220), 0x1000);
  LandMage(200, 200);
  UpdateBlockers();
  // The field started by the update above keeps running without its member, and with nobody landed
  // no new one begins.
  memberState[2] = Idle;
  Frame(UpdateBlockers);
  EXPECT_EQ(ScreenPixel(220, 220), 0x1004) << "shocked: the hit row";
  // 300 updates are 5 s, which outlasts the field's 4 s.
  for (int i = 0; i < 300; ++i) UpdateBlockers();
  Frame(UpdateBlockers);
  EXPECT_EQ(Blockers[0].state, kEnemyNormal);
  EXPECT_EQ(ScreenPixel(222, 220), 0x1000) << "after the field: row 0 again";
}

TEST_F(EnemyTest, BlockerIdlesOnTwoFramesOneSecondEach) {
  SpawnBlocker(0, 200, 200);
  std::vector<int32_t> frames;
  for (int i = 0; i < 250; ++i) {
    UpdateBlockers();
    if (frames.empty() || frames.back() != Blockers[0].frame) frames.push_back(Blockers[0].frame);
  }
  // Four runs of about 61 updates end near 244, so 250 updates just reach the fifth entry.
  EXPECT_EQ(frames, (std::vector<int32_t>{0, 1, 0, 1, 0}));
}

}  // namespace
