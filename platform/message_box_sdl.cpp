// The message box window: the picture of box_picture.cpp in a window of its
// own, kept above the main window, with its own small event loop.
#include "platform/message_box_sdl.h"

#include <SDL.h>

#include "platform/window_sdl.h"

namespace platform::sdl {
namespace {

// Events aimed at one window name it; the others (device, audio, quit) do not.
Uint32 EventWindow(const SDL_Event& e) {
  switch (e.type) {
    case SDL_WINDOWEVENT:
      return e.window.windowID;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return e.key.windowID;
    case SDL_TEXTEDITING:
      return e.edit.windowID;
    case SDL_TEXTINPUT:
      return e.text.windowID;
    case SDL_MOUSEMOTION:
      return e.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return e.button.windowID;
    case SDL_MOUSEWHEEL:
      return e.wheel.windowID;
    default:
      return 0;
  }
}

bool IsUserInput(Uint32 type) {
  return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTEDITING || type == SDL_TEXTINPUT ||
         type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP ||
         type == SDL_MOUSEWHEEL;
}

bool IsAnswerKey(SDL_Keycode key) {
  return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE || key == SDLK_ESCAPE;
}

bool Show(SDL_Window* box, BoxPicture& picture) {
  SDL_Surface* target = SDL_GetWindowSurface(box);
  if (target == nullptr) return false;
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32,
                                                           picture.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (source == nullptr) return false;
  const bool shown = SDL_BlitSurface(source, nullptr, target, nullptr) == 0 && SDL_UpdateWindowSurface(box) == 0;
  SDL_FreeSurface(source);
  return shown;
}

}  // namespace

int ShowDrawnBox(const std::string& title, const std::string& text, BoxSign sign,
                 const std::vector<std::string>& labels, int enterButton, int escapeButton,
                 void (*idle)()) {
  const int count = static_cast<int>(labels.size());
  if (count == 0) return kBoxNotDrawn;
  int focused = enterButton;
  BoxPicture picture;
  if (!DrawBoxPicture(text, sign, labels, focused, picture)) return kBoxNotDrawn;

  // Centred over the main window when there is one, else on the screen.
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  SDL_Window* parent = Window();
  if (parent != nullptr) {
    int px = 0, py = 0, pw = 0, ph = 0;
    SDL_GetWindowPosition(parent, &px, &py);
    SDL_GetWindowSize(parent, &pw, &ph);
    x = px + (pw - picture.width) / 2;
    y = py + (ph - picture.height) / 2;
  }
  // The window is made hidden and shown once it is set up. It is drawn
  // when the window system says it is shown or uncovered, not at once: a
  // window the window manager has not mapped yet may not take a picture,
  // and a box given up then would leave its half-made window behind.
  SDL_Window* box = SDL_CreateWindow(title.c_str(), x, y, picture.width, picture.height, SDL_WINDOW_HIDDEN);
  if (box == nullptr) return kBoxWindowRefused;
  if (parent != nullptr) SDL_SetWindowModalFor(box, parent);
  SDL_ShowWindow(box);
  SDL_RaiseWindow(box);
  Show(box, picture);

  const Uint32 boxId = SDL_GetWindowID(box);
  std::vector<SDL_Event> kept;
  int answer = -1;
  SDL_Keycode pressedKey = 0;
  while (answer < 0) {
    SDL_Event e;
    if (idle != nullptr) idle();
    if (SDL_WaitEventTimeout(&e, 100) == 0) continue;
    if (EventWindow(e) != boxId) {
      // The main window takes no input while the box is open; everything
      // else waits for the main loop. A request to quit answers the box.
      if (!IsUserInput(e.type)) kept.push_back(e);
      if (e.type == SDL_QUIT) answer = escapeButton;
      continue;
    }
    if (e.type == SDL_WINDOWEVENT) {
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) answer = escapeButton;
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN) Show(box, picture);
    } else if (e.type == SDL_KEYDOWN) {
      const SDL_Keycode key = e.key.keysym.sym;
      // Enter, Space and Escape answer when they are let go, and only after
      // a press made in the box: a key held since before the box opened
      // (its repeats included) answers nothing.
      if (IsAnswerKey(key) && e.key.repeat == 0) pressedKey = key;
      if (key == SDLK_TAB || key == SDLK_RIGHT || key == SDLK_LEFT) {
        focused = (focused + (key == SDLK_LEFT ? count - 1 : 1)) % count;
        if (DrawBoxPicture(text, sign, labels, focused, picture)) Show(box, picture);
      }
    } else if (e.type == SDL_KEYUP && e.key.keysym.sym == pressedKey && pressedKey != 0) {
      answer = pressedKey == SDLK_ESCAPE ? escapeButton : focused;
    } else if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT) {
      const int pressed = BoxButtonAt(picture, e.button.x, e.button.y);
      if (pressed >= 0) answer = pressed;
    }
  }
  SDL_DestroyWindow(box);
  // What the window system still sends about the box (its hiding, focus,
  // exposure) is taken now, so nothing later names a window that is gone.
  // The queue is read directly: a polling loop stops at the mark each pump
  // leaves, before the events the destruction added.
  SDL_PumpEvents();
  SDL_Event late[64];
  int taken = 0;
  while ((taken = SDL_PeepEvents(late, 64, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT)) > 0) {
    for (int i = 0; i < taken; ++i) {
      const Uint32 type = late[i].type;
      // The pump's own end-of-poll mark is SDL's, and is not handed back.
      if (EventWindow(late[i]) != boxId && !IsUserInput(type) && type != SDL_POLLSENTINEL) kept.push_back(late[i]);
    }
  }
  for (SDL_Event& e : kept) SDL_PushEvent(&e);
  return answer;
}

}  // namespace platform::sdl
