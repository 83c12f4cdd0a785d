#pragma once
// The two difficulties the title screen offers. Easy gives the princess more
// life and slows the dragon down: longer warnings, longer rests between its
// attacks, slower fireballs and fire.
#include <cstdint>

enum class Difficulty : int32_t { Normal, Easy };

Difficulty CurrentDifficulty();
void SetDifficulty(Difficulty difficulty);

// The life the princess starts and continues with.
int32_t FullLifeFor(Difficulty difficulty);
// How much longer every wait of the dragon lasts (1 on normal).
float DragonPaceFor(Difficulty difficulty);
// Display name for the title menu.
const char* DifficultyLabel(Difficulty difficulty);
