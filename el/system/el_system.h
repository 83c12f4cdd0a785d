#pragma once
// The library's system layer: frame timing and pacing, window state and key
// sampling, shutdown, error reports, the debug log and the program folder.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/window.h"

using KeyPhase = uint32_t;  // 0 up, 1 went down, 3 held, 2 went up

// Per-frame step in seconds; every speed is multiplied by it.
extern float FrameStep;
// 0 no scene, 1 the play scene.
extern int32_t CurrentScene;
// Becomes the current scene when a closing wipe ends.
extern int32_t PendingScene;
// 1 for 1000 ms, then 0 for 200 ms, and so on.
extern int32_t BlinkFlag;

struct elInputStateRecord {
  uint32_t mouseX = 0, mouseY = 0;  // client coordinates, 16-bit words
  int32_t prevMouseX = 0, prevMouseY = 0;
  int32_t mouseDX = 0, mouseDY = 0;
  int32_t leftHeld = 0, rightHeld = 0;
  int32_t leftClick = 0, rightClick = 0;              // cleared every frame
  int32_t leftDoubleClick = 0, rightDoubleClick = 0;  // cleared every frame
  int32_t leftPressedSinceStart = 0, rightPressedSinceStart = 0;
  int32_t lastButtonHeld = 0;     // 1 left, 2 right
  int32_t lastButtonPressed = 0;  // 1 left, 2 right
  int32_t leftHeldInTextInput = 0;
  uint32_t heldKey = 0;
  uint32_t lastKeyPressed = 0;
  uint32_t scrollScreenKey = 0;
  uint32_t textInputKey = 0;
  int32_t shiftToggle = 0;
  uint32_t countedKey = 0;
  int32_t keyCount = 0;
};
extern elInputStateRecord elInputState;

// Window options (bit set).
constexpr int32_t kWindowNotTopmost = 1;
constexpr int32_t kWindowRunInactive = 2;
constexpr int32_t kWindowHidden = 4;

// Window and library modes.
struct elWindowStateRecord {
  int32_t windowOptions = 0;
  int32_t fullScreen = 1;
  int32_t cursorConfinement = 0;  // confine the cursor while active
  int32_t textInputMode = 0;
  int32_t systemKeyMode = 0;  // 0 swallow every system key, 2 swallow Alt
  int32_t windowWidth = 800, windowHeight = 600;
  // Client origin on the desktop, and the client rectangle derived from it
  // and the screen size (the presentation's destination).
  int32_t clientX = 0, clientY = 0;
  int32_t clientLeft = 0, clientTop = 0, clientRight = 0, clientBottom = 0;
  int32_t appActive = 0;
  int32_t cursorShown = 1;
  int32_t cursorConfined = 0;
  int32_t closeState = 0;  // 0 running, 1 close requested, 2 shutdown done
  int32_t shutdownDone = 0;
  int32_t shutdownRuns = 0;  // how often the shutdown sequence actually ran
  int32_t haveMutex = 0;     // this process holds the single-instance lock
  int32_t imeEnabled = 1;
  int32_t messageBoxOpen = 0;  // a library message box is open
  int32_t quitPosted = 0;      // the window is gone; the loop ends when idle
};
extern elWindowStateRecord elWindowState;

// What a program hands to the library's entry.
struct elProgramSetup {
  const char* title = "";
  // Starts the line that says why the start failed; "" for the name
  // SetProgramIdentity gave (the executable's by default).
  const char* programName = "";
  int32_t windowOptions = 0;
  int32_t windowWidth = 800, windowHeight = 600;
  void (*init)() = nullptr;        // runs once before the loop
  void (*sceneFrame)() = nullptr;  // one frame of scene 1
};

