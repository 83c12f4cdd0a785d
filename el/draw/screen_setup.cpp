// Bringing the drawing layer up (back buffer, window texture, the four
// internal pictures, pixel format, effect tables, the later layers) and
// releasing it at shutdown.
#include <cstring>

#include "el/draw/draw_layer.h"
#include "el/joystick/el_joystick.h"
#include "el/sound/el_sound.h"
#include "el/sound/midi.h"
#include "el/system/el_system.h"
#include "el/text/el_text.h"
#include "platform/pixels.h"
#include "platform/present.h"
#include "platform/window.h"

namespace elDraw {

DrawLayerState DrawLayer;

namespace {

constexpr const char* kScreenName = "elDraw::Screen";

struct InternalEntry {
  const char* name;
  const char* failure;
};

constexpr InternalEntry kInternalEntries[4] = {
    {"内部用１", "Bufferスプライトが生成できません"},
    {"内部用２", "Screenスプライトが生成できません"},
    {"内部用３", "Fontスプライトが生成できません"},
    {"内部用４", "Fontバッファスプライトが生成できません"},
};

// A screen-sized picture keyed on black.
bool CreateInternalEntry(int index, int width, int height) {
  elDrawObject& entry = ObjectTable[index];
  platform::Surface* surface = platform::CreateSurface(width, height);
  if (!surface) return false;
  ResetEntry(entry);
  entry.surface = surface;
  std::strcpy(entry.name, kInternalEntries[index].name);
  entry.width = static_cast<uint16_t>(width);
  entry.height = static_cast<uint16_t>(height);
  platform::SetSourceKey(*surface, ColorMatch(*surface, 0));
  entry.colorKey = 0;
  return true;
}

}  // namespace

int Screen(int width, int height, int memoryType) {
  // A second set-up starts from nothing rather than leaking the first.
  ReleaseAll();
  DrawLayer = DrawLayerState{};
  elSystem::ClearError();

  if (width == -1) {
    width = elWindowState.windowWidth;
    height = elWindowState.windowHeight;
  }
  DrawLayer.screenWidth = width;
  DrawLayer.screenHeight = height;
  SetClip(0, 0, width, height);

  // There is one display device here: the window the platform layer opened.
  // It has no 3D hardware flag; stretches are done in software.
  DrawLayer.device = true;
  DrawLayer.memoryType = memoryType;

  if (!platform::OpenPresentation(width, height)) {
    return elSystem::ReportError(kScreenName, "表画面が生成できません");
  }
  DrawLayer.primary = true;
  DrawLayer.backBuffer = platform::CreateSurface(width, height);
  if (!DrawLayer.backBuffer) return elSystem::ReportError(kScreenName, "裏画面が生成できません");

  for (int i = 0; i < 4; ++i) {
    if (!CreateInternalEntry(i, width, height)) {
      return elSystem::ReportError(kScreenName, kInternalEntries[i].failure);
    }
  }
  DrawLayer.stretchCapable = true;

  if (!ReadPixelFormat()) return elSystem::ReportError(kScreenName, "ピクセル情報が取得できません");
  BuildSineTable();
  if (platform::GetDesktopDepth() == 16) BuildEffectTables();

  for (int i = 4; i < kObjectCount; ++i) ResetEntry(ObjectTable[i]);
  ClearScrollScreenObjects();

  DrawLayer.presentSource = elClipRect{0, 0, width, height};
  int clientX = 0, clientY = 0;
  platform::GetClientOrigin(clientX, clientY);
  SetPresentDestination(clientX, clientY);

  // Windowed, the screen has the desktop's depth.
  if (!elWindowState.fullScreen) {
    int32_t depth = 0, firstFallback = 0, secondFallback = 0;
    elSystem::GetDisplayDepths(depth, firstFallback, secondFallback);
    elSystem::SetDisplayDepths(elSystem::GetScreenDepth(), firstFallback, secondFallback);
  }

  // Without a sound device the sound layer stays silent and the program
  // runs on.
  elSound::Initialize();
  elSound::ResetObjects();
  elSound::ResetMidi();

  elSystem::ResetWaits();
  elSystem::EndTextInput();
  elSystem::SetSystemKeyMode(0);
  // A full screen keeps the cursor on it from the start.
  if (elWindowState.fullScreen) elSystem::ClipCursorToWindow();
  EnumerateFonts();
  elJoystick::Init();
  if (elWindowState.cursorConfinement != 0) elSystem::ClipCursorToWindow();
  return 1;
}

void ReleaseAll() {
  if (!DrawLayer.device) return;
  for (elDrawObject& entry : ObjectTable) {
    if (!entry.surface) continue;
    platform::ReleaseSurface(entry.surface);
    entry.surface = nullptr;
    ResetEntry(entry);
  }
  if (DrawLayer.primary) platform::ClosePresentation();
  DrawLayer.primary = false;
  platform::ReleaseSurface(DrawLayer.backBuffer);
  DrawLayer.backBuffer = nullptr;
  DrawLayer.backDCHeld = false;
  DrawLayer.device = false;
}

bool IsReady() { return DrawLayer.device && DrawLayer.backBuffer != nullptr; }

platform::Surface* BackBuffer() { return IsReady() ? DrawLayer.backBuffer : nullptr; }

int ScreenWidth() { return DrawLayer.screenWidth; }

int ScreenHeight() { return DrawLayer.screenHeight; }

int GetBackDC() {
  if (!IsReady() || DrawLayer.backDCHeld) return 0;
  DrawLayer.backDCHeld = true;
  return 1;
}

int ReleaseBackDC() {
  if (!DrawLayer.backDCHeld) return 0;
  DrawLayer.backDCHeld = false;
  return 1;
}

void SetPresentDestination(int clientX, int clientY) {
  DrawLayer.presentDestination = elClipRect{clientX, clientY, clientX + DrawLayer.screenWidth,
                                            clientY + DrawLayer.screenHeight};
}

}  // namespace elDraw
