#pragma once
// The adventure's sound effects: one sound object per game event and per
// menu action, loaded from the program folder's "sound" folder, each with
// enough mixes that a sound starting again while it still plays (swings in
// a row, three members striking at once) is heard every time. A sound
// whose file is missing stays silent; nothing else changes.
#include <cstdint>

#include "shell/edition_hooks.h"

enum class MenuSound { Move, Select, Back, Pause, Count };

// Loads every effect once the sound layer is ready (later calls return at
// once); without a sound device nothing is loaded and nothing plays.
void LoadSoundEffects();
// Starts the sound of every kind of event announced this frame (once per
// kind, however many of it came: three hits in one frame sound as one).
void PlayEventSounds();
void PlayMenuSound(MenuSound sound);

// The sound object of an event or a menu action, -1 when none is loaded.
int SoundObjectOf(GameEvent event);
int SoundObjectOf(MenuSound sound);
// Releases the effects, so the next LoadSoundEffects loads them again.
void ReleaseSoundEffects();
