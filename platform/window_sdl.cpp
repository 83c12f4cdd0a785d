// The SDL backend of the main window: creation, the translation of SDL
// events into window events, key state, cursor and screen saver.
#include "platform/window_sdl.h"

#include <SDL.h>

#include <algorithm>
#include <clocale>
#include <cstdio>

#include "platform/audio_device.h"
#include "platform/bitmap.h"
#include "platform/display_density.h"
#include "platform/keys.h"
#include "platform/present.h"
#include "platform/program_identity.h"
#include "platform/sdl_keys.h"
#include "platform/video_drivers.h"

namespace platform::sdl {
namespace {

struct SdlWindowState {
  bool videoStarted = false;
  SDL_Window* window = nullptr;
  bool focused = false;
  bool suppressScreenSaver = true;
  int pictureW = 800, pictureH = 600;
  ScalingMode scaling = ScalingMode::Sharp;
};

SdlWindowState sdlState;

void ApplyScreenSaver() {
  if (!sdlState.videoStarted) return;
  if (sdlState.focused && sdlState.suppressScreenSaver) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

// The window icon from the program's picture, when it has one.
void SetIcon(SDL_Window* window, const Image& image) {
  if (image.width < 1 || image.height < 1 ||
      image.rgb.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height)) {
    return;
  }
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.rgb.data()), image.width, image.height, 32,
                                                         image.width * 4, SDL_PIXELFORMAT_RGB888);
  if (icon == nullptr) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

// A point in window coordinates, as the picture's pixel under it.
void WindowToPicture(int& x, int& y) {
  int w = 0, h = 0;
  SDL_GetWindowSize(sdlState.window, &w, &h);
  OutputToSource(PlanPicture(w, h), sdlState.pictureW, sdlState.pictureH, x, y, x, y);
}

// The display's density factor, which the window's size and its smallest
// size are multiplied by.
int Density(int displayIndex) { return DensityFactor(DisplayDotsPerInch(displayIndex)); }

// The window's size factor: the asked scale times the display's density
// factor, reduced to the largest that fits the display's usable area. A
// scale the player asked for that does not fit is reported in one line.
int WindowFactor(int displayIndex, int scale) {
  const int wanted = scale * Density(displayIndex);
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(displayIndex, &usable) != 0) return wanted;
  const int factor = FittingFactor(sdlState.pictureW, sdlState.pictureH, wanted, usable.w, usable.h);
  if (factor < wanted && scale > 1) {
    Report("window-scale %d makes the window %d x %d, larger than the screen's %d x %d; it opens at %d x %d\n",
           scale, sdlState.pictureW * wanted, sdlState.pictureH * wanted, usable.w, usable.h,
           sdlState.pictureW * factor, sdlState.pictureH * factor);
  }
  return factor;
}

bool IsOurWindow(Uint32 windowId) {
  return sdlState.window != nullptr && windowId == SDL_GetWindowID(sdlState.window);
}

bool TranslateWindowEvent(const SDL_WindowEvent& e, WindowEvent& out) {
  if (!IsOurWindow(e.windowID)) return false;
  switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE:
      out.message = WindowMessage::Close;
      return true;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      sdlState.focused = e.event == SDL_WINDOWEVENT_FOCUS_GAINED;
      ApplyScreenSaver();
      out.message = WindowMessage::ActivateApp;
      out.active = sdlState.focused ? 1 : 0;
      return true;
    case SDL_WINDOWEVENT_MOVED:
      out.message = WindowMessage::Move;
      out.x = e.data1;
      out.y = e.data2;
      return true;
    default:
      return false;
  }
}

bool TranslateKeyEvent(const SDL_KeyboardEvent& e, WindowEvent& out) {
  if (!IsOurWindow(e.windowID)) return false;
  const uint32_t vk = VirtualKeyFromKeycode(e.keysym.sym);
  if (vk == 0) return false;
  // Alt and F10 themselves, and every key pressed with Alt, are system keys,
  // which the library may swallow.
  const bool system = vk == vk::Menu || vk == vk::F10 || (e.keysym.mod & KMOD_ALT) != 0;
  if (e.type == SDL_KEYDOWN) {
    out.message = system ? WindowMessage::SysKeyDown : WindowMessage::KeyDown;
  } else {
    out.message = system ? WindowMessage::SysKeyUp : WindowMessage::KeyUp;
  }
  out.vk = vk;
  out.repeat = e.repeat != 0;
  return true;
}

