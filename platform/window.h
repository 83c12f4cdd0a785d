#pragma once
// The main window and its events, turned into the messages the library's
// window procedure handles. Two backends: SDL, and a headless one (chosen
// with UseHeadlessWindow or the environment variable POKO_HEADLESS=1) whose
// events tests inject and whose key state tests set.
#include <cstdint>
#include <string>

#include "platform/bitmap.h"

namespace platform {

enum class WindowMessage {
  None,
  KeyDown,        // vk
  KeyUp,          // vk
  SysKeyDown,     // vk (Alt, F10 and keys pressed with Alt)
  SysKeyUp,       // vk
  MouseMove,      // x, y in back-buffer coordinates (outside it over the borders)
  LButtonDown,
  LButtonUp,
  LButtonDblClk,
  RButtonDown,
  RButtonUp,
  RButtonDblClk,
  ActivateApp,    // active: 1 gained, 0 lost
  Close,          // the close box or the window manager asked to close
  Move,           // x, y: the client origin on the desktop
  ScreenSave,     // the system wants to start the screen saver
  Raise,          // a second instance asked this one to come to the front
  MusicNotify,    // code: how a song's play ended (the main loop makes these)
  FullscreenChanged,  // active: 1 the window went full screen, 0 back to the window
};

// MusicNotify codes. The music player reports only songs played to their
// end; any other code is one the window procedure ignores.
constexpr uint32_t kMusicNotifyPlayedToEnd = 1;

struct WindowEvent {
  WindowMessage message = WindowMessage::None;
  uint32_t vk = 0;
  int x = 0;
  int y = 0;
  int active = 0;
  bool repeat = false;  // a key-down repeated by the keyboard while held
  uint32_t code = 0;
};

struct WindowSettings {
  std::string title;
  int clientWidth = 800;
  int clientHeight = 600;
  bool hidden = false;
  bool topmost = false;
  Image icon;  // the window's icon; none when empty
};

void UseHeadlessWindow(bool headless);
bool IsHeadless();

// True when a display can be opened (always in headless mode). Without
// SDL_VIDEODRIVER set, DISPLAY or WAYLAND_DISPLAY must name one.
bool HasDisplay();
// Why the display could not be opened, for a one-line report.
std::string DisplayError();

// Opens the centred window and posts a Move with its client origin. The
// client area starts with the picture of the given client size, scaled by
// the settings file's `window-scale` and the display's density (the largest
// scale that fits the screen, said in one line on standard error when the
// asked one does not), and the window starts in full screen when that is
// the state or the settings file says so (SDL backend only). The player may
// resize or maximise it, down to the picture's size at the display's
// density; the picture is then scaled into it as in full screen. Positions the window reports (mouse, cursor,
// confinement) are in the picture's own coordinates, counted from the
// client origin, whatever the scale. Focus arrives as ActivateApp when the
// window system gives it. Headless, it only marks the window open and posts
// nothing.
bool CreateMainWindow(const WindowSettings& settings);
void DestroyMainWindow();
bool HasMainWindow();
void RaiseMainWindow();

// Full screen: the main window covers its current display at the desktop's
// own resolution (the display mode is never changed) and the picture is
// scaled into it; false is the ordinary window. The state is kept with no
// window open too (headless, or before CreateMainWindow), and a window
// opened later starts in it.
bool IsWindowFullscreen();
// False when the window system refused the change; the state is then the
// one before. A change, whoever asked for it (the library, or the player
// with Alt+Enter or F11), posts a FullscreenChanged with the new state.
bool SetWindowFullscreen(bool fullscreen);

// Takes one event without waiting; false when the queue is empty. Events
// posted with PostEvent come first, then the window system's. Taking a Raise
// also brings the window to the front (RaiseMainWindow); the event is still
// handed on. The window system's Alt+Enter and F11 switch full screen and
// F12 saves a screenshot (window_keys.h); those are not handed on.
bool PollEvent(WindowEvent& event);
// Blocks until an event arrives, or at most about 100 ms so that the caller
// can still answer other instances. Headless (nothing can arrive) it returns
// at once.
void WaitEvent();
// Puts an event at the end of the queue (tests, and the library's own posts).
// False when the queue is full (4096 events) and the event was dropped.
bool PostEvent(const WindowEvent& event);

// Whether the key with this virtual-key code is held now. The key of one of
// the program's actions is held when a key bound to it is (its defaults, or
// those the settings file binds) or a game controller plays it; see
// key_actions.h. Without actions every key is just itself.
bool IsKeyDown(uint32_t vk);
// Headless backend: sets what IsKeyDown answers. A key set down counts as a
// press, so one set down and up again before a frame still plays in it
// (input_taps.h).
void SetKeyDownForTesting(uint32_t vk, bool down);
// With a window too: while on, IsKeyDown answers exactly what
// SetKeyDownForTesting set (no press noted between frames counts), and the
// keyboard is not read (a recorded session played back in the window). Off
// at start.
void UseScriptedKeys(bool scripted);

// Client origin on the desktop. Headless, the origin of the last Move taken
// from the queue.
void GetClientOrigin(int& x, int& y);

// Cursor: desktop position, visibility (called only on a change), and
// confinement to a desktop rectangle (or none).
void GetCursorPosition(int& x, int& y);
void SetCursorPositionForTesting(int x, int y);
// Moves the cursor to a desktop position; false when the window system
// refuses. Headless, it sets what GetCursorPosition answers.
bool WarpCursor(int x, int y);
void ShowSystemCursor(bool show);
int CursorShowCallsForTesting();
void ConfineCursor(bool confine, int left, int top, int right, int bottom);
// The last confinement asked for: true and its rectangle, or false.
bool GetCursorConfinementForTesting(int& left, int& top, int& right, int& bottom);

// The screen saver stays off while the window has the focus (the default);
// false lets it run.
void SuppressScreenSaver(bool suppress);

// Headless: how often the window was raised.
int RaiseCountForTesting();
// Headless: empties the event queue and resets keys, cursor, origin and the
// counters, so each test starts from a fresh window.
void ResetWindowForTesting();

}  // namespace platform
