// The edge test and the scroll of UpdateRooms driven directly, with the
// party's states set by hand (the party's own update does not run here).
#include <gtest/gtest.h>

#include <ostream>

#include "el/system/el_system.h"
#include "field/rooms.h"
#include "field_fixture.h"

namespace {

struct EdgeCase {
  float x, y;
  int32_t roomX, roomY;
  int32_t transition;  // 0: none starts
  int32_t newRoomX, newRoomY;
};

// Names the case in test listings (the default prints raw bytes).
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << "(" << c.x << ", " << c.y << ") in room " << c.roomX << "," << c.roomY; }

class RoomEdges : public FieldFolder, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(RoomEdges, StartsTheFirstTransitionWhoseRoomExists) {
  const EdgeCase& c = GetParam();
  LoadMap();  // nothing to read here; keeps UpdateRooms from loading later
  RoomX = c.roomX;
  RoomY = c.roomY;
  CameraOrigin = {c.roomX * 768.0f, c.roomY * 576.0f};
  player.x = c.x;
  player.y = c.y;
  FrameStep = 0.016666668f;
  UpdateRooms();
  EXPECT_EQ(RoomTransition, c.transition);
  EXPECT_EQ(RoomX, c.newRoomX);
  EXPECT_EQ(RoomY, c.newRoomY);
  EXPECT_EQ(player.inputLock, c.transition ? 1u : 0u);
  for (int k = 0; k < MemberCount; ++k) {
    EXPECT_EQ(memberState[k], c.transition ? Rush : Absent) << k;
  }
  // The camera waits for the party: nothing moves in the first frame.
  EXPECT_EQ(CameraOrigin.x, c.roomX * 768.0f);
  EXPECT_EQ(CameraOrigin.y, c.roomY * 576.0f);
  EXPECT_EQ(player.x, c.x);
  EXPECT_EQ(player.y, c.y);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, RoomEdges,
    ::testing::Values(
        EdgeCase{300, -36.5f, 1, 1, 3, 1, 0}, EdgeCase{300, -36, 1, 1, 0, 1, 1},
        EdgeCase{300, 540.5f, 1, 1, 4, 1, 2}, EdgeCase{300, 540, 1, 1, 0, 1, 1},
        EdgeCase{-32.5f, 300, 1, 1, 2, 0, 1}, EdgeCase{-32, 300, 1, 1, 0, 1, 1},
        EdgeCase{736.5f, 300, 1, 1, 1, 2, 1}, EdgeCase{736, 300, 1, 1, 0, 1, 1},
        // No room beyond the map's edge: nothing starts.
        EdgeCase{300, -100, 1, 0, 0, 1, 0}, EdgeCase{300, 600, 1, 2, 0, 1, 2},
        EdgeCase{-100, 300, 0, 1, 0, 0, 1}, EdgeCase{800, 300, 2, 1, 0, 2, 1},
        // A failed test passes on: past the top in row 0, the right edge still works.
        EdgeCase{740, -50, 0, 0, 1, 1, 0},
        // Past two edges with rooms beyond both: the vertical test comes first.
        EdgeCase{-50, 600, 1, 1, 4, 1, 2}, EdgeCase{800, -50, 1, 1, 3, 1, 0}));

TEST_F(FieldFolder, TransitionGivesRushSpeedsAndSlots) {
  LoadMap();
  RoomX = 0;
  player.x = 740;
  player.y = 300;
  partyMembers[0].x = 12;  // centre 700 px left of hers
  partyMembers[0].y = 310;
  partyMembers[1].x = 760;
  partyMembers[1].y = 200;
  partyMembers[2].x = 700;
  partyMembers[2].y = 400;
  UpdateRooms();
  ASSERT_EQ(RoomTransition, 1);
  EXPECT_FLOAT_EQ(partyMembers[0].rushSpeedX, 2 * 748.0f);
  EXPECT_FLOAT_EQ(partyMembers[0].rushSpeedY, 2 * 10.0f);
  EXPECT_FLOAT_EQ(partyMembers[1].rushSpeedX, 2 * 0.0f);
  EXPECT_FLOAT_EQ(partyMembers[1].rushSpeedY, 2 * 120.0f);
  EXPECT_FLOAT_EQ(partyMembers[2].rushSpeedX, 2 * 60.0f);
  // To the right, ranked by y: member 2 largest (slot 2), 1 smallest (0), 0 middle (1).
  EXPECT_EQ(memberSlot[0], 1);
  EXPECT_EQ(memberSlot[1], 0);
  EXPECT_EQ(memberSlot[2], 2);
}