bool TranslateButtonEvent(const SDL_MouseButtonEvent& e, WindowEvent& out) {
  if (!IsOurWindow(e.windowID) || e.which == SDL_TOUCH_MOUSEID) return false;
  const bool down = e.type == SDL_MOUSEBUTTONDOWN;
  // The second press of a double click (and the fourth, ...) is a
  // double-click message instead of a press, as with double-click windows.
  const bool doubleClick = down && e.clicks >= 2 && e.clicks % 2 == 0;
  if (e.button == SDL_BUTTON_LEFT) {
    out.message = !down ? WindowMessage::LButtonUp : doubleClick ? WindowMessage::LButtonDblClk : WindowMessage::LButtonDown;
  } else if (e.button == SDL_BUTTON_RIGHT) {
    out.message = !down ? WindowMessage::RButtonUp : doubleClick ? WindowMessage::RButtonDblClk : WindowMessage::RButtonDown;
  } else {
    return false;
  }
  out.x = e.x;
  out.y = e.y;
  WindowToPicture(out.x, out.y);
  return true;
}

bool Translate(const SDL_Event& e, WindowEvent& out) {
  out = WindowEvent();
  switch (e.type) {
    case SDL_QUIT:  // a terminating signal; the close box arrives as a window event
      out.message = WindowMessage::Close;
      return true;
    case SDL_WINDOWEVENT:
      return TranslateWindowEvent(e.window, out);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return TranslateKeyEvent(e.key, out);
    case SDL_MOUSEMOTION:
      if (!IsOurWindow(e.motion.windowID) || e.motion.which == SDL_TOUCH_MOUSEID) return false;
      out.message = WindowMessage::MouseMove;
      out.x = e.motion.x;
      out.y = e.motion.y;
      WindowToPicture(out.x, out.y);
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return TranslateButtonEvent(e.button, out);
    case SDL_AUDIODEVICEADDED:  // for the audio device, not the window
      OnAudioDeviceAdded(e.adevice.iscapture != 0);
      return false;
    case SDL_AUDIODEVICEREMOVED:
      OnAudioDeviceRemoved(e.adevice.which, e.adevice.iscapture != 0);
      return false;
    default:
      return false;
  }
}

}  // namespace

bool StartVideo(std::string& error) {
  if (sdlState.videoStarted) return true;
  const std::string drivers = WantedVideoDrivers();
  if (drivers.empty()) {
    error = "no video driver: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  // The window system encodes the window's title for its older title
  // property by the character-type locale, so that one comes from the
  // environment; numbers are still read and written in the C locale.
  std::setlocale(LC_CTYPE, "");
  // Closing the window is the library's decision, reached through the close
  // event, not a quit event of its own.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // The window's own surface, when presentation uses it, is the window
  // system's shared memory, not a texture of a renderer SDL would make.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return false;
  }
  if (!IsListedDriver(drivers, SDL_GetCurrentVideoDriver())) {
    error = std::string("SDL chose the video driver ") + SDL_GetCurrentVideoDriver() + " instead of " + drivers;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  sdlState.videoStarted = true;
  ApplyScreenSaver();
  return true;
}

void StopVideo() {
  if (!sdlState.videoStarted) return;
  CloseWindow();
  SDL_EnableScreenSaver();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  sdlState.videoStarted = false;
}

bool OpenWindow(const WindowSettings& settings, const DisplaySettings& display, bool fullscreen,
                std::string& error) {
  if (sdlState.window != nullptr) return true;
  if (!StartVideo(error)) return false;
  sdlState.pictureW = settings.clientWidth > 0 ? settings.clientWidth : 1;
  sdlState.pictureH = settings.clientHeight > 0 ? settings.clientHeight : 1;
  sdlState.scaling = display.scaling;
  Uint32 flags = settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (settings.topmost) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // The window can be resized and maximised; the picture is scaled into it
  // as in full screen, and it never gets smaller than the picture at the
  // display's density.
  flags |= SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
  const int factor = WindowFactor(0, display.windowScale);
  sdlState.window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     sdlState.pictureW * factor, sdlState.pictureH * factor, flags);
  if (sdlState.window == nullptr) {
    error = SDL_GetError();
    return false;
  }
  const int smallest = std::min(factor, Density(0));
  SDL_SetWindowMinimumSize(sdlState.window, sdlState.pictureW * smallest, sdlState.pictureH * smallest);
  SetIcon(sdlState.window, settings.icon);
  // Nothing reads composed text, so no input method is started.
  SDL_StopTextInput();
  sdlState.focused = (SDL_GetWindowFlags(sdlState.window) & SDL_WINDOW_INPUT_FOCUS) != 0;
  ApplyScreenSaver();
  return true;
}

