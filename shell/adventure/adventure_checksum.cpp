#include "shell/adventure/adventure_checksum.h"

#include <bit>

#include "shell/adventure/adventure_scene.h"
#include "shell/adventure/edition_rules.h"
#include "shell/adventure/play_session.h"
#include "shell/game_checksum.h"

uint64_t AdventureRecordsChecksum() {
  uint64_t value = GameRecordsChecksum();
  const uint32_t words[] = {
      static_cast<uint32_t>(CurrentAdventureScreen()),
      static_cast<uint32_t>(AdventureMenuCursor()),
      std::bit_cast<uint32_t>(AdventureScreenTime()),
      std::bit_cast<uint32_t>(GraceLeft()),
      VisitedRooms(),
  };
  // FNV-1a, continued from the game records' value.
  for (uint32_t word : words) {
    for (int i = 0; i < 4; ++i) {
      value ^= (word >> (8 * i)) & 0xFF;
      value *= 1099511628211ull;
    }
  }
  return value;
}