TEST_F(FieldFolder, IdleRoomsMoveNeitherCameraNorPlayer) {
  LoadMap();
  RoomX = 1;
  RoomY = 1;
  CameraOrigin = {768, 576};
  player.x = 123.25f;
  player.y = 456.5f;
  FrameStep = 0.016666668f;
  for (int i = 0; i < 10; ++i) UpdateRooms();
  EXPECT_EQ(CameraOrigin.x, 768.0f);
  EXPECT_EQ(CameraOrigin.y, 576.0f);
  EXPECT_EQ(player.x, 123.25f);
  EXPECT_EQ(player.y, 456.5f);
  EXPECT_EQ(RoomTransition, 0);
}

// Runs UpdateRooms with the party held Carried once the change has started,
// and counts the frames in which the camera moved.
struct ScrollRun {
  int movingFrames = 0;
  CameraPoint lastMovingCamera;
  float playerX = 0, playerY = 0;
};

ScrollRun RunScroll(float x, float y, int32_t roomX, int32_t roomY) {
  LoadMap();
  RoomX = roomX;
  RoomY = roomY;
  CameraOrigin = {roomX * 768.0f, roomY * 576.0f};
  player.x = x;
  player.y = y;
  FrameStep = 0.016666668f;
  UpdateRooms();  // starts the change
  EXPECT_NE(RoomTransition, 0);
  // Still gathering: a frame with one member not yet carried moves nothing.
  memberState[0] = memberState[1] = Carried;
  UpdateRooms();
  EXPECT_EQ(ScrollDistance.x, 0.0f);
  EXPECT_EQ(ScrollDistance.y, 0.0f);
  memberState[2] = Carried;
  ScrollRun run;
  for (int frame = 0; frame < 200 && RoomTransition != 0; ++frame) {
    const CameraPoint before = CameraOrigin;
    UpdateRooms();
    if (RoomTransition != 0 && (CameraOrigin.x != before.x || CameraOrigin.y != before.y)) {
      ++run.movingFrames;
      run.lastMovingCamera = CameraOrigin;
    }
  }
  EXPECT_EQ(RoomTransition, 0);
  EXPECT_EQ(player.inputLock, 0u);
  EXPECT_EQ(CameraVelocity.x, 0.0f);
  EXPECT_EQ(CameraVelocity.y, 0.0f);
  EXPECT_EQ(ScrollDistance.x, 0.0f);
  EXPECT_EQ(ScrollDistance.y, 0.0f);
  run.playerX = player.x;
  run.playerY = player.y;
  return run;
}

TEST_F(FieldFolder, VerticalScrollTakesSixtyFrames) {
  ScrollRun down = RunScroll(300, 541, 1, 0);
  EXPECT_EQ(down.movingFrames, 60);
  EXPECT_EQ(CameraOrigin.x, 768.0f);
  EXPECT_EQ(CameraOrigin.y, 576.0f);
  EXPECT_NEAR(down.playerY, 0.0f, 0.01f);
  EXPECT_EQ(down.playerX, 300.0f);
}

TEST_F(FieldFolder, UpwardScrollEndsWithThePlayerAtTheBottom) {
  ScrollRun up = RunScroll(300, -37, 0, 1);
  EXPECT_EQ(up.movingFrames, 60);
  EXPECT_EQ(CameraOrigin.y, 0.0f);
  EXPECT_NEAR(up.playerY, 508.0f, 0.01f);
}

TEST_F(FieldFolder, HorizontalScrollTakesSixtyOneFramesAndOvershootsOnce) {
  ScrollRun right = RunScroll(737, 300, 0, 0);
  EXPECT_EQ(right.movingFrames, 61);
  // The 61st step passes the new origin by one step of 12.8 px ...
  EXPECT_NEAR(right.lastMovingCamera.x, 768.0f + 12.8f, 0.01f);
  // ... and the end of the change puts the camera back on it exactly.
  EXPECT_EQ(CameraOrigin.x, 768.0f);
  // She slides 61/60 of the way: about -x/60.
  EXPECT_NEAR(right.playerX, -737.0f / 60, 0.05f);

  ScrollRun left = RunScroll(-33, 300, 1, 0);
  EXPECT_EQ(left.movingFrames, 61);
  EXPECT_EQ(CameraOrigin.x, 0.0f);
  EXPECT_NEAR(left.playerX, 704 + (704 + 33.0f) / 60, 0.05f);
}

}  // namespace
