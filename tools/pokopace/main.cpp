// Measures the frame clock's pacing wait against a busy-wait on the same
// millisecond clock, in one run: 300 frames at 75 frames per second each,
// with a little work per frame, reporting the average and worst period and
// the processor time the waiting thread used.
//
//   pokopace [frames] [work-ms]
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "el/system/el_system.h"
#include "platform/clock.h"

namespace {

double Seconds(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The wait as it would be with a coarse sleep: sleep until 3 ms before the
// deadline, then poll the clock until the period has passed.
uint32_t busyPacingTick = 0;
void BusyWaitFrame(uint32_t period) {
  uint32_t now = platform::Now();
  uint32_t elapsed = now - busyPacingTick;
  const int64_t sleepMs = static_cast<int64_t>(period) - static_cast<int64_t>(elapsed) - 3;
  platform::Sleep(sleepMs > 0 ? static_cast<uint32_t>(sleepMs) : 0);
  while (elapsed < period) {
    now = platform::Now();
    elapsed = now - busyPacingTick;
  }
  busyPacingTick = now;
}

// Stands for a frame's own work: the thread is busy for this long.
void Work(double ms) {
  const double until = Seconds(CLOCK_MONOTONIC) + ms / 1000.0;
  while (Seconds(CLOCK_MONOTONIC) < until) {
  }
}

struct Figures {
  double averageMs = 0, worstMs = 0, bestMs = 1e9, cpuShare = 0, waitCpuShare = 0;
};

template <typename Wait>
Figures Measure(int frames, double workMs, Wait wait) {
  Figures f;
  wait();  // the first wait lines the frames up with the clock
  const double wallStart = Seconds(CLOCK_MONOTONIC);
  const double cpuStart = Seconds(CLOCK_THREAD_CPUTIME_ID);
  double last = wallStart;
  double waitCpu = 0;
  for (int i = 0; i < frames; ++i) {
    Work(workMs);
    const double waitStart = Seconds(CLOCK_THREAD_CPUTIME_ID);
    wait();
    waitCpu += Seconds(CLOCK_THREAD_CPUTIME_ID) - waitStart;
    const double t = Seconds(CLOCK_MONOTONIC);
    const double period = (t - last) * 1000.0;
    f.worstMs = std::max(f.worstMs, period);
    f.bestMs = std::min(f.bestMs, period);
    last = t;
  }
  const double wall = last - wallStart;
  const double cpu = Seconds(CLOCK_THREAD_CPUTIME_ID) - cpuStart;
  f.averageMs = wall * 1000.0 / frames;
  f.cpuShare = cpu / wall;
  f.waitCpuShare = waitCpu / wall;
  return f;
}

void Print(const char* name, const Figures& f) {
  std::printf("%-10s average %.3f ms  best %.3f ms  worst %.3f ms  cpu %.1f %% (waiting %.1f %%)\n", name,
              f.averageMs, f.bestMs, f.worstMs, f.cpuShare * 100.0, f.waitCpuShare * 100.0);
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
  const double workMs = argc > 2 ? std::max(0.0, std::atof(argv[2])) : 2.0;
  elSystem::SetFramePacing(true);
  elSystem::SetFrameRate(75);
  const uint32_t period = elSystem::GetFramePeriod();
  std::printf("%d frames at 75 frames per second (period %u ms), %.1f ms of work each\n", frames, period, workMs);
  busyPacingTick = platform::Now();
  const Figures busy = Measure(frames, workMs, [period] { BusyWaitFrame(period); });
  const Figures sleeping = Measure(frames, workMs, [] { elSystem::WaitFrame(); });
  Print("busy-wait", busy);
  Print("sleeping", sleeping);
  return 0;
}
