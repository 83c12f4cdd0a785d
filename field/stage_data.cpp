// The field's shared records and the stage file.
#include <algorithm>
#include <cstring>

#include "field/field_internal.h"
#include "field/number_reader.h"
#include "field/rooms.h"
#include "field/stage.h"

int32_t StageData[4] = {};
int32_t RoomX = 0;
int32_t RoomY = 0;
CameraPoint CameraOrigin;
int32_t TileMap[kMapRows][kMapColumns] = {};
int32_t CollisionMap[kMapRows][kMapColumns] = {};
int32_t SpawnMap[kMapRows][kMapColumns] = {};

// Four numbers; anything this large is not a stage file and is refused unread.
constexpr uint64_t kStageFileMaxBytes = 64 * 1024;

bool StageDataLoadStarted = false;
bool MapLoadStarted = false;

void LoadStageData() {
  if (StageDataLoadStarted) return;
  StageDataLoadStarted = true;

  NumberReader reader = OpenNumberFile("stagedata.txt", kStageFileMaxBytes);
  if (reader.opened) {
    // A short or broken file repeats its last good value into the rest; with
    // nothing read at all the rest stays 0.
    int32_t last = 0;
    for (int32_t& value : StageData) {
      ReadNumber(reader, last);
      value = last;
    }
  }

  // The start room must be a real room, or the camera would show no map.
  RoomX = std::clamp(StageData[0], 0, kRoomsAcross - 1);
  RoomY = std::clamp(StageData[1], 0, kRoomsDown - 1);
  CameraOrigin.x = static_cast<float>(RoomX * kRoomWidth);
  CameraOrigin.y = static_cast<float>(RoomY * kRoomHeight);
}

bool IsSolidCell(int column, int row) {
  if (column < 0 || column >= kMapColumns || row < 0 || row >= kMapRows) return true;
  return CollisionMap[row][column] != 0;
}

void ResetField() {
  StageDataLoadStarted = false;
  MapLoadStarted = false;
  std::memset(StageData, 0, sizeof StageData);
  RoomX = 0;
  RoomY = 0;
  CameraOrigin = {};
  std::memset(TileMap, 0, sizeof TileMap);
  std::memset(CollisionMap, 0, sizeof CollisionMap);
  std::memset(SpawnMap, 0, sizeof SpawnMap);
  ResetRooms();
}
