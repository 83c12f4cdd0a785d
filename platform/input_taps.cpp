// The keyboard's presses between two frames, and the start of a frame's
// sample for keys and joystick buttons.
#include "platform/input_taps.h"

#include <bitset>

#include "platform/joystick.h"

namespace platform {
namespace {

constexpr uint32_t kKeyCount = 256;

struct KeyTaps {
  std::bitset<kKeyCount> pending;    // pressed since the current frame began
  std::bitset<kKeyCount> thisFrame;  // pressed before the current frame began
};

KeyTaps taps;

}  // namespace

void NoteKeyPressed(uint32_t vk) {
  if (vk < kKeyCount) taps.pending.set(vk);
}

bool KeyPressedBeforeThisFrame(uint32_t vk) { return vk < kKeyCount && taps.thisFrame.test(vk); }

void BeginInputFrame() {
  taps.thisFrame = taps.pending;
  taps.pending.reset();
  BeginJoystickFrame();
}

void ResetInputTapsForTesting() { taps = KeyTaps(); }

}  // namespace platform
