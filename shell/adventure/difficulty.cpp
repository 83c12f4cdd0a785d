/*
 * Holds the chosen difficulty for the whole program, Normal until set, and maps a difficulty to
 * its numbers and label; whatever is not Easy gets the Normal values.
 */
#include "shell/adventure/difficulty.h"

namespace {

Difficulty chosen = Difficulty::Normal;

}  // namespace

Difficulty CurrentDifficulty() { return chosen; }
void SetDifficulty(Difficulty difficulty) { chosen = difficulty; }

int32_t FullLifeFor(Difficulty difficulty) { return difficulty == Difficulty::Easy ? 30 : 18; }

float DragonPaceFor(Difficulty difficulty) { return difficulty == Difficulty::Easy ? 1.5f : 1.0f; }

const char* DifficultyLabel(Difficulty difficulty) {
  return difficulty == Difficulty::Easy ? "むずかしさ: やさしい" : "むずかしさ: ふつう";
}
