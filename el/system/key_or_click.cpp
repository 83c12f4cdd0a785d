// Waiting for one key or mouse button out of a list: it must be pressed
// after every key and button was let go, and is reported at its release.
#include "el/system/el_system.h"
#include "el/system/system_internal.h"

namespace {

constexpr uint32_t kLeftButton = 1;
constexpr uint32_t kRightButton = 2;

struct KeyOrClickWait {
  int32_t state = 0;  // 0 waiting for everything up, 1 for a press, 2 for its release
  uint32_t chosen = 0;
};
KeyOrClickWait wait;

bool IsButton(uint32_t code) { return code == kLeftButton || code == kRightButton; }

}  // namespace

namespace elSystem {

void ResetKeyOrClickWait() { wait = KeyOrClickWait{}; }

uint32_t WaitKeyOrClick(std::initializer_list<uint32_t> codes) {
  if (wait.state == 0 && elInputState.heldKey == 0 && elInputState.lastButtonHeld == 0) {
    wait.state = 1;
    // Presses from before everything was let go do not count: only a press
    // made from here on may be chosen.
    elInputState.lastKeyPressed = 0;
    elInputState.lastButtonPressed = 0;
  }
  if (wait.state == 1) {
    for (uint32_t code : codes) {
      if (code == 0) break;
      const uint32_t pressed = IsButton(code) ? static_cast<uint32_t>(elInputState.lastButtonPressed)
                                              : elInputState.lastKeyPressed;
      if (code == pressed) {
        wait.chosen = code;
        wait.state = 2;
        break;
      }
    }
  }
  if (wait.state == 2) {
    const bool button = IsButton(wait.chosen);
    // Another key or button pressed meanwhile starts the wait over.
    const uint32_t pressed = button ? static_cast<uint32_t>(elInputState.lastButtonPressed)
                                    : elInputState.lastKeyPressed;
    if (wait.chosen != pressed) wait.state = 0;
    const bool released = button ? elInputState.lastButtonHeld == 0 : elInputState.heldKey == 0;
    if (released) {
      wait.state = 0;
      elInputState.lastKeyPressed = 0;
      elInputState.lastButtonPressed = 0;
      return wait.chosen;
    }
  }
  return 0;
}

}  // namespace elSystem
