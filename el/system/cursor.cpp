// The cursor: hidden over the client area, shown elsewhere, and optionally
// confined to the window.
#include "el/draw/el_draw.h"
#include "el/system/el_system.h"
#include "platform/window.h"

namespace elSystem {

void UpdateClientRect() {
  elWindowState.clientLeft = elWindowState.clientX;
  elWindowState.clientTop = elWindowState.clientY;
  elWindowState.clientRight = elWindowState.clientX + elDraw::ScreenWidth();
  elWindowState.clientBottom = elWindowState.clientY + elDraw::ScreenHeight();
}

void ClipCursorToWindow() {
  if (elWindowState.fullScreen) {
    platform::ConfineCursor(true, 0, 0, elDraw::ScreenWidth(), elDraw::ScreenHeight());
  } else {
    int left = elWindowState.clientX;
    int top = elWindowState.clientY;
    platform::ConfineCursor(true, left, top, left + elDraw::ScreenWidth(), top + elDraw::ScreenHeight());
  }
  elWindowState.cursorConfined = 1;
}

void ReleaseCursorClip() {
  platform::ConfineCursor(false, 0, 0, 0, 0);
  elWindowState.cursorConfined = 0;
}

void UpdateCursorVisibility() {
  if (elWindowState.fullScreen || elWindowState.messageBoxOpen) return;
  int x = 0, y = 0;
  platform::GetCursorPosition(x, y);
  bool inside = x >= elWindowState.clientX && y >= elWindowState.clientY &&
                x < elWindowState.clientX + elWindowState.windowWidth &&
                y < elWindowState.clientY + elWindowState.windowHeight;
  // The system is told only on a change, so its show count never drifts.
  if (inside) {
    if (elWindowState.cursorShown) platform::ShowSystemCursor(false);
    elWindowState.cursorShown = 0;
  } else {
    if (!elWindowState.cursorShown) platform::ShowSystemCursor(true);
    elWindowState.cursorShown = 1;
  }
}

}  // namespace elSystem
