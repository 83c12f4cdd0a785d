#pragma once
// The settings the adventure's settings menu changes, as the settings file
// holds them: `volume` and `music-volume` (0 to 100), `fullscreen` (on or
// off), `scaling` (sharp or integer). Leaving the menu writes them back into
// the same file, every other line of it kept.
#include <cstdint>
#include <string>

struct AdventureSettings {
  int32_t volume = 100;
  int32_t musicVolume = 100;
  bool fullscreen = false;
  bool integerScaling = false;
};

// The values now in force: read from the settings (a value out of range is
// reported once and its default holds) until the menu changes them.
AdventureSettings& CurrentAdventureSettings();
// Reads them from the settings afresh.
void ReloadAdventureSettings();

// Whether leaving the menu writes the settings file; off in tests and
// replays, which never touch a player's file.
// Makes the sound mix follow the two volumes: `volume` the sound effects,
// `music-volume` the music, as master volumes of the whole mix. Called every
// frame; a change glides in over a few milliseconds.
void ApplyAdventureVolumes(const AdventureSettings& settings);

void EnableSettingsWrites(bool enable);
bool SettingsWritesEnabled();
// Writes the current values into the settings file (when enabled) and
// applies what can change while the game runs. A file that cannot be
// rewritten is reported on standard error and left as it was.
void SaveAdventureSettings();
