// The synthesiser and the song player behind platform/music.h. The player
// is made afresh from the song's bytes each time the song starts, so every
// start is a start from the first event with nothing left over from the
// last run; between starts the synthesiser keeps sounding what still rings.
#include <fluidsynth.h>
#include <glib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "platform/files.h"
#include "platform/music.h"
#include "platform/program_identity.h"

namespace platform {
namespace {

constexpr int kDefaultRate = 44100;
constexpr int kMinRate = 8000;
constexpr int kMaxRate = 96000;
constexpr int kRenderChunkFrames = 1024;  // the mixer's block
// A stop fades the music out over 4 ms instead of cutting it mid-waveform.
constexpr int kFadeMilliseconds = 4;
constexpr int kMaxFadeFrames = kMaxRate * kFadeMilliseconds / 1000;

struct MusicState {
  std::mutex lock;
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  fluid_player_t* player = nullptr;  // the current run of the song, if any
  std::vector<uint8_t> song;         // the open song's file
  bool songOpen = false;
  bool playing = false;
  // False from a stop until the next start: nothing is rendered, so not even
  // the echo of the stopped song is heard.
  bool sounding = false;
  int rate = kDefaultRate;
  // Frames rendered since the song started; the player reads the song in
  // its first step, and its position means nothing before that.
  int64_t framesSinceStart = 0;
  // The song's length in ticks, asked of the player once it has read the
  // song: the player counts it afresh over every event each time it is asked.
  int totalTicks = -1;
  std::string soundfont;
  MidiFileProblem lastProblem = MidiFileProblem::None;
  // The last few milliseconds of a stopped song, rendered at the stop and
  // fading to silence, added to the next blocks.
  std::array<float, 2 * kMaxFadeFrames> fade{};
  int fadeLength = 0;
  int fadePlayed = 0;
};

// Never destroyed: the audio thread may still render while the program exits.
MusicState& State() {
  static MusicState* state = new MusicState;
  return *state;
}

std::atomic<bool> songEnded{false};

void IgnoreLibraryLog(int, const char*, void*) {}
void IgnoreGlibLog(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

// The library would otherwise print its warnings and errors (about a
// soundfont or a song) on standard error by itself.
void SilenceLibraryLog() {
  for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) {
    fluid_set_log_function(level, IgnoreLibraryLog, nullptr);
  }
}

// The synthesiser fills its dither table from the C library's rand(), the
// sequence the game draws its own random numbers from: starting the music
// in the middle of a run would move the game's sequence on by some 96 000
// numbers, and a recorded session would no longer replay. The table is
// drawn from a generator of its own, and the game's sequence goes on from
// where it stood.
fluid_synth_t* NewSynthKeepingRandomSequence(fluid_settings_t* settings) {
  static char scratch[128];
  char* gameState = initstate(1, scratch, sizeof scratch);
  fluid_synth_t* synth = new_fluid_synth(settings);
  setstate(gameState);
  return synth;
}

// Runs on the main thread without the lock (loading a soundfont takes a
// while); the finished synthesiser is handed over under the lock.
bool StartSynth() {
  MusicState& state = State();
  {
    std::lock_guard<std::mutex> hold(state.lock);
    if (state.synth) return true;
  }
  SilenceLibraryLog();
  fluid_settings_t* settings = new_fluid_settings();
  if (!settings) return false;
  fluid_settings_setnum(settings, "synth.sample-rate", kDefaultRate);
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  fluid_settings_setint(settings, "synth.cpu-cores", 1);
  fluid_settings_setstr(settings, "player.timing-source", "sample");
  // Notes ringing at the end of a song decay by themselves instead of
  // being cut off by a reset.
  fluid_settings_setint(settings, "player.reset-synth", 0);
  fluid_synth_t* synth = NewSynthKeepingRandomSequence(settings);
  if (!synth) {
    delete_fluid_settings(settings);
    return false;
  }
  // The choices in turn: one that fails to load (cut short, damaged) is
  // reported once and the next is tried. A file the soundfont reader
  // refuses goes on to the reader of another instrument format, which
  // complains through glib's log; the one line below says it instead.
  std::string soundfont;
  for (const std::string& candidate : MusicSoundfontCandidates()) {
    const GLogFunc previous = g_log_set_default_handler(IgnoreGlibLog, nullptr);
    const int loaded = fluid_synth_sfload(synth, candidate.c_str(), 1);
    g_log_set_default_handler(previous, nullptr);
    if (loaded != FLUID_FAILED) {
      soundfont = candidate;
      break;
    }
    static std::set<std::string> reported;
    if (reported.insert(candidate).second) {
      Report("the soundfont \"%s\" could not be loaded (damaged or cut short); it is passed over\n",
                   candidate.c_str());
    }
  }
  static bool silenceReported = false;
  if (soundfont.empty() && !silenceReported) {
    silenceReported = true;
    Report("no General MIDI soundfont found (install timgm6mb-soundfont, or name a "
           ".sf2 file in %s_SOUNDFONT or as soundfont in the settings file); music is silent\n",
           ProgramEnvironmentName().c_str());
  }
  std::lock_guard<std::mutex> hold(state.lock);
  state.settings = settings;
  state.synth = synth;
  state.rate = kDefaultRate;
  state.soundfont = soundfont;
  return true;
}

// With the lock held: ends the current run of the song, if any.
void DropPlayer(MusicState& state) {
  if (state.player) delete_fluid_player(state.player);
  state.player = nullptr;
  state.playing = false;
  state.totalTicks = -1;
  songEnded = false;
}

// With the lock held: the synthesiser's next few milliseconds are rendered
// now as a fade to silence, then every voice is off and nothing more is
// rendered until the next start, so nothing rings on past the fade.
void SilenceSynth(MusicState& state) {
  if (state.synth && state.sounding) {
    const int frames = std::clamp(state.rate * kFadeMilliseconds / 1000, 1, kMaxFadeFrames);
    float* fade = state.fade.data();
    fluid_synth_write_float(state.synth, frames, fade, 0, 2, fade, 1, 2);
    // From just under full to just over silence, one equal step a frame.
    for (int k = 0; k < frames; ++k) {
      const float weight = static_cast<float>(frames - k) / static_cast<float>(frames + 1);
      fade[2 * k] *= weight;
      fade[2 * k + 1] *= weight;
    }
    state.fadeLength = frames;
    state.fadePlayed = 0;
  }
  if (state.synth) fluid_synth_all_sounds_off(state.synth, -1);
  state.sounding = false;
}

// With the lock held: adds what is left of a stopped song's fade.
void AddFade(MusicState& state, float* interleavedStereo, int frames) {
  const int n = std::min(frames, state.fadeLength - state.fadePlayed);
  if (n <= 0) return;
  const float* from = state.fade.data() + 2 * state.fadePlayed;
  for (int i = 0; i < 2 * n; ++i) interleavedStereo[i] += from[i];
  state.fadePlayed += n;
}

// With the lock held, after rendering: the song has ended once the player's
// position reached its last event (or the player gave up on the song).
void NoteSongEnd(MusicState& state, int frames) {
  if (!state.playing || !state.player) return;
  state.framesSinceStart += frames;
  if (state.framesSinceStart < fluid_synth_get_internal_bufsize(state.synth)) return;
  if (state.totalTicks < 0) state.totalTicks = fluid_player_get_total_ticks(state.player);
  const bool atEnd = fluid_player_get_current_tick(state.player) >= state.totalTicks;
  if (atEnd || fluid_player_get_status(state.player) == FLUID_PLAYER_DONE) {
    state.playing = false;
    songEnded = true;
  }
}

void SetSynthRate(MusicState& state, int rate) {
  if (rate == state.rate) return;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  fluid_synth_set_sample_rate(state.synth, static_cast<float>(rate));
#pragma GCC diagnostic pop
  state.rate = rate;
}

// Gives an output with its own thread the time to play what is left of a
// stop's fade (a block and the fade, within 100 ms should it have stopped
// pulling), so that leaving the mixer does not cut it short.
void WaitForFade() {
  if (!IsAudioDeviceOpen() || IsHeadlessAudio()) return;
  MusicState& state = State();
  const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
  while (std::chrono::steady_clock::now() < limit) {
    {
      std::lock_guard<std::mutex> hold(state.lock);
      if (state.fadePlayed >= state.fadeLength) return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

void MixerMusicSource(float* interleavedStereo, int frames, int rate, void*) {
  RenderMusic(interleavedStereo, frames, rate);
}

}  // namespace

bool OpenMusicFile(const std::string& path) {
  CloseMusicFile();
  MusicState& state = State();
  std::vector<uint8_t> bytes;
  MidiFileProblem problem = MidiFileProblem::None;
  const bool readable = ReadWholeFile(path, bytes, kMaxMidiFileBytes);
  if (readable) problem = CheckMidiFile(bytes.data(), bytes.size());
  {
    std::lock_guard<std::mutex> hold(state.lock);
    state.lastProblem = problem;
  }
  if (!readable || problem != MidiFileProblem::None) return false;
  if (!StartSynth()) return false;
  {
    std::lock_guard<std::mutex> hold(state.lock);
    // Each song starts from the instruments and controllers every General
    // MIDI song may expect.
    fluid_synth_system_reset(state.synth);
    state.song = std::move(bytes);
    state.songOpen = true;
  }
  // Outside the music lock: the mixer calls RenderMusic with its own lock
  // held, so the music lock is never held while the mixer's is taken.
  SetAudioMusicSource(MixerMusicSource, nullptr);
  return true;
}

MidiFileProblem LastMusicFileProblem() {
  MusicState& state = State();
  std::lock_guard<std::mutex> hold(state.lock);
  return state.lastProblem;
}

bool PlayMusicFromStart() {
  MusicState& state = State();
  std::lock_guard<std::mutex> hold(state.lock);
  if (!state.songOpen) return false;
  DropPlayer(state);
  // A note the song left held (or one cut short by starting over) is let
  // go rather than left sounding for ever; it fades as released notes do.
  fluid_synth_all_notes_off(state.synth, -1);
  state.player = new_fluid_player(state.synth);
  if (!state.player) return false;
  if (fluid_player_add_mem(state.player, state.song.data(), state.song.size()) != FLUID_OK ||
      fluid_player_play(state.player) != FLUID_OK) {
    DropPlayer(state);
    return false;
  }
  state.playing = true;
  state.sounding = true;
  state.framesSinceStart = 0;
  return true;
}

bool StopMusic() {
  MusicState& state = State();
  std::lock_guard<std::mutex> hold(state.lock);
  if (!state.songOpen) return false;
  DropPlayer(state);
  SilenceSynth(state);
  return true;
}

bool CloseMusicFile() {
  MusicState& state = State();
  std::lock_guard<std::mutex> hold(state.lock);
  if (!state.songOpen) return false;
  DropPlayer(state);
  SilenceSynth(state);
  state.song.clear();
  state.song.shrink_to_fit();
  state.songOpen = false;
  return true;
}

MusicMode GetMusicMode() {
  MusicState& state = State();
  std::lock_guard<std::mutex> hold(state.lock);
  if (!state.songOpen) return MusicMode::NotOpen;
  return state.playing ? MusicMode::Playing : MusicMode::Stopped;
}

bool TakeMusicEnded() { return songEnded.exchange(false); }

void RenderMusic(float* interleavedStereo, int frames, int rate) {
  if (!interleavedStereo || frames <= 0 || rate < kMinRate || rate > kMaxRate) return;
  MusicState& state = State();
  std::lock_guard<std::mutex> hold(state.lock);
  AddFade(state, interleavedStereo, frames);
  if (!state.synth || !state.sounding) return;
  SetSynthRate(state, rate);
  float chunk[2 * kRenderChunkFrames];
  for (int done = 0; done < frames;) {
    const int count = std::min(kRenderChunkFrames, frames - done);
    fluid_synth_write_float(state.synth, count, chunk, 0, 2, chunk, 1, 2);
    float* out = interleavedStereo + 2 * done;
    for (int i = 0; i < 2 * count; ++i) out[i] += chunk[i];
    done += count;
  }
  NoteSongEnd(state, frames);
}

std::string MusicSoundfontPath() {
  MusicState& state = State();
  std::lock_guard<std::mutex> hold(state.lock);
  return state.soundfont;
}

int ActiveMusicVoices() {
  MusicState& state = State();
  std::lock_guard<std::mutex> hold(state.lock);
  // A stopped synthesiser renders nothing, so nothing sounds whatever notes
  // its last rendered frame still counted.
  return state.synth && state.sounding ? fluid_synth_get_active_voice_count(state.synth) : 0;
}

void ReleaseMusic() {
  CloseMusicFile();
  WaitForFade();
  SetAudioMusicSource(nullptr, nullptr);
  MusicState& state = State();
  std::lock_guard<std::mutex> hold(state.lock);
  if (state.synth) delete_fluid_synth(state.synth);
  if (state.settings) delete_fluid_settings(state.settings);
  state.synth = nullptr;
  state.settings = nullptr;
  state.fadeLength = state.fadePlayed = 0;
  state.soundfont.clear();
  state.rate = kDefaultRate;
  state.lastProblem = MidiFileProblem::None;
}

}  // namespace platform
