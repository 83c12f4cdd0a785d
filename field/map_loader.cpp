// The three map layers and the spawns they name.
#include "actors/enemies/enemies.h"
#include "actors/enemies/enemy_records.h"
#include "actors/party/party.h"
#include "actors/party/player.h"
#include "field/data_files.h"
#include "field/field_internal.h"
#include "field/number_reader.h"
#include "field/rooms.h"
#include "field/stage.h"

namespace {

constexpr int kEnemyKinds = 4;

// A layer holds 62 208 numbers, about 800 KB even with every value at its
// longest; a larger file is not a map and is refused unread.
constexpr uint64_t kMapFileMaxBytes = 8ull * 1024 * 1024;

// Fills one layer from a file. Once the file runs short or holds a token that
// is not a number, every remaining cell gets the last value read, which is
// carried in `last` from one file to the next. onCell sees every cell.
template <typename OnCell>
void ReadLayer(const char* name, int32_t (&layer)[kMapRows][kMapColumns], int32_t& last,
               OnCell onCell) {
  NumberReader reader = OpenNumberFile(name, kMapFileMaxBytes);
  if (!reader.opened) return;
  for (int row = 0; row < kMapRows; ++row) {
    for (int column = 0; column < kMapColumns; ++column) {
      ReadNumber(reader, last);
      layer[row][column] = last;
      onCell(last, column, row);
    }
  }
}

}  // namespace

void ActOnSpawnCode(int32_t code, int column, int row, int enemySlots[kEnemyKinds]) {
  const float mapX = static_cast<float>(column * kCellSize);
  const float mapY = static_cast<float>(row * kCellSize);
  switch (code) {
    case 1:
      SpawnPlayer(mapX - 24.0f, mapY - 24.0f);
      return;
    case 2:
    case 3:
    case 4:
      SpawnMember(code - 2, mapX, mapY);
      return;
    case 5:
    case 6:
    case 7:
    case 8:
      break;
    default:
      return;
  }
  // Codes past a kind's pool size are ignored.
  int& slot = enemySlots[code - 5];
  if (slot >= kEnemyPoolSize) return;
  switch (code) {
    case 5: SpawnStriker(slot, mapX, mapY); break;
    case 6: SpawnArcher(slot, mapX, mapY); break;
    case 7: SpawnChaser(slot, mapX, mapY); break;
    case 8: SpawnBlocker(slot, mapX, mapY); break;
  }
  ++slot;
}

void LoadMap() {
  if (MapLoadStarted) return;
  MapLoadStarted = true;
  ReportMissingDataFiles();

  int32_t last = 0;  // nothing read yet: cells after a failure get 0
  auto noAction = [](int32_t, int, int) {};
  ReadLayer("map01_data.txt", TileMap, last, noAction);
  ReadLayer("map01_zk.txt", CollisionMap, last, noAction);

  int enemySlots[kEnemyKinds] = {};
  ReadLayer("map01_teki.txt", SpawnMap, last, [&](int32_t code, int column, int row) {
    ActOnSpawnCode(code, column, row, enemySlots);
  });

  RenderRooms();
}
