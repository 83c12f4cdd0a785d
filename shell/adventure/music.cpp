/*
 * Chooses a song from the screen, the room and the dragon, and starts or stops the MIDI player
 * only when the choice changes. UpdateMusic can therefore be called every frame: the record of the
 * last song asked for tells it whether anything is new.
 */
#include "shell/adventure/music.h"

#include <cstring>
#include <string>

#include "el/sound/el_sound.h"
#include "shell/adventure/room_kinds.h"

namespace {

constexpr SongChoice kTitle{"music\\title.mid", true};
constexpr SongChoice kField{"music\\field.mid", true};
constexpr SongChoice kCastle{"music\\castle.mid", true};
constexpr SongChoice kDragon{"music\\dragon.mid", true};
constexpr SongChoice kGameOver{"music\\game_over.mid", false};
constexpr SongChoice kVictory{"music\\victory.mid", true};
constexpr SongChoice kSilence{nullptr, false};

// Holds the caller's pointer, not a copy, so the name must outlive its use here; the names above
// are string literals.
struct MusicRecord {
  const char* playing = nullptr;  // the song last started
};
MusicRecord music;

SongChoice PlaySong(int32_t roomX, int32_t roomY, bool dragonActive) {
  if (dragonActive) return kDragon;
  return KindOfRoom(roomX, roomY) == RoomKind::Castle ? kCastle : kField;
}

}  // namespace

SongChoice SongFor(AdventureScreen screen, AdventureScreen settingsReturn, int32_t roomX, int32_t roomY,
                   bool dragonActive) {
  switch (screen) {
    case AdventureScreen::Title:
      return kTitle;
    case AdventureScreen::Settings:
      return settingsReturn == AdventureScreen::Title ? kTitle : PlaySong(roomX, roomY, dragonActive);
    case AdventureScreen::Play:
    case AdventureScreen::Paused:
      return PlaySong(roomX, roomY, dragonActive);
    case AdventureScreen::GameOver:
      return kGameOver;
    case AdventureScreen::Ending:
      return kVictory;
    case AdventureScreen::Falling:
    case AdventureScreen::Quit:
      break;
  }
  return kSilence;
}

void UpdateMusic(const SongChoice& song) {
  // Equal pointers also cover silence after silence; otherwise both must be non-null before strcmp
  // may read them.
  const bool same = song.file == music.playing ||
                    (song.file && music.playing && std::strcmp(song.file, music.playing) == 0);
  if (same) return;
  // A song that plays once stays recorded after it ends, so it is not started again.
  music.playing = song.file;
  if (song.file == nullptr) {
    elSound::StopMidi();
    return;
  }
  elSound::PlayMidi(song.file, song.loop ? 1 : 0);
}

const char* CurrentSong() { return music.playing ? music.playing : ""; }

void StopAdventureMusic() {
  if (music.playing) elSound::StopMidi();
  // With the record empty, the next UpdateMusic starts even the same song afresh.
  music = MusicRecord{};
}
