// The blink flag: on for 1000 ms, off for 200 ms, driven by the frame loop.
#include <cstdint>

#include "el/system/el_system.h"
#include "el/system/system_internal.h"
#include "platform/clock.h"

int32_t BlinkFlag = 1;

namespace {

uint32_t blinkStart = 0;       // when the flag last changed
uint32_t blinkInterval = 1000;  // how long it keeps its value

}  // namespace

namespace elSystem {

void ResetBlink(uint32_t now) {
  BlinkFlag = 1;
  blinkStart = now;
  blinkInterval = 1000;
}

void UpdateBlink() {
  uint32_t now = platform::Now();
  // Elapsed time rather than an absolute deadline, so the 32-bit clock's
  // wrap does not make the flag flicker.
  if (now - blinkStart < blinkInterval) return;
  BlinkFlag = BlinkFlag ? 0 : 1;
  blinkStart = now;
  blinkInterval = BlinkFlag ? 1000 : 200;
}

}  // namespace elSystem