void CloseWindow() {
  if (sdlState.window == nullptr) return;
  ClosePresentation();
  Confine(false, 0, 0, 0, 0);
  SDL_ShowCursor(SDL_ENABLE);
  SDL_DestroyWindow(sdlState.window);
  sdlState.window = nullptr;
  sdlState.focused = false;
  ApplyScreenSaver();
}

SDL_Window* Window() { return sdlState.window; }

int PictureWidth() { return sdlState.pictureW; }
int PictureHeight() { return sdlState.pictureH; }
ScalingMode PictureScaling() { return sdlState.scaling; }

ScalePlan PlanPicture(int outputW, int outputH) {
  return PlanScaling(sdlState.pictureW, sdlState.pictureH, outputW, outputH, sdlState.scaling);
}

bool TakeEvent(WindowEvent& event) {
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    if (Translate(e, event)) return true;
  }
  return false;
}

void WaitForEvent() { SDL_WaitEventTimeout(nullptr, 100); }

bool IsKeyDown(uint32_t vk) { return IsVirtualKeyDown(vk); }

void GetWindowOrigin(int& x, int& y) {
  x = 0;
  y = 0;
  if (sdlState.window != nullptr) SDL_GetWindowPosition(sdlState.window, &x, &y);
}

void GetDesktopCursor(int& x, int& y) {
  x = 0;
  y = 0;
  if (sdlState.window == nullptr) {
    SDL_GetGlobalMouseState(&x, &y);
    return;
  }
  // Reported as the picture's pixel under the cursor, counted from the
  // client origin, so a scaled picture answers as an unscaled one would.
  // Over the window its own mouse position is used: the desktop position
  // can lag behind there (in full screen it may not follow at all).
  int originX = 0, originY = 0;
  SDL_GetWindowPosition(sdlState.window, &originX, &originY);
  if (SDL_GetMouseFocus() == sdlState.window) {
    SDL_GetMouseState(&x, &y);
  } else {
    SDL_GetGlobalMouseState(&x, &y);
    x -= originX;
    y -= originY;
  }
  WindowToPicture(x, y);
  x += originX;
  y += originY;
}

void ShowCursor(bool show) { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

bool WarpCursor(int x, int y) { return SDL_WarpMouseGlobal(x, y) == 0; }

void Confine(bool confine, int left, int top, int right, int bottom) {
  if (sdlState.window == nullptr) return;
  if (!confine) {
    SDL_SetWindowMouseRect(sdlState.window, nullptr);
    SDL_SetWindowGrab(sdlState.window, SDL_FALSE);
    return;
  }
  // The rectangle comes in the picture's pixels counted from the client
  // origin; SDL wants window coordinates relative to the client area. Where
  // a mouse rectangle is not supported, the whole window confines the
  // cursor instead.
  int originX = 0, originY = 0, w = 0, h = 0;
  SDL_GetWindowPosition(sdlState.window, &originX, &originY);
  SDL_GetWindowSize(sdlState.window, &w, &h);
  const ScalePlan plan = PlanPicture(w, h);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  SourceToOutput(plan, sdlState.pictureW, sdlState.pictureH, left - originX, top - originY, x0, y0);
  SourceToOutput(plan, sdlState.pictureW, sdlState.pictureH, right - originX, bottom - originY, x1, y1);
  const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
  if (rect.w <= 0 || rect.h <= 0 || SDL_SetWindowMouseRect(sdlState.window, &rect) != 0) {
    SDL_SetWindowGrab(sdlState.window, SDL_TRUE);
  }
}

void AllowScreenSaver(bool allow) {
  sdlState.suppressScreenSaver = !allow;
  ApplyScreenSaver();
}

void RaiseWindow() {
  if (sdlState.window == nullptr) return;
  if ((SDL_GetWindowFlags(sdlState.window) & SDL_WINDOW_MINIMIZED) != 0) SDL_RestoreWindow(sdlState.window);
  SDL_RaiseWindow(sdlState.window);
}

bool SetFullscreen(bool fullscreen) {
  if (sdlState.window == nullptr) return false;
  return SDL_SetWindowFullscreen(sdlState.window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

}  // namespace platform::sdl
