#pragma once
// One 64-bit checksum of every game record that changes during play: the
// princess and the party, the four enemy pools, the arrows, the items, the
// dragon, the room and the camera. Two runs that agree on it after every
// frame played the same game.
#include <cstdint>

uint64_t GameRecordsChecksum();
