#pragma once
// What kind of place each of the nine rooms is, for the map on the HUD and
// the choice of song: the two rooms inside the castle walls (the courtyard
// and the hall where the dragon waits) are castle rooms, the rest of the
// map is open country.
#include <cstdint>

enum class RoomKind { Field, Castle };

// Rooms off the map count as field rooms.
RoomKind KindOfRoom(int32_t column, int32_t row);
