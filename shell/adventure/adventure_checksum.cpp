/*
 * Reduces the run's state to one 64-bit value by chaining. GameRecordsChecksum supplies the
 * starting value, then the screen state and, during the dragon fight, the fight's state are fed
 * through the same lambda, each step starting from the last result. The order and number of words
 * are thus part of the result, and changing them can break the match with recordings already made.
 */
#include "shell/adventure/adventure_checksum.h"

#include <bit>

#include "shell/adventure/adventure_scene.h"
#include "shell/adventure/dragon/dragon_fight.h"
#include "shell/adventure/dragon/dragon_hazards.h"
#include "shell/adventure/edition_rules.h"
#include "shell/adventure/play_session.h"
#include "shell/game.h"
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
  // Continued from the game records' value, four bytes a word.
  auto add = [&value](uint32_t word) { value = AddChecksumBytes(value, word, 4); };
  for (uint32_t word : words) add(word);
  // The fight, once the dragon is in the hall.
  if (BossActive == 1) {
    const DragonFight& f = dragonFight;
    add(static_cast<uint32_t>(f.life));
    add(static_cast<uint32_t>(f.step));
    add(static_cast<uint32_t>(f.pattern));
    add(static_cast<uint32_t>(f.cycleIndex));
    // Taken by bit pattern because a numeric cast would lose fractions: 0.25 and 0.5 would both
    // become 0.
    add(std::bit_cast<uint32_t>(f.timer));
    add(std::bit_cast<uint32_t>(f.stunLeft));
    add(static_cast<uint32_t>(LiveFlames()));
    add(static_cast<uint32_t>(LiveFireballs()));
  }
  return value;
}
