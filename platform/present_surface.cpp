// The window-surface path: the frame converted and scaled by PictureScaler
// straight into the window's own surface, which the window system shows.
// No renderer and no texture: nothing here can be lost but the surface,
// which the window system makes anew after a resize. The window system
// gives no vertical-blank wait here: a present that asks for one waits
// instead until a refresh period of the display has passed since the last.
#include <SDL.h>


#include "platform/clock.h"
#include "platform/picture_scaler.h"
#include "platform/pixels.h"
#include "platform/present_paths.h"
#include "platform/window_sdl.h"

namespace platform::present {
namespace {

struct SurfaceState {
  bool open = false;
  PictureScaler scaler;
  uint32_t lastShown = 0;  // the millisecond clock at the last frame shown
};

SurfaceState state;

// The window's surface when its pixels are 32-bit with three 8-bit
// channels, and their places; nullptr otherwise.
SDL_Surface* UsableSurface(OutputLayout& layout) {
  SDL_Window* window = sdl::Window();
  if (window == nullptr) return nullptr;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr || surface->format == nullptr) return nullptr;
  const SDL_PixelFormat& format = *surface->format;
  if (format.BytesPerPixel != 4 || format.Rloss != 0 || format.Gloss != 0 || format.Bloss != 0) return nullptr;
  if (surface->pitch < surface->w * 4) return nullptr;
  layout.redShift = format.Rshift;
  layout.greenShift = format.Gshift;
  layout.blueShift = format.Bshift;
  layout.opaque = format.Amask;
  return surface;
}

bool MaskToRgb(std::vector<uint32_t>& pixels) {
  for (uint32_t& p : pixels) p &= 0xFFFFFFu;
  return true;
}

// At most one frame a refresh period of the window's display (60 a second
// when the display does not say), to the millisecond.
void WaitForRefresh() {
  SDL_DisplayMode mode{};
  const int index = SDL_GetWindowDisplayIndex(sdl::Window());
  const int rate = index >= 0 && SDL_GetCurrentDisplayMode(index, &mode) == 0 && mode.refresh_rate > 0
                       ? mode.refresh_rate
                       : 60;
  const uint32_t period = static_cast<uint32_t>(1000 / rate);
  const uint32_t elapsed = Now() - state.lastShown;
  if (elapsed < period) Sleep(period - elapsed);
}

}  // namespace

bool OpenSurfacePath() {
  OutputLayout layout;
  state.open = UsableSurface(layout) != nullptr;
  return state.open;
}

void CloseSurfacePath() { state.open = false; }

bool SurfacePathOpen() { return state.open; }

PresentResult PresentBySurface(const Surface& frame, bool waitForVerticalBlank) {
  OutputLayout layout;
  SDL_Surface* surface = UsableSurface(layout);
  if (surface == nullptr) return PresentResult::NoWindow;
  const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
  if (SDL_MUSTLOCK(surface) && !locked) return PresentResult::NoWindow;
  OutputPicture target;
  target.pixels = static_cast<uint32_t*>(surface->pixels);
  target.width = surface->w;
  target.height = surface->h;
  target.pitch = surface->pitch;
  state.scaler.Draw(frame, GetPixelLayout(), sdl::PictureScaling(), layout, target);
  if (locked) SDL_UnlockSurface(surface);
  if (waitForVerticalBlank) WaitForRefresh();
  state.lastShown = Now();
  return SDL_UpdateWindowSurface(sdl::Window()) == 0 ? PresentResult::Ok : PresentResult::NoWindow;
}

bool ReadSurfacePathPixels(std::vector<uint32_t>& rgb, int& width, int& height) {
  SDL_Window* window = sdl::Window();
  SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
  if (!state.open || surface == nullptr) return false;
  width = surface->w;
  height = surface->h;
  rgb.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  return SDL_ConvertPixels(width, height, surface->format->format, surface->pixels, surface->pitch,
                           SDL_PIXELFORMAT_RGB888, rgb.data(), width * 4) == 0 &&
         MaskToRgb(rgb);
}

}  // namespace platform::present
