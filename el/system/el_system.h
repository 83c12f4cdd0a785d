#pragma once
// The library's system layer: frame timing and pacing, window state and key
// sampling, shutdown, error reports, the debug log and the program folder.
#include <cstdint>
#include <string>

#include "platform/window.h"

using KeyPhase = uint32_t;  // 0 up, 1 went down, 3 held, 2 went up

// Per-frame step in seconds; every speed is multiplied by it.
extern float FrameStep;
extern int32_t CurrentScene;
extern int32_t PendingScene;
extern int32_t BlinkFlag;

struct elInputStateRecord {
  uint32_t mouseX = 0, mouseY = 0;
  int32_t prevMouseX = 0, prevMouseY = 0;
  int32_t mouseDX = 0, mouseDY = 0;
  int32_t leftHeld = 0, rightHeld = 0;
  int32_t leftClick = 0, rightClick = 0;
  int32_t leftDoubleClick = 0, rightDoubleClick = 0;
  int32_t leftPressedSinceStart = 0, rightPressedSinceStart = 0;
  int32_t lastButtonHeld = 0;
  int32_t lastButtonPressed = 0;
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

// Window and library modes.
struct elWindowStateRecord {
  int32_t windowOptions = 0;  // 1 not topmost, 2 run while inactive, 4 hidden
  int32_t fullScreen = 1;
  int32_t cursorConfinement = 0;
  int32_t textInputMode = 0;
  int32_t systemKeyMode = 0;
  int32_t windowWidth = 800, windowHeight = 600;
  int32_t clientX = 0, clientY = 0;
  int32_t clientLeft = 0, clientTop = 0, clientRight = 0, clientBottom = 0;
  int32_t appActive = 0;
  int32_t cursorShown = 1;
  int32_t cursorConfined = 0;
  int32_t closeState = 0;  // 0 running, 1 close requested, 2 shutdown done
  int32_t shutdownDone = 0;
  int32_t haveMutex = 0;
  int32_t imeEnabled = 1;
  int32_t messageBoxOpen = 0;
  int32_t quitPosted = 0;
};
extern elWindowStateRecord elWindowState;

namespace elSystem {

// Frame clock and pacing.
void ResetFrameTime();
bool SetFrameRate(uint32_t fps);
void SetFramePacing(bool on);
bool WaitFrame();
uint32_t GetFramePeriod();

// Start-up, window procedure and key sampling.
void Initialize();
bool CheckSingleInstance(const std::string& title);
int32_t WindowProc(const platform::WindowEvent& event);
void UpdateKey(uint32_t vk, KeyPhase& phase);
void OnKeyDown(uint32_t vk);
int Shutdown();
void SetActive(int32_t active);
void ClipCursorToWindow();
void ReleaseCursorClip();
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
std::string GetProgramDir(int32_t useBase);
void ReadBaseFolder(const std::string& fileName);
const char* GetCommandLine();
void SetCommandLine(const std::string& text);

}  // namespace elSystem
