#pragma once
// The adventure's music: which song plays on which screen and in which
// room, played through the sound layer's MIDI player. The title has its
// song, the open country and the castle theirs, the dragon its own from
// the moment it appears; the game-over song plays once. The song goes on
// through the pause menu and the settings opened from it.
#include <cstdint>

#include "shell/adventure/adventure_scene.h"

struct SongChoice {
  const char* file = nullptr;  // in the program folder; null: no music
  bool loop = true;
};

// The song for a screen. `settingsReturn` is the screen the settings go
// back to; the room and the dragon matter during the play.
SongChoice SongFor(AdventureScreen screen, AdventureScreen settingsReturn, int32_t roomX, int32_t roomY,
                   bool dragonActive);

// Starts the chosen song when it is not the one playing (a missing song
// file is simply silence) and stops the music for none.
void UpdateMusic(const SongChoice& song);
// The song last started, "" for none.
const char* CurrentSong();
// Stops the music and forgets the song.
void StopAdventureMusic();
