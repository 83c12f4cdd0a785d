#pragma once
// The checksum an adventure recording carries: the game records' checksum
// mixed with the adventure's own state (the open screen, its cursor and
// time, the grace, the rooms visited), so a replay that takes another path
// through the menus is caught as well as one that plays differently.
#include <cstdint>

uint64_t AdventureRecordsChecksum();
