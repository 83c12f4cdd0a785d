// The main loop: one event per iteration, and a frame whenever the queue is
// empty.
#include "el/draw/el_draw.h"
#include "el/system/el_system.h"
#include "platform/input_taps.h"
#include "platform/music.h"
#include "platform/single_instance.h"
#include "platform/window.h"

namespace {

void ClearOneFrameMouseEvents() {
  elInputState.leftClick = 0;
  elInputState.rightClick = 0;
  elInputState.leftDoubleClick = 0;
  elInputState.rightDoubleClick = 0;
}

}  // namespace

namespace elSystem {

void RunFrame(void (*sceneFrame)()) {
  // Keys and joystick buttons pressed since the last frame play in this one.
  platform::BeginInputFrame();
  UpdateFrameTime();
  elInputState.mouseDX = static_cast<int32_t>(elInputState.mouseX) - elInputState.prevMouseX;
  elInputState.mouseDY = static_cast<int32_t>(elInputState.mouseY) - elInputState.prevMouseY;

  if (elDraw::WipeStep() == 1) {
    // A closing wipe runs on its own; when it ends, the pending scene
    // takes over.
    elDraw::Present();
    if (elDraw::WipeStep() == 0) {
      // A clip wipe of the scene that ends gives its clip back.
      if (PendingScene != CurrentScene) elDraw::AbandonClipWipe();
      CurrentScene = PendingScene;
    }
  } else if (CurrentScene == 1) {
    if (sceneFrame) sceneFrame();
    WaitFrame();
  }

  UpdateBlink();
  elInputState.prevMouseX = static_cast<int32_t>(elInputState.mouseX);
  elInputState.prevMouseY = static_cast<int32_t>(elInputState.mouseY);
  ClearOneFrameMouseEvents();
  UpdateCursorVisibility();
}

bool DeliverMusicEnd() {
  if (!platform::TakeMusicEnded()) return false;
  platform::WindowEvent notify;
  notify.message = platform::WindowMessage::MusicNotify;
  notify.code = platform::kMusicNotifyPlayedToEnd;
  WindowProc(notify);
  return true;
}

void DeliverMusicEndDuringBox() {
  // A box opened by the song's own restart does not deliver again inside.
  static bool delivering = false;
  if (delivering) return;
  delivering = true;
  DeliverMusicEnd();
  delivering = false;
}

int RunMainLoop(void (*sceneFrame)()) {
  for (;;) {
    platform::ServeInstanceRequests();
    if (DeliverMusicEnd()) continue;
    platform::WindowEvent event;
    if (platform::PollEvent(event)) {
      WindowProc(event);
      continue;
    }
    // The window is gone and every event before that has been handled.
    if (elWindowState.quitPosted) return 0;
    if (!elWindowState.appActive && !(elWindowState.windowOptions & kWindowRunInactive)) {
      platform::WaitEvent();
      continue;
    }
    RunFrame(sceneFrame);
  }
}

}  // namespace elSystem
