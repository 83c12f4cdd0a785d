/*
 * Loads the sound files into two tables of sound objects, one indexed by game event and one by
 * menu action, and starts them on request. The tables hold -1 wherever nothing is loaded, and both
 * the lookups and Start treat that as silence, so callers need no checks of their own. Loading
 * must wait for the sound layer, and releasing puts the tables back to their unloaded state.
 */
#include "shell/adventure/sound_effects.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "el/sound/el_sound.h"
#include "shell/adventure/edition_rules.h"
#include "shell/adventure/program_files.h"

namespace {

struct Effect {
  const char* file;
  int mixes;  // how many starts may sound at once
};

// Count must stay the last enumerator of both enums, because it sizes the tables.
constexpr int kEventCount = static_cast<int>(GameEvent::Count);
constexpr int kMenuCount = static_cast<int>(MenuSound::Count);

// Indexed by GameEvent.
constexpr Effect kEventEffects[kEventCount] = {
    {"se_swing.wav", 3},       {"se_launch.wav", 3}, {"se_member_hit.wav", 4}, {"se_enemy_defeat.wav", 4},
    {"se_item.wav", 2},        {"se_hurt.wav", 2},   {"se_call.wav", 2},       {"se_room_change.wav", 1},
    {"se_arrow.wav", 4},       {"se_dragon_roar.wav", 1}, {"se_wing_beat.wav", 2},
    {"se_blocked.wav", 3},     {"se_dragon_hurt.wav", 2}, {"se_spark.wav", 1},     {"se_tell.wav", 1},
    {"se_flame.wav", 1},       {"se_fireball.wav", 3},    {"se_gust.wav", 1},      {"se_dragon_fall.wav", 1},
};
// A new event stops the build here until this is updated. Without the check, a missing entry would
// be filled with a null file name and reach LoadQuietly.
static_assert(kEventCount == 19, "one effect for each game event");
// Indexed by MenuSound.
constexpr Effect kMenuEffects[kMenuCount] = {
    {"se_menu_move.wav", 2}, {"se_menu_select.wav", 2}, {"se_menu_back.wav", 2}, {"se_pause.wav", 1}};

// The effects play this many decibels under their files' level: in a fight
// a dozen of them overlap, and the song should stay heard beside them.
constexpr int kEffectLevelDb = -4;

struct EffectsRecord {
  bool loaded = false;
  int events[kEventCount];
  int menus[kMenuCount];
};
// Filled with -1 because 0 counts as a usable object; plain zeroes would make Start play object 0
// before anything is loaded.
EffectsRecord effects = [] {
  EffectsRecord r;
  std::fill(std::begin(r.events), std::end(r.events), -1);
  std::fill(std::begin(r.menus), std::end(r.menus), -1);
  return r;
}();

int LoadQuietly(const Effect& effect) {
  const std::string name = std::string("sound\\") + effect.file;
  // A missing file is caught before the loader is called and becomes -1, the same value as an
  // unloaded entry.
  if (!ProgramFileExists(name)) return -1;
  const int object = elSound::LoadObject(name, effect.mixes);
  if (object >= 0) elSound::SetVolume(object, kEffectLevelDb, -1);
  return object;
}

void Start(int object) {
  // The next mix in turn, without an echo: an echo's sweep would draw on
  // the game's random numbers.
  if (object >= 0) elSound::Play(object, -1);
}

}  // namespace

void LoadSoundEffects() {
  // While the sound layer is not ready, loaded stays false, so a later call tries again. Once set,
  // it also keeps missing files from being looked for on every call.
  if (effects.loaded || !elSound::IsReady()) return;
  effects.loaded = true;
  for (int i = 0; i < kEventCount; ++i) effects.events[i] = LoadQuietly(kEventEffects[i]);
  for (int i = 0; i < kMenuCount; ++i) effects.menus[i] = LoadQuietly(kMenuEffects[i]);
}

void PlayEventSounds() {
  for (int i = 0; i < kEventCount; ++i) {
    if (EventCount(static_cast<GameEvent>(i)) > 0) Start(effects.events[i]);
  }
}

void PlayMenuSound(MenuSound sound) { Start(SoundObjectOf(sound)); }

int SoundObjectOf(GameEvent event) {
  const int i = static_cast<int>(event);
  // Values outside the table, such as Count itself, give -1 instead of reading past the end.
  return i >= 0 && i < kEventCount ? effects.events[i] : -1;
}

int SoundObjectOf(MenuSound sound) {
  const int i = static_cast<int>(sound);
  return i >= 0 && i < kMenuCount ? effects.menus[i] : -1;
}

void ReleaseSoundEffects() {
  for (int& object : effects.events) {
    if (object >= 0) elSound::ReleaseObject(object);
    // Cleared so that a later Start stays silent and a second release finds nothing to free.
    object = -1;
  }
  for (int& object : effects.menus) {
    if (object >= 0) elSound::ReleaseObject(object);
    object = -1;
  }
  effects.loaded = false;
}
