// Key sampling, the key-down hook and the library's input modes.
#include "el/draw/el_draw.h"
#include "el/system/el_system.h"
#include "platform/keys.h"
#include "platform/window.h"

namespace {

bool escapeQuits = true;

}  // namespace

namespace elSystem {

void SetEscapeQuits(bool quits) { escapeQuits = quits; }

bool KeyPhasesSuspended() {
  return elDraw::WipeCounter() != 0 || elDraw::ScrollScreenShown() || elWindowState.textInputMode;
}

KeyPhase NextKeyPhase(KeyPhase phase, bool down) {
  if (down) {
    // A key down again right after its release sample (2) reads 3, not 1.
    phase = (phase == 0) ? 1 : 3;
  } else {
    phase = (phase == 1 || phase == 3) ? 2 : 0;
  }
  return KeyPhasesSuspended() ? 0 : phase;
}

void UpdateKey(uint32_t vk, KeyPhase& phase) { phase = NextKeyPhase(phase, platform::IsKeyDown(vk)); }

void OnKeyDown(uint32_t vk) {
  if (!elDraw::ScrollScreenShown()) {
    elInputState.heldKey = vk;
    elInputState.lastKeyPressed = vk;
  } else {
    elInputState.scrollScreenKey = vk;  // steers the scroll screen
  }
  if (vk == platform::vk::Escape && escapeQuits) Shutdown();
}

void BeginTextInput() { elWindowState.textInputMode = 1; }

void EndTextInput() {
  elWindowState.textInputMode = 0;
  elInputState.heldKey = 0;
}

void SetSystemKeyMode(int32_t mode) { elWindowState.systemKeyMode = mode; }

void SetCountedKey(uint32_t vk) {
  elInputState.countedKey = vk;
  elInputState.keyCount = 0;
}

int32_t GetKeyCount() { return elInputState.keyCount; }

// The platform offers no input-method switch; the wish is kept for callers
// that ask.
void EnableIme(bool enable) { elWindowState.imeEnabled = enable ? 1 : 0; }

}  // namespace elSystem
