// The clock's hooks: a driven clock replaces both reading and sleeping.
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace {

struct DrivenClock {
  uint32_t now = 0;
  uint32_t slept = 0;
  int sleeps = 0;
};

uint32_t DrivenNow(void* context) { return static_cast<DrivenClock*>(context)->now; }

void DrivenSleep(void* context, uint32_t ms) {
  auto* clock = static_cast<DrivenClock*>(context);
  clock->now += ms;  // wraps like the real count
  clock->slept += ms;
  ++clock->sleeps;
}

TEST(ClockTest, HooksDriveNowAndSleepAcrossTheWrap) {
  DrivenClock driven;
  driven.now = 0xFFFFFFF0u;
  platform::ClockHooks hooks;
  hooks.now = DrivenNow;
  hooks.sleep = DrivenSleep;
  hooks.context = &driven;
  platform::SetClockHooks(hooks);

  EXPECT_EQ(platform::Now(), 0xFFFFFFF0u);
  platform::Sleep(30000);  // half a minute, were it real
  platform::Sleep(0);
  EXPECT_EQ(platform::Now(), 30000u - 16u);
  EXPECT_EQ(driven.slept, 30000u);
  EXPECT_EQ(driven.sleeps, 2);

  platform::SetClockHooks(platform::ClockHooks());
  platform::Sleep(1);  // the real sleep again, not the hook
  EXPECT_EQ(driven.sleeps, 2);
}

TEST(ClockTest, TheRealClockNeverRunsBackwards) {
  platform::SetClockHooks(platform::ClockHooks());
  uint32_t previous = platform::Now();
  for (int i = 0; i < 1000; ++i) {
    const uint32_t now = platform::Now();
    // Backwards would show as a step of more than half the range.
    EXPECT_LT(static_cast<uint32_t>(now - previous), 0x80000000u);
    previous = now;
  }
}

}  // namespace
