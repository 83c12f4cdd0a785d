#pragma once
// The play field: the stage values, the room on screen, the camera origin and
// the three map layers (tiles, collision, spawns), read once from the data
// files in the current directory during the first frame.
#include <cstdint>

constexpr int kMapColumns = 288;   // cells across the whole map
constexpr int kMapRows = 216;      // cells down the whole map
constexpr int kCellSize = 8;       // pixels per cell side
constexpr int kRoomColumns = 96;   // cells across one room
constexpr int kRoomRows = 72;      // cells down one room
constexpr int kRoomWidth = 768;    // pixels across one room
constexpr int kRoomHeight = 576;   // pixels down one room
constexpr int kRoomsAcross = 3;
constexpr int kRoomsDown = 3;

// Start column, start row, boss room (compared with both RoomX and RoomY),
// and a fourth value that is kept but unused.
extern int32_t StageData[4];

// The room now on screen, 0..2 each.
extern int32_t RoomX;
extern int32_t RoomY;

// World position drawn at the play area's top-left corner (screen 16, 12).
// Actors convert with screen = world - CameraOrigin.
struct CameraPoint {
  float x = 0.0f;
  float y = 0.0f;
};
extern CameraPoint CameraOrigin;

// [row][column]; cell (c, r) covers world pixels c*8..c*8+7, r*8..r*8+7.
extern int32_t TileMap[kMapRows][kMapColumns];
extern int32_t CollisionMap[kMapRows][kMapColumns];  // non-zero is solid
extern int32_t SpawnMap[kMapRows][kMapColumns];

// Reads "stagedata.txt" once (later calls return at once) and sets RoomX,
// RoomY and CameraOrigin from it.
void LoadStageData();
// Reads the three map layers once, places the actors named by the spawn
// layer, and pre-renders the nine rooms.
void LoadMap();

// Whether the collision cell (column, row) blocks movement. Cells outside the
// 288 x 216 grid are solid, so nothing walks off the map.
bool IsSolidCell(int column, int row);

// Puts every field record back to its program-start state (both once-only
// flags cleared, all layers zero, room 0, camera still). Used to run several
// scenes in one process.
void ResetField();
