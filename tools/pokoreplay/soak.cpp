/*
 * Plays the scene with random keys for a set span of real time and watches whether the process's
 * memory grows. RunSoak starts the scene and, if asked, a session file, then plays one frame at a
 * time, handing each to the session writer and reporting every kReportEvery frames. The first
 * report sets the memory baseline that later readings are measured against. The session file is
 * ended before the scene.
 */
#include "soak.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <random>

#include "shell/game_checksum.h"
#include "shell/scene_driver.h"
#include "shell/session_file.h"

namespace {

constexpr int kReportEvery = 10'000;

// Resident memory from /proc/self/statm, in MiB; 0 when it cannot be read.
double ResidentMb() {
  FILE* file = std::fopen("/proc/self/statm", "r");
  if (!file) return 0;
  unsigned long long size = 0, resident = 0;
  const int read = std::fscanf(file, "%llu %llu", &size, &resident);
  std::fclose(file);
  if (read != 2) return 0;
  // The second field counts resident pages, so it is scaled by the page size: 25600 pages of 4096
  // bytes give 100 MiB.
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

int RunSoak(const SoakOptions& options) {
  SceneSetup setup;
  setup.dataFolder = options.dataFolder;
  setup.pictureFolder = options.pictureFolder;
  setup.seed = options.seed;
  StartScene(setup);
  SessionWriter writer;
  if (!options.recordPath.empty() && !StartSessionFile(writer, options.recordPath, options.seed)) {
    std::fprintf(stderr, "soak: cannot write %s\n", options.recordPath.c_str());
    EndScene();
    return 2;
  }

  std::mt19937 keysRandom(options.seed);
  const auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };

  // The memory after the first report is the baseline: the first frames
  // load the map and render the rooms.
  double baseline = -1, peakGrowth = 0;
  int64_t frames = 0;
  std::printf("soak: %.0f s of random play, seed %u\n", options.seconds, options.seed);
  // The clock is checked only between holds, so play can run on to the end of a hold of up to 90
  // frames. How many frames fit depends on the machine: one seed repeats the order of the keys,
  // not the length of the run.
  while (elapsed() < options.seconds) {
    // Hold a random set of keys for 1 to 90 frames; the arrows more often
    // than the others, so the princess travels.
    const uint16_t keys = static_cast<uint16_t>(keysRandom() & ((1u << kSessionGameKeyCount) - 1));
    const int hold = 1 + static_cast<int>(keysRandom() % 90);
    for (int i = 0; i < hold; ++i) {
      RunSceneFrames(1, SessionKeysHeld(keys));
      AddSessionFrame(writer, keys, GameRecordsChecksum);
      ++frames;
      if (frames % kReportEvery != 0) continue;
      const double resident = ResidentMb();
      if (baseline < 0) baseline = resident;
      peakGrowth = std::max(peakGrowth, resident - baseline);
      std::printf("frame %" PRId64 "  %.0f s  resident %.1f MiB  room (%d, %d)  boss %d  at (%.0f, %.0f)%s\n",
                  frames, elapsed(), resident, RoomX, RoomY, BossActive, player.x, player.y,
                  player.inputLock ? "  keys locked" : "");
      std::fflush(stdout);
    }
  }
  // A last reading catches growth since the last report. A run shorter than 10 000 frames has no
  // baseline, so its growth stays 0 and it passes any limit.
  if (baseline >= 0) peakGrowth = std::max(peakGrowth, ResidentMb() - baseline);
  std::printf("soak: %" PRId64 " frames in %.0f s, resident %.1f MiB, growth after frame %d %.1f MiB, checksum %016" PRIx64 "\n",
              frames, elapsed(), ResidentMb(), kReportEvery, peakGrowth, GameRecordsChecksum());
  EndSessionFile(writer, GameRecordsChecksum());
  EndScene();
  if (options.maxGrowthMb >= 0 && peakGrowth > options.maxGrowthMb) {
    std::fprintf(stderr, "soak: resident memory grew %.1f MiB, more than %.1f MiB\n", peakGrowth, options.maxGrowthMb);
    return 1;
  }
  return 0;
}
