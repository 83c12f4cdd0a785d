/*
 * Keeps one shared tally that StartRunStats clears, CountRunFrame adds to once a frame, and the
 * ending reads.
 */
#include "shell/adventure/run_stats.h"

#include <cstdio>

#include "shell/adventure/edition_rules.h"

namespace {

RunStats stats;
constexpr int32_t kMaxFrames = 60 * 60 * 60 * 99;  // 99 hours: the clock stops there

}  // namespace

void StartRunStats(bool fromStart) {
  stats = RunStats{};
  stats.fromStart = fromStart;
}

void CountRunFrame() {
  // At the cap only the clock stops; the event counts below still grow.
  if (stats.frames < kMaxFrames) ++stats.frames;
  stats.defeated += EventCount(GameEvent::EnemyDefeated);
  stats.hitsTaken += EventCount(GameEvent::PrincessHurt);
}

const RunStats& CurrentRunStats() { return stats; }

void FormatRunTime(int32_t frames, char* text, int size) {
  if (frames < 0) frames = 0;
  // Fractions are dropped: 100 frames give 166 hundredths, shown as 0:01.66.
  const int32_t hundredths = static_cast<int32_t>(static_cast<int64_t>(frames) * 100 / 60);
  std::snprintf(text, static_cast<size_t>(size), "%d:%02d.%02d", hundredths / 6000, hundredths / 100 % 60,
                hundredths % 100);
}
