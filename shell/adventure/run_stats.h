#pragma once
// What the ending shows of a run: its time (play frames, at 60 a second;
// menus and the pause do not count), the enemies the party defeated and
// the blows the princess took. A run counts for the best time only when it
// was played from a new game, not from a save.
#include <cstdint>

struct RunStats {
  int32_t frames = 0;
  int32_t defeated = 0;
  int32_t hitsTaken = 0;
  bool fromStart = false;
};

void StartRunStats(bool fromStart);
// Once a play frame, after the updates: adds the frame and its events.
void CountRunFrame();
const RunStats& CurrentRunStats();

// "12:34.56" (minutes, seconds, hundredths) for a count of 60 Hz frames.
void FormatRunTime(int32_t frames, char* text, int size);
