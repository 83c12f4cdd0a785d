// The window interface: chooses the backend, keeps the event queue the
// library's own posts go into, and holds the headless backend's state
// (key table, cursor, client origin), which tests set and read.
#include "platform/window.h"

#include <cstdlib>
#include <cstring>

#include "platform/display_settings.h"
#include "platform/input_taps.h"
#include "platform/key_bindings.h"
#include "platform/present.h"
#include "platform/video_drivers.h"
#include "platform/window_keys.h"
#include "platform/window_sdl.h"

namespace platform {
namespace {

constexpr int kQueueCapacity = 4096;
constexpr int kKeyCount = 256;

struct EventQueue {
  WindowEvent events[kQueueCapacity];
  int head = 0;
  int count = 0;
};

struct HeadlessState {
  bool keyDown[kKeyCount] = {};
  bool windowOpen = false;
  int originX = 0, originY = 0;
  int cursorX = 0, cursorY = 0;
  bool cursorConfined = false;
  int confineLeft = 0, confineTop = 0, confineRight = 0, confineBottom = 0;
  int raiseCount = 0;
};

struct WindowLayerState {
  int headlessSetting = -1;  // -1: from the environment, 0 no, 1 yes
  bool displayChecked = false;
  bool displayOk = false;
  std::string displayError;
  bool sdlWindowOpen = false;
  bool fullscreen = false;
  int cursorShowCalls = 0;
};

EventQueue eventQueue;
HeadlessState headless;
WindowLayerState layer;

bool TakeQueued(WindowEvent& event) {
  if (eventQueue.count == 0) return false;
  event = eventQueue.events[eventQueue.head];
  eventQueue.head = (eventQueue.head + 1) % kQueueCapacity;
  --eventQueue.count;
  return true;
}

bool EnvironmentSaysHeadless() {
  const char* value = std::getenv("POKO_HEADLESS");
  return value != nullptr && std::strcmp(value, "1") == 0;
}

bool EnvironmentNamesDisplay() {
  // An explicitly chosen video driver (dummy, offscreen, kmsdrm) needs no
  // display server; otherwise X11 or Wayland must be reachable.
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver != nullptr && *driver != '\0') return true;
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

}  // namespace

void UseHeadlessWindow(bool useHeadless) { layer.headlessSetting = useHeadless ? 1 : 0; }

bool IsHeadless() {
  if (layer.headlessSetting < 0) return EnvironmentSaysHeadless();
  return layer.headlessSetting == 1;
}

bool HasDisplay() {
  if (IsHeadless()) return true;
  if (!layer.displayChecked) {
    layer.displayChecked = true;
    if (!EnvironmentNamesDisplay()) {
      layer.displayOk = false;
      layer.displayError = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    } else {
      std::string error;
      layer.displayOk = sdl::StartVideo(error);
      layer.displayError = layer.displayOk ? std::string() : "cannot open " + DisplayName() + ": " + error;
    }
  }
  return layer.displayOk;
}

std::string DisplayError() {
  if (IsHeadless()) return std::string();
  HasDisplay();
  return layer.displayError;
}

bool CreateMainWindow(const WindowSettings& settings) {
  if (IsHeadless()) {
    headless.windowOpen = true;
    return true;
  }
  if (layer.sdlWindowOpen) return true;
  if (!HasDisplay()) return false;
  const DisplaySettings display = ReadDisplaySettings();
  if (display.fullscreen) layer.fullscreen = true;
  std::string error;
  if (!sdl::OpenWindow(settings, display, layer.fullscreen, error)) {
    layer.displayError = "cannot create the window: " + error;
    return false;
  }
  layer.sdlWindowOpen = true;
  // The library learns the client origin from a Move, as it would when a
  // window is first placed.
  WindowEvent move;
  move.message = WindowMessage::Move;
  sdl::GetWindowOrigin(move.x, move.y);
  PostEvent(move);
  return true;
}

void DestroyMainWindow() {
  if (IsHeadless()) {
    headless.windowOpen = false;
    return;
  }
  if (!layer.sdlWindowOpen) return;
  // Video goes with the window (the screen saver is the system's again); a
  // later message box or window starts it anew.
  sdl::StopVideo();
  layer.sdlWindowOpen = false;
  layer.displayChecked = false;
}

bool HasMainWindow() { return IsHeadless() ? headless.windowOpen : layer.sdlWindowOpen; }

void RaiseMainWindow() {
  if (IsHeadless()) {
    ++headless.raiseCount;
    return;
  }
  if (layer.sdlWindowOpen) sdl::RaiseWindow();
}

bool IsWindowFullscreen() { return layer.fullscreen; }

bool SetWindowFullscreen(bool fullscreen) {
  if (fullscreen == layer.fullscreen) return true;
  if (!IsHeadless() && layer.sdlWindowOpen && !sdl::SetFullscreen(fullscreen)) return false;
  layer.fullscreen = fullscreen;
  WindowEvent changed;
  changed.message = WindowMessage::FullscreenChanged;
  changed.active = fullscreen ? 1 : 0;
  PostEvent(changed);
  return true;
}

bool PollEvent(WindowEvent& event) {
  bool got = TakeQueued(event);
  // The window's own keys are answered here and not handed on; posted
  // events always go to the library as they are.
  while (!got && !IsHeadless() && layer.sdlWindowOpen && sdl::TakeEvent(event)) {
    const bool pressed = event.message == WindowMessage::KeyDown || event.message == WindowMessage::SysKeyDown;
    if (pressed && !event.repeat) NoteKeyPressed(event.vk);
    const WindowKeyAction action = WindowKeyActionFor(event);
    if (action == WindowKeyAction::ToggleFullscreen) SetWindowFullscreen(!layer.fullscreen);
    // The frame shown next is saved: it follows the key press at once, and
    // no frame is copied until one is asked for.
    if (action == WindowKeyAction::Screenshot) RequestScreenshot();
    got = action == WindowKeyAction::None;
  }
  if (!got) return false;
  if (event.message == WindowMessage::Raise) RaiseMainWindow();
  if (IsHeadless() && event.message == WindowMessage::Move) {
    headless.originX = event.x;
    headless.originY = event.y;
  }
  return true;
}

void WaitEvent() {
  if (eventQueue.count > 0 || IsHeadless() || !layer.sdlWindowOpen) return;
  sdl::WaitForEvent();
}

bool PostEvent(const WindowEvent& event) {
  if (eventQueue.count == kQueueCapacity) return false;
  eventQueue.events[(eventQueue.head + eventQueue.count) % kQueueCapacity] = event;
  ++eventQueue.count;
  return true;
}

// Whether the key itself is down on the keyboard (or in the headless table),
// or went down since the previous frame and so counts as down for this one.
// Scripted keys answer from the headless table alone: they are set once a
// frame, so no press falls between two samples.
static bool scriptedKeys = false;

void UseScriptedKeys(bool scripted) { scriptedKeys = scripted; }

static bool IsPhysicalKeyDown(uint32_t vk) {
  if (scriptedKeys) return vk < kKeyCount && headless.keyDown[vk];
  if (IsHeadless()) return vk < kKeyCount && (headless.keyDown[vk] || KeyPressedBeforeThisFrame(vk));
  return layer.sdlWindowOpen && (sdl::IsKeyDown(vk) || KeyPressedBeforeThisFrame(vk));
}

bool IsKeyDown(uint32_t vk) { return IsBoundKeyDown(vk, &IsPhysicalKeyDown); }

void SetKeyDownForTesting(uint32_t vk, bool down) {
  if (vk >= kKeyCount) return;
  if (down && !headless.keyDown[vk]) NoteKeyPressed(vk);
  headless.keyDown[vk] = down;
}

void GetClientOrigin(int& x, int& y) {
  if (!IsHeadless() && layer.sdlWindowOpen) {
    sdl::GetWindowOrigin(x, y);
    return;
  }
  x = headless.originX;
  y = headless.originY;
}

void GetCursorPosition(int& x, int& y) {
  if (!IsHeadless() && layer.sdlWindowOpen) {
    sdl::GetDesktopCursor(x, y);
    return;
  }
  x = headless.cursorX;
  y = headless.cursorY;
}

void SetCursorPositionForTesting(int x, int y) {
  headless.cursorX = x;
  headless.cursorY = y;
}

bool WarpCursor(int x, int y) {
  if (!IsHeadless() && layer.sdlWindowOpen) return sdl::WarpCursor(x, y);
  SetCursorPositionForTesting(x, y);
  return true;
}

void ShowSystemCursor(bool show) {
  ++layer.cursorShowCalls;
  if (!IsHeadless() && layer.sdlWindowOpen) sdl::ShowCursor(show);
}

int CursorShowCallsForTesting() { return layer.cursorShowCalls; }

void ConfineCursor(bool confine, int left, int top, int right, int bottom) {
  headless.cursorConfined = confine;
  headless.confineLeft = confine ? left : 0;
  headless.confineTop = confine ? top : 0;
  headless.confineRight = confine ? right : 0;
  headless.confineBottom = confine ? bottom : 0;
  if (!IsHeadless() && layer.sdlWindowOpen) sdl::Confine(confine, left, top, right, bottom);
}

bool GetCursorConfinementForTesting(int& left, int& top, int& right, int& bottom) {
  left = headless.confineLeft;
  top = headless.confineTop;
  right = headless.confineRight;
  bottom = headless.confineBottom;
  return headless.cursorConfined;
}

void SuppressScreenSaver(bool suppress) {
  if (!IsHeadless()) sdl::AllowScreenSaver(!suppress);
}

int RaiseCountForTesting() { return headless.raiseCount; }

void ResetWindowForTesting() {
  // The display is looked for again, under the environment the test sets.
  if (!layer.sdlWindowOpen) {
    sdl::StopVideo();
    layer.displayChecked = false;
  }
  eventQueue = EventQueue();
  headless = HeadlessState();
  ResetInputTapsForTesting();
  layer.cursorShowCalls = 0;
  layer.fullscreen = false;
}

}  // namespace platform
