// The main loop: one event per iteration, and a frame whenever the queue is
// empty.
#include <cstdlib>

#include "el/draw/el_draw.h"
#include "el/system/el_system.h"
#include "platform/input_taps.h"
#include "platform/music.h"
#include "platform/program_identity.h"
#include "platform/single_instance.h"
#include "platform/window.h"

namespace {

void ClearOneFrameMouseEvents() {
  elInputState.leftClick = 0;
  elInputState.rightClick = 0;
  elInputState.leftDoubleClick = 0;
  elInputState.rightDoubleClick = 0;
}

// The number of frames POKO_FRAMES asks for: a whole number from 1 to
// 1000000000. 0 (run until closed) when it is unset; anything else is
// reported and also gives 0.
uint32_t FrameLimit() {
  const char* text = std::getenv("POKO_FRAMES");
  if (text == nullptr || *text == '\0') return 0;
  uint64_t frames = 0;
  const char* c = text;
  for (; *c >= '0' && *c <= '9' && frames <= 1000000000; ++c) frames = frames * 10 + static_cast<uint64_t>(*c - '0');
  if (*c != '\0' || frames < 1 || frames > 1000000000) {
    platform::Report("POKO_FRAMES=%s is not a number of frames from 1 to 1000000000; it is ignored\n", text);
    return 0;
  }
  return static_cast<uint32_t>(frames);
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
  // With a frame limit the window is asked to close after that many frames,
  // as its close box would, so the program shuts down in its usual order.
  const uint32_t limit = FrameLimit();
  uint32_t frames = 0;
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
    // A run with a frame limit has frames whether or not the window has the
    // focus: headless, it never gets it, and the run must still end.
    if (limit == 0 && !elWindowState.appActive && !(elWindowState.windowOptions & kWindowRunInactive)) {
      platform::WaitEvent();
      continue;
    }
    RunFrame(sceneFrame);
    if (limit != 0 && ++frames == limit) {
      platform::WindowEvent close;
      close.message = platform::WindowMessage::Close;
      platform::PostEvent(close);
    }
  }
}

}  // namespace elSystem
