#pragma once
// The ending, after the dragon has fallen: the princess and her party
// cheering in the castle hall, the credits rolling up over it, and the
// run's results (time, enemies defeated, blows taken, the best time).
#include <cstdint>

#include "shell/adventure/screens/menu.h"

// Seconds until the results show; a confirm before then skips to them.
constexpr float kEndingResultsAt = 20.0f;

// Freezes the run's results and keeps its time when it is a new best.
void OpenEnding();

enum class EndingChoice { None, SkipToResults, Title };
EndingChoice RunEndingScreen(const MenuPresses& presses, float seconds);

// The results the ending shows: the run's time and whether it was a new
// best, and the best time now kept (0: none).
struct EndingResults {
  int32_t frames = 0;
  int32_t defeated = 0;
  int32_t hitsTaken = 0;
  int32_t bestFrames = 0;
  bool newBest = false;
};
const EndingResults& CurrentEndingResults();
