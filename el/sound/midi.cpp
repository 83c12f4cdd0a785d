// MIDI music: opening, playing, stopping and the end of a song.
#include "el/sound/midi.h"

#include "el/system/el_system.h"
#include "platform/files.h"
#include "platform/music.h"

elMidiStateRecord elMidiState;

namespace {

// The program folder and the name, joined, must fit a 260-byte path buffer
// with its terminating zero.
constexpr size_t kMaxPathBytes = 259;

}  // namespace

namespace elSound {

int ResetMidi() {
  elMidiState.midiOpen = 0;
  elMidiState.midiEnded = 0;
  elMidiState.midiLoop = 1;
  return 1;
}

int PlayMidi(const std::string& name, int32_t loop) {
  const std::string folder = elSystem::GetProgramDir(0);
  const std::string path = folder + name;
  // A folder too long to name, or a path too long, is a file that does not open.
  const bool fits = !folder.empty() && path.size() <= kMaxPathBytes;

  if (elMidiState.midiOpen == 1) StopMidi();
  // The path goes to the player as a file name and nothing else.
  const bool opened = fits && platform::OpenMusicFile(platform::ResolvePath(path));
  const bool playing = opened && platform::PlayMusicFromStart();

  elMidiState.midiOpen = 1;
  elMidiState.midiEnded = 0;
  elMidiState.midiLoop = loop;
  return playing ? kMidiOk : kMidiFailed;
}

void StopMidi() {
  if (elMidiState.midiOpen != 1) return;
  platform::StopMusic();
  platform::CloseMusicFile();
  elMidiState.midiOpen = 0;
}

int CloseMidi() {
  platform::StopMusic();
  return platform::CloseMusicFile() ? kMidiOk : kMidiFailed;
}

void OnMidiEnd() {
  if (elMidiState.midiLoop == 1) {
    platform::PlayMusicFromStart();
  } else {
    StopMidi();
  }
  elMidiState.midiEnded = 1;
}

void EndMidiLoop() { elMidiState.midiLoop = 0; }

}  // namespace elSound
