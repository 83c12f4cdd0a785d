#pragma once
// One 64-bit checksum of every game record that changes during play: the
// princess and the party, the four enemy pools, the arrows, the items, the
// dragon, the room and the camera. Two runs that agree on it after every
// frame played the same game.
#include <cstdint>

uint64_t GameRecordsChecksum();

// One step of the checksum's hash (FNV-1a): `value` continued with the
// `count` low bytes of `bits`, least significant first. An edition that
// adds records of its own continues the game records' value with it.
inline uint64_t AddChecksumBytes(uint64_t value, uint64_t bits, int count) {
  for (int i = 0; i < count; ++i) {
    value ^= (bits >> (8 * i)) & 0xFF;
    value *= 1099511628211ull;
  }
  return value;
}
