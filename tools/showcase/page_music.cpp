// MIDI music: the General MIDI test song, once looping (it starts over at
// each end) and once without the loop (it closes at its end). Each page
// shows the song's state and a scrolling graph of the notes sounding.
// Keys: L turns the loop off (the song plays on to its end) or on again
// (the song starts over looping), S stops the song, P plays it again.
#include <algorithm>
#include <cstdio>
#include <string>

#include "el/draw/el_draw.h"
#include "el/sound/midi.h"
#include "el/system/el_system.h"
#include "platform/audio.h"
#include "platform/keys.h"
#include "platform/music.h"
#include "platform/pixels.h"
#include "showcase.h"

namespace {

constexpr const char* kSong = "music\\testsong.mid";
constexpr int kGraphLeft = 40, kGraphTop = 300, kGraphWidth = 720, kGraphHeight = 240;
constexpr int kFramesPerSecond = 60;
constexpr int kDeviceRate = 44100;

struct MusicPage {
  int32_t loop = 1;
  int32_t playResult = 0;
  int startFrame = 0;
  int voices[kGraphWidth] = {};  // notes sounding, one column per frame
  KeyPhase keyLoop = 0, keyStop = 0, keyPlay = 0;
};
MusicPage page;

void Play(int frame) {
  page.playResult = elSound::PlayMidi(kSong, page.loop);
  page.startFrame = frame;
}

void Enter(int32_t loop) {
  page = MusicPage{};
  page.loop = loop;
  // The sound device carries the music; the showcase opens it if the sound
  // layer has not.
  if (!platform::IsAudioDeviceOpen()) platform::OpenAudioDevice();
  Play(0);
}
void EnterLooping() { Enter(1); }
void EnterOnce() { Enter(0); }
void Leave() { elSound::StopMidi(); }

// With the headless device (the --shot run) nothing pulls the mix and no
// main loop runs: each frame pulls one frame's worth of sound, as a device
// would, and hands on the end of a song as the main loop would.
void StandInForDeviceAndLoop() {
  if (!platform::IsHeadlessAudio()) return;
  platform::PullAudioForTesting(kDeviceRate / kFramesPerSecond);
  elSystem::DeliverMusicEnd();
}

void HandleKeys(int frame) {
  elSystem::UpdateKey('L', page.keyLoop);
  elSystem::UpdateKey('S', page.keyStop);
  elSystem::UpdateKey('P', page.keyPlay);
  if (page.keyLoop == 1) {
    if (page.loop == 1 && elMidiState.midiOpen == 1) {
      page.loop = 0;
      elSound::EndMidiLoop();
    } else {
      page.loop = 1;
      Play(frame);
    }
  }
  if (page.keyStop == 1) elSound::StopMidi();
  if (page.keyPlay == 1) Play(frame);
}

const char* ModeName(platform::MusicMode mode) {
  switch (mode) {
    case platform::MusicMode::Playing: return "playing";
    case platform::MusicMode::Stopped: return "stopped";
    default: return "no song";
  }
}

void DrawGraph(int frame) {
  page.voices[frame % kGraphWidth] = platform::ActiveMusicVoices();
  elDraw::FillRect(kGraphLeft - 2, kGraphTop - 2, kGraphLeft + kGraphWidth + 2, kGraphTop + kGraphHeight + 2,
                   platform::PackRgb(40, 48, 72));
  elDraw::FillRect(kGraphLeft, kGraphTop, kGraphLeft + kGraphWidth, kGraphTop + kGraphHeight,
                   platform::PackRgb(8, 10, 24));
  // 100 notes reach two thirds of the way up.
  for (int x = 0; x < kGraphWidth && x <= frame; ++x) {
    const int column = (frame - x) % kGraphWidth;
    const int height = std::min(kGraphHeight, page.voices[column] * kGraphHeight * 2 / 300);
    const int left = kGraphLeft + kGraphWidth - 1 - x;
    elDraw::FillRect(left, kGraphTop + kGraphHeight - height, left + 1, kGraphTop + kGraphHeight,
                     platform::PackRgb(120, 200, 255));
  }
  const int hundred = kGraphTop + kGraphHeight - 100 * kGraphHeight * 2 / 300;
  elDraw::FillRect(kGraphLeft, hundred, kGraphLeft + kGraphWidth, hundred + 1, platform::PackRgb(255, 160, 64));
  Caption(kGraphLeft, kGraphTop - 24, "notes sounding over the last 12 seconds (orange line: 100)");
}

void Draw(int frame) {
  StandInForDeviceAndLoop();
  HandleKeys(frame);

  char line[160];
  std::snprintf(line, sizeof line, "%s: %s (17 s, 6 instruments and drums)", page.loop ? "looping" : "once",
                kSong);
  Caption(40, 40, line);
  std::snprintf(line, sizeof line, "PlayMidi result %d   midiOpen %d   midiEnded %d   midiLoop %d",
                page.playResult, elMidiState.midiOpen, elMidiState.midiEnded, elMidiState.midiLoop);
  Caption(40, 80, line);
  const int seconds = (frame - page.startFrame) / kFramesPerSecond;
  std::snprintf(line, sizeof line, "player: %s   %d s since play   notes sounding: %d",
                ModeName(platform::GetMusicMode()), seconds, platform::ActiveMusicVoices());
  Caption(40, 120, line);
  const std::string soundfont = platform::MusicSoundfontPath();
  std::snprintf(line, sizeof line, "soundfont: %s", soundfont.empty() ? "none (music is silent)" : soundfont.c_str());
  Caption(40, 160, line);
  Caption(40, 200, "L: loop off / on again    S: stop    P: play from the start");
  DrawGraph(frame);
}

}  // namespace

extern const ShowcasePage MusicLoopPage = {"music_loop", EnterLooping, Draw, Leave, 1080};
extern const ShowcasePage MusicOncePage = {"music_once", EnterOnce, Draw, Leave, 1080};
