// The nine room pictures: built once from the tile layer, drawn every frame
// around the camera.
#include <cmath>

#include "el/draw/el_draw.h"
#include "el/system/el_system.h"
#include "field/rooms.h"
#include "shell/game_objects.h"

namespace {

constexpr int kTilesPerSheetRow = 80;
constexpr int kPlayAreaLeft = 16;
constexpr int kPlayAreaTop = 12;

}  // namespace

CameraPoint CameraVelocity;

void RenderRooms() {
  for (int i = 0; i < kRoomsAcross; ++i) {
    for (int j = 0; j < kRoomsDown; ++j) {
      elDraw::ClearScreen();
      for (int k = 0; k < kRoomColumns; ++k) {
        for (int l = 0; l < kRoomRows; ++l) {
          // Numbers off the sheet (negative or past its edge) give a source
          // square outside the picture, which the blitter refuses: the cell
          // stays black.
          const int32_t n = TileMap[j * kRoomRows + l][i * kRoomColumns + k];
          const int sourceX = (n % kTilesPerSheetRow) * kCellSize;
          const int sourceY = (n / kTilesPerSheetRow) * kCellSize;
          elDraw::Draw(k * kCellSize, l * kCellSize, ObjTiles, sourceX, sourceY,
                       sourceX + kCellSize, sourceY + kCellSize);
        }
      }
      elDraw::CopyScreenToObject(ObjRooms[i][j], 0, 0, kRoomWidth, kRoomHeight);
    }
  }
}

void DrawRooms() {
  CameraOrigin.x += FrameStep * CameraVelocity.x;
  CameraOrigin.y += FrameStep * CameraVelocity.y;
  const int cameraX = static_cast<int>(std::trunc(CameraOrigin.x));
  const int cameraY = static_cast<int>(std::trunc(CameraOrigin.y));
  for (int i = 0; i < kRoomsAcross; ++i) {
    for (int j = 0; j < kRoomsDown; ++j) {
      elDraw::Draw(i * kRoomWidth + kPlayAreaLeft - cameraX, j * kRoomHeight + kPlayAreaTop - cameraY,
                   ObjRooms[i][j], 0, 0, kRoomWidth, kRoomHeight);
    }
  }
}
