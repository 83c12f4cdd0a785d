// Walking, the dash, wall probes and the keyboard lock.
#include <cmath>

#include "party_fixture.h"

namespace {

using platform::vk::Down;
using platform::vk::Left;
using platform::vk::Right;
using platform::vk::Up;

using PlayerMovement = PartyTest;

TEST_F(PlayerMovement, KeyMovesOnlyFromTheFrameAfterItsPress) {
  Hold({Right});
  UpdatePlayer();
  EXPECT_EQ(player.keyRight, 1u);
  EXPECT_FLOAT_EQ(player.x, 300.0f);
  UpdatePlayer();
  EXPECT_EQ(player.keyRight, 3u);
  EXPECT_FLOAT_EQ(player.x, 300.0f + 100.0f / 60.0f);
  EXPECT_FLOAT_EQ(player.y, 200.0f);
  EXPECT_EQ(player.facing, FacingRight);
}

struct WalkCase {
  const char* name;
  std::initializer_list<uint32_t> keys;
  int signX, signY;  // expected direction of the move (0: none)
  int32_t facing;    // expected facing (FacingDown, the spawn facing, when unchanged)
};

TEST_F(PlayerMovement, ArrowCombinationsMoveAt100PixelsPerSecond) {
  const WalkCase cases[] = {
      {"up", {Up}, 0, -1, FacingUp},
      {"right", {Right}, 1, 0, FacingRight},
      {"down", {Down}, 0, 1, FacingDown},
      {"left", {Left}, -1, 0, FacingLeft},
      {"up-right", {Up, Right}, 1, -1, FacingUpRight},
      {"down-right", {Down, Right}, 1, 1, FacingDownRight},
      {"down-left", {Down, Left}, -1, 1, FacingDownLeft},
      {"up-left", {Up, Left}, -1, -1, FacingUpLeft},
      {"up and down", {Up, Down}, 0, 0, FacingDown},
      {"left and right", {Left, Right}, 0, 0, FacingDown},
      {"three arrows", {Left, Right, Up}, 0, 0, FacingDown},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Hold(c.keys);
    RunPlayer(61);  // the press frame, then one second held
    const float dx = player.x - 300.0f;
    const float dy = player.y - 200.0f;
    EXPECT_EQ(player.facing, c.facing);
    if (c.signX == 0 && c.signY == 0) {
      EXPECT_FLOAT_EQ(dx, 0.0f);
      EXPECT_FLOAT_EQ(dy, 0.0f);
      EXPECT_FLOAT_EQ(player.moveAngle, NoMoveAngle);
    } else {
      EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 100.0f, 0.01f);
      EXPECT_NEAR(dx, c.signX * (c.signY ? 100.0f / std::sqrt(2.0f) : 100.0f), 0.01f);
      EXPECT_NEAR(dy, c.signY * (c.signX ? 100.0f / std::sqrt(2.0f) : 100.0f), 0.01f);
    }
    ReleaseAllKeys();
  }
}

TEST_F(PlayerMovement, DashWithBCovers300PixelsPerSecond) {
  Hold({Right, KeyDash});
  RunPlayer(61);
  EXPECT_EQ(dashKeyPhase, 3u);
  EXPECT_NEAR(player.x - 300.0f, 300.0f, 0.01f);

  SetUp();
  Hold({Down, Left, KeyDash});
  RunPlayer(61);
  const float dx = player.x - 300.0f, dy = player.y - 200.0f;
  EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 300.0f, 0.02f);
}

TEST_F(PlayerMovement, DashKeyAloneDoesNotMove) {
  Hold({KeyDash});
  RunPlayer(30);
  EXPECT_FLOAT_EQ(player.x, 300.0f);
  EXPECT_FLOAT_EQ(player.y, 200.0f);
}

TEST_F(PlayerMovement, WallStopsOneAxisAndSheSlidesAlongIt) {
  // A wall column at world x 496..503. The right probe (sprite x + 72,
  // less the 16 px play-area offset) reaches it once x >= 440.
  WallCells(62, 0, 62, kMapRows - 1);
  Hold({Right, Down});
  RunPlayer(121);
  EXPECT_GE(player.x, 440.0f);
  EXPECT_LT(player.x, 440.0f + 100.0f / 60.0f);
  EXPECT_GT(player.y - 200.0f, 100.0f);  // kept sliding down the wall
}

