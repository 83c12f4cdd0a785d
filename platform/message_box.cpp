// Message boxes: a modal box over the main window when a display is
// available, drawn with the library's fonts (the system's own box, whose
// fonts may lack Japanese, when no picture of the box can be drawn);
// otherwise (headless, no display, or a hook set) the box never blocks and
// its text goes to the hook or to standard error. The system's box talks to
// the window system over a connection of its own, so it is tied to no
// window of ours (which that connection cannot follow), and it is not tried
// when the window system has just refused a window: the text goes to
// standard error then.
#include "platform/message_box.h"

#include <unistd.h>

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/message_box_sdl.h"
#include "platform/window.h"
#include "platform/window_sdl.h"

namespace platform {
namespace {

MessageBoxHook messageBoxHook;
QuestionHook questionHook;
void (*boxIdle)() = nullptr;

void RunIdle() {
  if (boxIdle != nullptr) boxIdle();
}

// Runs the idle work once as the box closes, whichever way it was shown.
struct IdleOnClose {
  ~IdleOnClose() { RunIdle(); }
};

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

void WriteToStandardError(const std::string& title, const std::string& text) {
  const std::string line = OneLine(title) + ": " + OneLine(text) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

// A box needs someone to answer it: the drivers that draw nowhere (dummy,
// offscreen) have no one, and a box there would wait for ever.
bool CanShowBoxes() {
  if (IsHeadless() || !HasDisplay()) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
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
  const IdleOnClose idleOnClose;
  if (messageBoxHook) {
    messageBoxHook(title, text);
    return;
  }
  if (CanShowBoxes()) {
    const int drawn = sdl::ShowDrawnBox(title, text, BoxSign::Warning, {"OK"}, 0, 0, &RunIdle);
    if (drawn >= 0) return;
    if (drawn == sdl::kBoxNotDrawn &&
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), nullptr) == 0) {
      return;
    }
  }
  WriteToStandardError(title, text);
}

bool AskYesNo(const std::string& title, const std::string& text) {
  const IdleOnClose idleOnClose;
  if (questionHook) return questionHook(title, text);
  if (CanShowBoxes()) {
    const int drawn = sdl::ShowDrawnBox(title, text, BoxSign::Question, {"はい", "いいえ"}, 0, 1, &RunIdle);
    if (drawn >= 0) return drawn == 0;
    if (drawn != sdl::kBoxNotDrawn) {
      WriteToStandardError(title, text);
      return false;
    }
    constexpr int kYes = 1;
    constexpr int kNo = 0;
    // Enter answers yes and Escape no, as in the system's own question boxes.
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYes, "はい"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNo, "いいえ"},
    };
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    box.window = nullptr;
    box.title = title.c_str();
    box.message = text.c_str();
    box.numbuttons = 2;
    box.buttons = buttons;
    int pressed = kNo;
    if (SDL_ShowMessageBox(&box, &pressed) == 0) return pressed == kYes;
  }
  WriteToStandardError(title, text);
  return false;
}

void SetMessageBoxIdle(void (*idle)()) { boxIdle = idle; }

void SetMessageBoxHook(MessageBoxHook hook) { messageBoxHook = std::move(hook); }

void SetQuestionHook(QuestionHook hook) { questionHook = std::move(hook); }

}  // namespace platform