namespace elSystem {

// Who the program is, said once before it starts. The name (one folder
// name: '/' and control characters become '_') names the settings file
// ($XDG_CONFIG_HOME/<name>/settings.conf), the data folder
// ($XDG_DATA_HOME/<name>/), the F12 screenshots (<name>-<date>.png) and the
// single-instance lock, and starts every report the library writes on
// standard error (message boxes written there keep their title). The icon
// is a picture name, looked up as LoadObject looks up pictures (BMP, or PNG
// for a name ending in ".png"); nullptr or "" for none. Without this call
// the name is the executable's and there is no icon.
void SetProgramIdentity(const char* name, const char* icon = nullptr);

// Frame clock and pacing.
void ResetFrameTime();
// FrameStep = time since the last frame; the last-frame tick becomes now.
void UpdateFrameTime();
bool SetFrameRate(uint32_t fps);  // 0 is ignored (returns false)
void SetFramePacing(bool on);
bool WaitFrame();
uint32_t GetFramePeriod();
uint32_t GetFrameRate();
void UpdateBlink();

// Program entry and the main loop.
int StartProgram(int argc, char** argv, const elProgramSetup& setup);
// Runs until the window is gone; returns the exit status. With the
// environment variable POKO_FRAMES=N frames run whether or not the window
// has the focus, and after N of them the window is asked to close (as its
// close box would), so headless runs end by themselves.
int RunMainLoop(void (*sceneFrame)());
// One frame: the input sample, time step, mouse movement, scene work,
// blink, cursor.
void RunFrame(void (*sceneFrame)());
// The main loop's step for the music: when the player has reported the end
// of a song since the last step, hands WindowProc a music notification and
// returns true.
bool DeliverMusicEnd();
// The same while a library message box waits: the window procedure keeps
// running during a box, so a looping song restarts as it would without it.
// Initialize makes the boxes call it.
void DeliverMusicEndDuringBox();

// Start-up, window procedure and key sampling.
void Initialize();
bool CheckSingleInstance(const std::string& title);
// Returns 1 when the event goes on to the window system's default handling,
// 0 when it was consumed here.
int32_t WindowProc(const platform::WindowEvent& event);
void UpdateKey(uint32_t vk, KeyPhase& phase);
// The next phase of a key or button that is (or is not) down now: 0 -> 1,
// else 3 while down; 1 or 3 -> 2, else 0 while up. Forced to 0 while key
// phases are suspended.
KeyPhase NextKeyPhase(KeyPhase phase, bool down);
// Keys read as idle while a wipe runs, the scroll screen is shown or text is
// being typed.
bool KeyPhasesSuspended();
void OnKeyDown(uint32_t vk);
// On by default: Escape shuts the program down as soon as it is pressed. A
// program with a pause menu turns it off and reads Escape as any other key.
void SetEscapeQuits(bool quits);
int Shutdown();
void SetActive(int32_t active);
void ClipCursorToWindow();
void ReleaseCursorClip();
// Recomputes the client rectangle from the client origin and screen size.
void UpdateClientRect();
// Hides the cursor over the client area, shows it elsewhere.
void UpdateCursorVisibility();
void BeginTextInput();
void EndTextInput();
void SetSystemKeyMode(int32_t mode);
void SetCountedKey(uint32_t vk);
int32_t GetKeyCount();
void EnableIme(bool enable);

// Error reports, log and folders.
int ReportError(const std::string& name, const std::string& message);
int HasError();
void ClearError();
int ShutdownOnError();
void DebugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The program's folder ending in "/", or the base folder followed by the
// program folder's name. Empty when the answer would not fit in 255 bytes:
// callers then treat their file as one that does not open.
std::string GetProgramDir(int32_t useBase);
void ReadBaseFolder(const std::string& fileName);
const std::string& GetBaseFolder();
const char* GetCommandLine();
void SetCommandLine(const std::string& text);

// Numbered waits (1 to 10) on the millisecond clock, and the delay.
int SetWait(int32_t number, uint32_t ms);  // 1; 0 after a report out of 1..10
int InitWait(int32_t number);              // the wait never runs out (until the clock passes 999999999)
int CheckWait(int32_t number);             // 1 when it has run out; 0 for numbers outside 1..10
// All eleven deadlines (the ten waits and the delay's) to 999999999.
void ResetWaits();
// Busy-waits ms milliseconds, handling nothing, then resets the frame time.
void Delay(uint32_t ms);

// Message boxes titled "メッセージ": a notice, and a yes/no question (1 yes,
// 0 no). While one is open the cursor is shown and left alone; the time it
// stood open never reaches FrameStep.
void Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Ask(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Waits, frame by frame, for one of the codes (1 left button, 2 right
// button, others virtual keys; a 0 ends the list early) to be pressed after
// everything was let go; returns it at its release, else 0.
uint32_t WaitKeyOrClick(std::initializer_list<uint32_t> codes);

// 1 while the library is not in full screen.
int IsWindowed();
// When the desktop has fewer colours than the chosen depth, says so and
// offers full screen (the settings number file gets 1 on yes; "*" asks
// without one; "" only explains). 1 to go on, 0 when shutting down.
int CheckWindowedDepth(const std::string& settingFile);

// The full-screen depth and two fall-backs (0 = none).
void SetDisplayDepths(int32_t depth, int32_t firstFallback, int32_t secondFallback);
void GetDisplayDepths(int32_t& depth, int32_t& firstFallback, int32_t& secondFallback);

// One-integer number files in the program folder (base folder applied).
// WriteNumber: 0 when written, -1 when the file cannot be created or written.
int WriteNumber(const std::string& fileName, int32_t value);
// The integer at the start of the file (blanks skipped, held to the 32-bit
// range); 0 when the file is missing, unreadable, too large or holds none.
int32_t ReadNumber(const std::string& fileName);

// Local date and time; the weekday is one kanji, "日" (Sunday) to "土".
void GetDate(int32_t& year, int32_t& month, int32_t& day, std::string& weekday);
void GetTime(int32_t& hour, int32_t& minute, int32_t& second);

// Free bytes of the file system holding the program folder (the drive
// letter names no drive here), held to 4294967295; 0 when unknown.
uint32_t GetDiskFree(char driveLetter);
// Available physical memory in bytes, held to 4294967295.
uint32_t GetFreeMemory();
// Moves the cursor to (x, y) of the client area; 1 on success.
int SetCursorPosition(int32_t x, int32_t y);
// The desktop's bits per pixel as the library sees it.
int32_t GetScreenDepth();
// The system's version code; -1, the code of a platform the table does not
// know.
int32_t GetOsVersion();

// Longest prefix of text of at most maxBytes bytes that does not split a
// UTF-8 character.
std::string CutUtf8(const std::string& text, size_t maxBytes);

}  // namespace elSystem
