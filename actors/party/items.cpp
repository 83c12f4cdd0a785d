// Item drops: a roll on the drop table when an enemy dies, then drawing and
// pickup every frame.
#include "actors/party/items.h"

#include <cmath>
#include <cstdlib>

#include "actors/party/player.h"
#include "el/draw/el_draw.h"
#include "field/stage.h"
#include "shell/edition_hooks.h"
#include "shell/game_objects.h"

ItemDrop ItemDrops[kItemSlots];

namespace {

constexpr int kItemCell = 48;
constexpr double kPickupReach = 72.0;

// Row from the first roll, column from the second; -1 is no item.
// Kind 0 comes up 15 times in 100, kind 1 five times.
constexpr int32_t kDropTable[10][10] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, -1, -1, -1, -1, -1},
    {1, 1, 1, 1, 1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
};

int32_t LifeForKind(int32_t kind) {
  if (kind == 0) return 3;
  if (kind == 1) return 5;
  return 0;
}

}  // namespace

bool DropItem(double worldX, double worldY) {
  const int row = std::rand() % 10;
  const int column = std::rand() % 10;
  const int32_t kind = kDropTable[row][column];
  if (kind == -1) return false;
  for (ItemDrop& item : ItemDrops) {
    if (item.active == 0) {
      item.worldX = worldX;
      item.worldY = worldY;
      item.kind = kind;
      item.active = 1;
      return true;
    }
  }
  return false;  // every slot is taken: the item is lost
}

void UpdateItems() {
  const double playerCentreX = static_cast<double>(player.x) + 48.0;
  const double playerCentreY = static_cast<double>(player.y) + 48.0;
  for (ItemDrop& item : ItemDrops) {
    if (item.active == 0) continue;
    const double screenX = item.worldX - CameraOrigin.x;
    const double screenY = item.worldY - CameraOrigin.y;
    const int left = item.kind * kItemCell;
    elDraw::Draw(static_cast<int>(std::trunc(screenX)), static_cast<int>(std::trunc(screenY)),
                 ObjItems, left, 0, left + kItemCell, kItemCell);

    const double dx = playerCentreX - (screenX + 24.0);
    const double dy = playerCentreY - (screenY + 24.0);
    if (std::sqrt(dx * dx + dy * dy) < kPickupReach) {
      item.active = 0;
      player.life += LifeForKind(item.kind);
      AnnounceGameEvent(GameEvent::ItemPicked);
    }
  }
}

void ResetItems() {
  for (ItemDrop& item : ItemDrops) item = ItemDrop{};
}
