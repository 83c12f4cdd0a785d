// The notice and the yes/no box. Both leave the cursor visible while open,
// and the time they stood open is not counted as a frame.
#include <cstdarg>
#include <cstdio>
#include <string>

#include "el/system/el_system.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace {

constexpr const char* kBoxTitle = "メッセージ";
// The box text lives in 260 bytes: the formatted text is cut to leave room
// for the line break and the terminator.
constexpr size_t kBoxTextBytes = 257;

std::string FormatBoxText(const char* format, va_list args) {
  va_list measure;
  va_copy(measure, args);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  std::string text;
  if (length > 0) {
    text.resize(static_cast<size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<size_t>(length));
  }
  return elSystem::CutUtf8(text, kBoxTextBytes) + "\r\n";
}

// The cursor is shown for the box; the frame loop leaves it alone while
// the box flag is set.
void OpenBox() {
  // Software surfaces have no page to flip back for the box to show on.
  if (!elWindowState.cursorShown) {
    platform::ShowSystemCursor(true);
    elWindowState.cursorShown = 1;
  }
  elWindowState.messageBoxOpen = 1;
}

void CloseBox() {
  elWindowState.messageBoxOpen = 0;
  elSystem::ResetFrameTime();
}

}  // namespace

namespace elSystem {

void Message(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = FormatBoxText(format, args);
  va_end(args);
  OpenBox();
  platform::ShowMessageBox(kBoxTitle, text);
  CloseBox();
}

int Ask(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = FormatBoxText(format, args);
  va_end(args);
  OpenBox();
  const bool yes = platform::AskYesNo(kBoxTitle, text);
  CloseBox();
  return yes ? 1 : 0;
}

}  // namespace elSystem
