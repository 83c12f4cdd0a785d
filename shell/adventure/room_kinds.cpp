#include "shell/adventure/room_kinds.h"

#include "field/stage.h"

namespace {

// Row by row, as the map's stage file lays the rooms out: meadow, forest,
// hills; lake, ruins, garden; river, courtyard, castle hall.
constexpr RoomKind kKinds[kRoomsDown][kRoomsAcross] = {
    {RoomKind::Field, RoomKind::Field, RoomKind::Field},
    {RoomKind::Field, RoomKind::Field, RoomKind::Field},
    {RoomKind::Field, RoomKind::Castle, RoomKind::Castle},
};

}  // namespace

RoomKind KindOfRoom(int32_t column, int32_t row) {
  if (column < 0 || row < 0 || column >= kRoomsAcross || row >= kRoomsDown) return RoomKind::Field;
  return kKinds[row][column];
}
