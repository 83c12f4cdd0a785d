// The ten numbered waits and the delay: deadlines on the millisecond clock.
#include "el/system/el_system.h"
#include "platform/clock.h"

namespace {

constexpr int32_t kWaitCount = 10;
constexpr int32_t kDelayEntry = 11;
// What a reset or initialised wait holds: it runs out only once the clock
// has passed it, about 11.6 days after the system started.
constexpr uint32_t kFarDeadline = 999999999;

// Entries 1 to 10 are the numbered waits, 11 the delay's; 0 is unused.
uint32_t waitTable[kDelayEntry + 1] = {kFarDeadline, kFarDeadline, kFarDeadline, kFarDeadline,
                                       kFarDeadline, kFarDeadline, kFarDeadline, kFarDeadline,
                                       kFarDeadline, kFarDeadline, kFarDeadline, kFarDeadline};

bool IsWaitNumber(int32_t number) { return number >= 1 && number <= kWaitCount; }

}  // namespace

namespace elSystem {

int SetWait(int32_t number, uint32_t ms) {
  if (!IsWaitNumber(number)) return ReportError("elSystem::SetWait", "ウェイトNoが範囲外です");
  waitTable[number] = platform::Now() + ms;
  return 1;
}

int InitWait(int32_t number) {
  if (!IsWaitNumber(number)) return ReportError("elSystem::InitWait", "ウェイトNoが範囲外です");
  waitTable[number] = kFarDeadline;
  return 1;
}

int CheckWait(int32_t number) {
  // A number SetWait refuses can never run out; the delay's entry is not a
  // wait either.
  if (!IsWaitNumber(number)) return 0;
  // An absolute comparison: a deadline past the clock's wrap reads as run
  // out early, as the deadlines always have.
  return platform::Now() >= waitTable[number] ? 1 : 0;
}

void ResetWaits() {
  for (uint32_t& deadline : waitTable) deadline = kFarDeadline;
}

void Delay(uint32_t ms) {
  uint32_t last = platform::Now();
  waitTable[kDelayEntry] = last + ms;
  // The elapsed time is summed read by read (each step unsigned, the sum in
  // 64 bits), so a clock that wraps during the delay still ends it on time,
  // and even the longest delay has an end.
  uint64_t elapsed = 0;
  while (elapsed <= ms) {
    const uint32_t now = platform::Now();
    elapsed += now - last;
    last = now;
  }
  ResetFrameTime();
}

}  // namespace elSystem
