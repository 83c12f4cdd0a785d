// The window procedure: turns window events into the library's input state
// and handles activation, moving and closing.
#include "el/draw/el_draw.h"
#include "el/sound/midi.h"
#include "el/system/el_system.h"
#include "platform/keys.h"
#include "platform/music.h"
#include "platform/window.h"

namespace {

constexpr int32_t kDefault = 1;   // the event goes on to default handling
constexpr int32_t kConsumed = 0;  // handled here, nothing more to do

// A 16-bit word of a packed position, made signed the window system's way.
int32_t SignedWord(int value) {
  int32_t word = static_cast<int32_t>(static_cast<uint32_t>(value) & 0xFFFFu);
  return word > 32768 ? word - 65536 : word;
}

void OnLeftButtonDown() {
  if (elWindowState.textInputMode) {
    elInputState.leftHeldInTextInput = 1;
    return;
  }
  elInputState.leftHeld = 1;
  elInputState.leftClick = 1;
  elInputState.leftPressedSinceStart = 1;
  elInputState.lastButtonHeld = 1;
  elInputState.lastButtonPressed = 1;
}

void OnRightButtonDown() {
  if (elWindowState.textInputMode) return;
  elInputState.rightHeld = 1;
  elInputState.rightClick = 1;
  elInputState.rightPressedSinceStart = 1;
  elInputState.lastButtonHeld = 2;
  elInputState.lastButtonPressed = 2;
}

void OnKeyDownMessage(uint32_t vk) {
  if (elWindowState.textInputMode) {
    elInputState.textInputKey = vk;
  } else {
    elSystem::OnKeyDown(vk);
  }
}

void OnKeyUp(uint32_t vk) {
  if (vk == elInputState.heldKey) elInputState.heldKey = 0;
  if (vk == elInputState.scrollScreenKey) elInputState.scrollScreenKey = 0;
  if (vk == elInputState.textInputKey) elInputState.textInputKey = 0;
  if (vk == platform::vk::Shift) elInputState.shiftToggle = elInputState.shiftToggle ? 0 : 1;
  if (vk == elInputState.countedKey) elInputState.keyCount += 1;
}

void OnActivate(int active) {
  if (!active) {
    elWindowState.appActive = 0;
    if (!elWindowState.cursorShown) {
      platform::ShowSystemCursor(true);
      elWindowState.cursorShown = 1;
    }
    if (elWindowState.cursorConfinement) elSystem::ReleaseCursorClip();
    platform::SuppressScreenSaver(false);
  } else {
    elWindowState.appActive = 1;
    // Time spent inactive never reaches the frame step.
    elSystem::ResetFrameTime();
    if (elWindowState.cursorConfinement) elSystem::ClipCursorToWindow();
    platform::SuppressScreenSaver(true);
  }
}

void OnClose() {
  if (elWindowState.closeState == 0) elWindowState.closeState = 1;
  if (elWindowState.closeState < 2) elSystem::Shutdown();
  platform::DestroyMainWindow();
  // The window is gone: the loop ends once the queue is empty.
  elWindowState.quitPosted = 1;
}

// A song's play ended: only a song that played to its end while one is
// open, and only once the player has really stopped, goes on to the end
// handler (which may start it again).
void OnMusicNotify(uint32_t code) {
  if (code != platform::kMusicNotifyPlayedToEnd || elMidiState.midiOpen != 1) return;
  if (platform::GetMusicMode() == platform::MusicMode::Stopped) elSound::OnMidiEnd();
}

void OnMove(int x, int y) {
  elWindowState.clientX = SignedWord(x);
  elWindowState.clientY = SignedWord(y);
  elSystem::UpdateClientRect();
  elDraw::SetPresentDestination(elWindowState.clientX, elWindowState.clientY);
  if (elWindowState.cursorConfinement) elSystem::ClipCursorToWindow();
}

}  // namespace

namespace elSystem {

int32_t WindowProc(const platform::WindowEvent& event) {
  using platform::WindowMessage;
  switch (event.message) {
    case WindowMessage::MouseMove:
      elInputState.mouseX = static_cast<uint32_t>(event.x) & 0xFFFFu;
      elInputState.mouseY = static_cast<uint32_t>(event.y) & 0xFFFFu;
      return kDefault;
    case WindowMessage::LButtonDown:
      OnLeftButtonDown();
      return kDefault;
    case WindowMessage::LButtonUp:
      elInputState.leftHeld = 0;
      if (elInputState.lastButtonHeld == 1) elInputState.lastButtonHeld = 0;
      elInputState.leftHeldInTextInput = 0;
      return kDefault;
    case WindowMessage::LButtonDblClk:
      if (!elWindowState.textInputMode) elInputState.leftDoubleClick = 1;
      return kConsumed;
    case WindowMessage::RButtonDown:
      OnRightButtonDown();
      return kDefault;
    case WindowMessage::RButtonUp:
      elInputState.rightHeld = 0;
      if (elInputState.lastButtonHeld == 2) elInputState.lastButtonHeld = 0;
      return kDefault;
    case WindowMessage::RButtonDblClk:
      if (!elWindowState.textInputMode) elInputState.rightDoubleClick = 1;
      if (elWindowState.cursorConfinement) {
        if (elWindowState.cursorConfined) {
          ReleaseCursorClip();
        } else {
          ClipCursorToWindow();
        }
      }
      return kConsumed;
    case WindowMessage::KeyDown:
      OnKeyDownMessage(event.vk);
      return kDefault;
    case WindowMessage::SysKeyDown:
      // Mode 0 keeps Alt, F10 and Alt+F4 from the window system altogether.
      if (elWindowState.systemKeyMode == 0) return kConsumed;
      if (elWindowState.systemKeyMode == 2 && event.vk == platform::vk::Menu) return kConsumed;
      OnKeyDownMessage(event.vk);
      return kDefault;
    case WindowMessage::KeyUp:
      OnKeyUp(event.vk);
      return kDefault;
    case WindowMessage::ScreenSave:
      return kConsumed;
    case WindowMessage::Close:
      OnClose();
      return kConsumed;
    case WindowMessage::ActivateApp:
      OnActivate(event.active);
      return kConsumed;
    case WindowMessage::Move:
      OnMove(event.x, event.y);
      return kDefault;
    case WindowMessage::Raise:
      // Another copy was started; taking the event from the queue already
      // brought this window to the front.
      return kConsumed;
    case WindowMessage::FullscreenChanged:
      // The library's full-screen mode is the window's, however it changed.
      elWindowState.fullScreen = event.active != 0 ? 1 : 0;
      return kConsumed;
    case WindowMessage::MusicNotify:
      OnMusicNotify(event.code);
      return kDefault;
    default:
      return kDefault;
  }
}

}  // namespace elSystem
