// The millisecond clock from the monotonic system clock, and sleep; both can
// be replaced by hooks so tests drive time themselves.
#include "platform/clock.h"

#include <sched.h>
#include <time.h>

#include <cerrno>

namespace platform {
namespace {

ClockHooks clockHooks;

uint32_t RealNow() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  // Milliseconds since an arbitrary start, kept to 32 bits so the count
  // wraps about every 49.7 days like a system tick counter.
  const uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
  return static_cast<uint32_t>(ms);
}

void RealSleep(uint32_t ms) {
  if (ms == 0) {
    sched_yield();
    return;
  }
  timespec left{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

}  // namespace

uint32_t Now() {
  if (clockHooks.now) return clockHooks.now(clockHooks.context);
  return RealNow();
}

void Sleep(uint32_t ms) {
  if (clockHooks.sleep) {
    clockHooks.sleep(clockHooks.context, ms);
    return;
  }
  RealSleep(ms);
}

void SleepBriefly() {
  if (clockHooks.sleepBriefly) {
    clockHooks.sleepBriefly(clockHooks.context);
    return;
  }
  if (clockHooks.now) return;
  // Short enough that the wait ends well within a millisecond of its
  // deadline; the kernel's timer slack adds a little more.
  timespec step{0, 200000L};
  nanosleep(&step, nullptr);
}

void SetClockHooks(const ClockHooks& hooks) { clockHooks = hooks; }

}  // namespace platform
