// The millisecond clock from the monotonic system clock, and sleep; both can
// be replaced by hooks so tests drive time themselves.
#include "platform/clock.h"

#include <sched.h>
#include <sys/prctl.h>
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
  // The kernel may let a sleep run on by its timer slack (50 us by default)
  // to group wake-ups; these sleeps end a frame's wait, so they ask for
  // none.
  static const bool slackSet = prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL) == 0;
  (void)slackSet;
  // Until the millisecond count next advances: a wait on that count can end
  // no sooner, and waking just after the boundary ends it as exactly as
  // polling would.
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  timespec until{now.tv_sec, (now.tv_nsec / 1000000L + 1) * 1000000L};
  if (until.tv_nsec >= 1000000000L) {
    until.tv_sec += 1;
    until.tv_nsec -= 1000000000L;
  }
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
  }
}

void SetClockHooks(const ClockHooks& hooks) { clockHooks = hooks; }

}  // namespace platform
