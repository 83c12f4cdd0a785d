#pragma once
// Playing a recorded session back in the game's own window, to watch it:
// with POKOPOKO_PLAYBACK=FILE in the environment the program takes the
// record's seed and edition, and every frame holds the keys the record holds
// for that frame instead of reading the keyboard and the controllers. Once
// the record has run out the keyboard plays again. A playback keeps no save
// and writes no settings.
#include <cstdint>

#include "shell/edition.h"

// Reads the record named by POKOPOKO_PLAYBACK; false (and the edition left
// alone) when none is asked for or it cannot be read, which is reported on
// standard error.
bool OpenSessionPlayback(Edition& edition);
bool SessionPlaybackOpen();
// After the start-up's seeding, before GameInit: seeds as the record says.
void SeedSessionPlayback();
// Before each frame: holds that frame's keys (nothing once it has run out).
void HoldPlaybackKeys();
