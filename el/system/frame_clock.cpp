// The frame clock: the measured frame step and the pacing wait that holds
// frames to a fixed period.
#include <cstdint>

#include "el/draw/el_draw.h"
#include "el/system/el_system.h"
#include "platform/clock.h"

float FrameStep = 0.0f;

namespace {

struct FrameClockState {
  uint32_t lastFrameTick = 0;  // when the previous frame started
  uint32_t rate = 60;
  uint32_t period = 1000 / 60;
  uint32_t pacingTick = 0;  // when the last pacing wait ended
  bool pacing = true;
};
FrameClockState frameClock;

// Built before the program starts: 60 frames per second with pacing on.
// The millisecond clock needs no resolution change on this platform.
struct elFrameClockObject {
  elFrameClockObject() {
    elSystem::SetFrameRate(60);
    elSystem::SetFramePacing(true);
  }
};
elFrameClockObject elFrameClock;

}  // namespace

namespace elSystem {

void ResetFrameTime() {
  FrameStep = 0.0f;
  frameClock.lastFrameTick = platform::Now();
}

void UpdateFrameTime() {
  uint32_t now = platform::Now();
  uint32_t elapsed = now - frameClock.lastFrameTick;
  FrameStep = static_cast<float>(static_cast<double>(elapsed) / 1000.0);
  frameClock.lastFrameTick = now;
}

bool SetFrameRate(uint32_t fps) {
  if (fps == 0) return false;
  frameClock.rate = fps;
  frameClock.period = 1000 / fps;
  frameClock.pacingTick = platform::Now();
  return true;
}

void SetFramePacing(bool on) {
  frameClock.pacing = on;
  // The presentation waits for the vertical blank only when pacing is off.
  elDraw::SetVSync(on ? 0 : 1);
}

uint32_t GetFramePeriod() { return frameClock.period; }
uint32_t GetFrameRate() { return frameClock.rate; }

bool WaitFrame() {
  if (!frameClock.pacing) return true;
  uint32_t now = platform::Now();
  uint32_t elapsed = now - frameClock.pacingTick;
  // Signed: after a frame longer than the period there is nothing to sleep.
  int64_t sleepMs = static_cast<int64_t>(frameClock.period) - static_cast<int64_t>(elapsed) - 3;
  platform::Sleep(sleepMs > 0 ? static_cast<uint32_t>(sleepMs) : 0);
  // The last few milliseconds are spent reading the clock in sub-millisecond
  // sleeps: the sleep is fine-grained here, so this ends as close to the
  // deadline as a busy loop would without keeping the processor busy.
  while (elapsed < frameClock.period) {
    now = platform::Now();
    elapsed = now - frameClock.pacingTick;
    if (elapsed < frameClock.period) platform::SleepBriefly();
  }
  // The next period counts from here, so time lost in a long frame is not
  // made up.
  frameClock.pacingTick = now;
  FrameStep = 0.0f;
  return true;
}

}  // namespace elSystem
