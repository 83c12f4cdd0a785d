#pragma once
// The millisecond clock (an unsigned 32-bit count that wraps) and sleep.
// Tests replace both with a driven clock, so pacing and timers run without
// waiting.
#include <cstdint>

namespace platform {

uint32_t Now();
void Sleep(uint32_t ms);
// Sleeps until the millisecond count next advances (less than a
// millisecond), so that a wait on that count ends close to its deadline
// without spinning the processor. With a driven clock (a `now` hook) and no `sleepBriefly` hook
// it returns at once: the driven clock alone says how time passes.
void SleepBriefly();

struct ClockHooks {
  uint32_t (*now)(void* context) = nullptr;
  void (*sleep)(void* context, uint32_t ms) = nullptr;
  void* context = nullptr;
  void (*sleepBriefly)(void* context) = nullptr;
};
// Installs hooks. Each hook that is set replaces its function (set `now` and
// `sleep` together, or a sleep would wait in real time while the driven
// clock stands still); a default-constructed ClockHooks restores the real
// clock.
void SetClockHooks(const ClockHooks& hooks);

}  // namespace platform
