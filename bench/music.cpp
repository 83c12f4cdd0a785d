// MIDI music: the soundfont load, and the General MIDI test song rendered
// through the music layer in the mixer's blocks, against the same song
// played by the synthesiser library's own player with nothing of ours
// around it. "core_share" is the share of one core the music takes while
// it plays in real time (CPU time over the song's length).
#include <benchmark/benchmark.h>
#include <fluidsynth.h>

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/music.h"
#include "tools/midigen/test_song.h"

namespace {

constexpr int kRate = 44100;
constexpr int kBlock = 1024;

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

const std::string& TestSongPath() {
  static const std::string path = [] {
    const std::vector<uint8_t> song = midigen::ComposeTestSong();
    const std::string file =
        (std::filesystem::temp_directory_path() / ("poko_bench_song_" + std::to_string(getpid()) + ".mid")).string();
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(song.data()), static_cast<std::streamsize>(song.size()));
    return file;
  }();
  return path;
}

// Opening a song on a fresh synthesiser: almost all of it is the soundfont.
void BM_MusicSoundfontLoad(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    platform::ReleaseMusic();
    state.ResumeTiming();
    benchmark::DoNotOptimize(platform::OpenMusicFile(TestSongPath()));
  }
  state.SetLabel(platform::MusicSoundfontPath());
  platform::ReleaseMusic();
}
BENCHMARK(BM_MusicSoundfontLoad)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_MusicRenderTestSong(benchmark::State& state) {
  if (!platform::OpenMusicFile(TestSongPath())) {
    state.SkipWithError("the test song does not open");
    return;
  }
  std::vector<float> block(2 * kBlock);
  // One untimed pass counts the notes sounding at the song's fullest.
  int peakVoices = 0;
  platform::PlayMusicFromStart();
  while (platform::GetMusicMode() == platform::MusicMode::Playing) {
    platform::RenderMusic(block.data(), kBlock, kRate);
    peakVoices = std::max(peakVoices, platform::ActiveMusicVoices());
  }
  platform::StopMusic();
  platform::TakeMusicEnded();

  double cpu = 0, audio = 0;
  for (auto _ : state) {
    platform::PlayMusicFromStart();
    const double start = CpuSeconds();
    int frames = 0;
    while (platform::GetMusicMode() == platform::MusicMode::Playing) {
      std::fill(block.begin(), block.end(), 0.0f);
      platform::RenderMusic(block.data(), kBlock, kRate);
      frames += kBlock;
    }
    cpu += CpuSeconds() - start;
    audio += static_cast<double>(frames) / kRate;
    platform::StopMusic();
    platform::TakeMusicEnded();
  }
  state.counters["core_share"] = cpu / audio;
  state.counters["peak_voices"] = peakVoices;
  state.counters["song_seconds"] = audio / static_cast<double>(state.iterations());
  platform::ReleaseMusic();
}
BENCHMARK(BM_MusicRenderTestSong)->Unit(benchmark::kMillisecond)->Iterations(3);

void IgnoreLog(int, const char*, void*) {}

// The reference: the library's own player and synthesiser set up the way
// its documentation shows, rendering the same song in the same blocks.
void BM_ReferenceRenderTestSong(benchmark::State& state) {
  for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) fluid_set_log_function(level, IgnoreLog, nullptr);
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  fluid_settings_setint(settings, "player.reset-synth", 0);
  fluid_synth_t* synth = new_fluid_synth(settings);
  const std::string soundfont = platform::ChooseMusicSoundfont();
  if (soundfont.empty() || fluid_synth_sfload(synth, soundfont.c_str(), 1) == FLUID_FAILED) {
    state.SkipWithError("no soundfont");
  } else {
    std::vector<float> block(2 * kBlock);
    double cpu = 0, audio = 0;
    for (auto _ : state) {
      fluid_player_t* player = new_fluid_player(synth);
      fluid_player_add(player, TestSongPath().c_str());
      fluid_player_play(player);
      const double start = CpuSeconds();
      int frames = 0;
      // Up to the song's last event, as the music layer plays it (the
      // player's own status says it is done only seconds later).
      do {
        fluid_synth_write_float(synth, kBlock, block.data(), 0, 2, block.data(), 1, 2);
        frames += kBlock;
      } while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING &&
               fluid_player_get_current_tick(player) < fluid_player_get_total_ticks(player));
      cpu += CpuSeconds() - start;
      audio += static_cast<double>(frames) / kRate;
      delete_fluid_player(player);
      fluid_synth_all_sounds_off(synth, -1);
    }
    state.counters["core_share"] = cpu / audio;
    state.counters["song_seconds"] = audio / static_cast<double>(state.iterations());
  }
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
}
BENCHMARK(BM_ReferenceRenderTestSong)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