TEST_F(PlayerMovement, DashStepUsesTheSameWallFlags) {
  // Both steps of a dash frame use the flags formed before the first, so
  // she can end up to one frame's full dash inside the probe line, not more.
  WallCells(62, 0, 62, kMapRows - 1);
  Hold({Right, KeyDash});
  RunPlayer(60);
  EXPECT_GE(player.x, 440.0f);
  EXPECT_LT(player.x, 445.01f);
}

struct ProbeCase {
  float spriteX, spriteY;
  bool blocked;
};

TEST_F(PlayerMovement, ProbesOutsideTheGridBlockAndCellZeroCoversTheFirstPixels) {
  // Probe point (0, 0) of a sprite at (16 + px, 12 + py) is map pixel (px, py).
  const ProbeCase cases[] = {
      {16.0f - 7.0f, 12.0f, false},  // -7 px truncates into column 0
      {16.0f - 8.0f, 12.0f, true},   // column -1
      {16.0f, 12.0f - 7.0f, false},  // row 0
      {16.0f, 12.0f - 8.0f, true},   // row -1
      {16.0f + kMapColumns * 8 - 1, 12.0f, false},
      {16.0f + kMapColumns * 8, 12.0f, true},
      {16.0f, 12.0f + kMapRows * 8 - 1, false},
      {16.0f, 12.0f + kMapRows * 8, true},
      {-100000.0f, -100000.0f, true},
  };
  for (const ProbeCase& c : cases) {
    EXPECT_EQ(WallProbe(c.spriteX, c.spriteY, 0, 0), c.blocked) << c.spriteX << ", " << c.spriteY;
  }
  CollisionMap[0][0] = 1;
  EXPECT_TRUE(WallProbe(16.0f - 7.0f, 12.0f - 7.0f, 0, 0));
}

TEST_F(PlayerMovement, CameraOriginShiftsTheProbedCell) {
  CameraOrigin = CameraPoint{768.0f, 576.0f};
  CollisionMap[72][96] = 1;  // the first cell of room (1, 1)
  EXPECT_TRUE(WallProbe(16.0f, 12.0f, 0, 0));
  EXPECT_FALSE(WallProbe(24.0f, 12.0f, 0, 0));
}

TEST_F(PlayerMovement, SheCannotWalkOffTheMapEdge) {
  player.x = 0.0f;
  Hold({Left});
  RunPlayer(120);
  // The left probe (x + 24 - 16) leaves the grid below -8 map pixels.
  EXPECT_GT(player.x, -17.0f - 100.0f / 60.0f);
  EXPECT_LE(player.x, -16.0f);
}

TEST_F(PlayerMovement, LockKeepsTheStoredPhasesAndStopsWalking) {
  player.inputLock = 1;
  Hold({Right, KeyDash});
  RunPlayer(10);
  EXPECT_EQ(player.keyRight, 0u);   // not sampled while locked
  EXPECT_EQ(dashKeyPhase, 3u);      // the dash key is sampled anyway
  EXPECT_FLOAT_EQ(player.x, 300.0f);

  // Stored held phases still turn her, but the lock keeps her in place.
  player.keyUp = 3;
  UpdatePlayer();
  EXPECT_EQ(player.facing, FacingUp);
  EXPECT_FLOAT_EQ(player.y, 200.0f);

  player.inputLock = 0;
  UpdatePlayer();
  EXPECT_EQ(player.keyUp, 2u);  // released: the real key is not down
  EXPECT_EQ(player.keyRight, 1u);
}

TEST_F(PlayerMovement, SpawnSetsPositionAgainstTheCamera) {
  CameraOrigin = CameraPoint{768.0f, 0.0f};
  player.life = 3;
  player.controlMode = 0;
  player.facing = FacingLeft;
  SpawnPlayer(800.0f, 100.0f);
  EXPECT_FLOAT_EQ(player.x, 32.0f);
  EXPECT_FLOAT_EQ(player.y, 100.0f);
  EXPECT_EQ(player.life, 18);
  EXPECT_EQ(player.controlMode, 1);
  EXPECT_EQ(player.facing, FacingDown);
  EXPECT_EQ(player.animDelta, 1);
}

}  // namespace
