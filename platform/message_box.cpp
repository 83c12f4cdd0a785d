// Message boxes: a modal SDL box parented to the main window when a display
// is available; otherwise (headless, no display, or a hook set) the box never
// blocks and its text goes to the hook or to standard error.
#include "platform/message_box.h"

#include <unistd.h>

#include <SDL.h>

#include <cstdio>
#include <utility>

#include "platform/window.h"
#include "platform/window_sdl.h"

namespace platform {
namespace {

MessageBoxHook messageBoxHook;

// Line breaks inside the text become spaces, and trailing ones are dropped,
// so a report is exactly one line on standard error.
std::string OneLine(const std::string& text) {
  std::string line;
  line.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      line.push_back(' ');
    } else {
      line.push_back(c);
    }
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

}  // namespace

void Beep() {
  // The terminal bell is the one beep a plain process can sound; without a
  // terminal (or in headless runs) there is nothing to ring.
  if (IsHeadless() || isatty(STDERR_FILENO) == 0) return;
  const ssize_t written = write(STDERR_FILENO, "\a", 1);
  (void)written;
}

void ShowMessageBox(const std::string& title, const std::string& text) {
  if (messageBoxHook) {
    messageBoxHook(title, text);
    return;
  }
  if (!IsHeadless() && HasDisplay()) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), sdl::Window()) == 0) return;
  }
  const std::string line = OneLine(title) + ": " + OneLine(text) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

void SetMessageBoxHook(MessageBoxHook hook) { messageBoxHook = std::move(hook); }

}  // namespace platform
