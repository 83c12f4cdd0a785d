// Presentation through an SDL renderer and a streaming texture in the
// current 16-bit layout, and the headless form, which keeps the frame.
// The headless form keeps a copy of every frame, for tests; the window copies
// a frame only when a screenshot of it was asked for.
// In a larger window or full screen the picture is scaled as the window's
// scaling mode says, centred on black: a whole multiple with nearest
// neighbour, and for the sharp mode a smooth reduction from the next whole
// multiple above, drawn through an intermediate target texture.
#include "platform/present.h"

#include <SDL.h>

#include <atomic>

#include "platform/pixels.h"
#include "platform/scaling.h"
#include "platform/screenshot.h"
#include "platform/window.h"
#include "platform/window_sdl.h"

namespace platform {
namespace {

struct PresentState {
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int textureWidth = 0;
  int textureHeight = 0;
  Uint32 textureFormat = 0;
  SDL_Texture* multiple = nullptr;  // the picture at a whole multiple, for the sharp mode
  int multipleWidth = 0;
  int multipleHeight = 0;
  bool multipleFailed = false;  // no target textures here: whole multiples only
  bool vsync = false;
  bool watching = false;
  bool simulatedLoss = false;
  Surface lastFrame;
  bool haveLastFrame = false;
  int presentCount = 0;
  bool screenshotRequested = false;
};

PresentState state;
// Set by the event watch, which SDL may call from whichever thread queues
// the event.
std::atomic<bool> targetsReset{false};
std::atomic<bool> deviceReset{false};

int WatchRenderResets(void*, SDL_Event* event) {
  if (event->type == SDL_RENDER_TARGETS_RESET) targetsReset = true;
  if (event->type == SDL_RENDER_DEVICE_RESET) deviceReset = true;
  return 1;
}

Uint32 TextureFormat() {
  return GetPixelLayout() == PixelLayout::Rgb555 ? SDL_PIXELFORMAT_RGB555 : SDL_PIXELFORMAT_RGB565;
}

void DestroyMultiple() {
  if (state.multiple != nullptr) SDL_DestroyTexture(state.multiple);
  state.multiple = nullptr;
  state.multipleWidth = state.multipleHeight = 0;
}

void DestroyTexture() {
  DestroyMultiple();
  if (state.texture != nullptr) SDL_DestroyTexture(state.texture);
  state.texture = nullptr;
  state.textureWidth = state.textureHeight = 0;
}

// The intermediate picture of the sharp mode, made when its size changes.
SDL_Texture* Multiple(int width, int height) {
  if (state.multipleFailed) return nullptr;
  if (state.multiple != nullptr && state.multipleWidth == width && state.multipleHeight == height) {
    return state.multiple;
  }
  DestroyMultiple();
  if (SDL_RenderTargetSupported(state.renderer)) {
    state.multiple =
        SDL_CreateTexture(state.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  }
  if (state.multiple == nullptr) {
    state.multipleFailed = true;
    return nullptr;
  }
  SDL_SetTextureScaleMode(state.multiple, SDL_ScaleModeLinear);
  state.multipleWidth = width;
  state.multipleHeight = height;
  return state.multiple;
}

// Draws the frame's texture into the output as the plan says. A whole
// multiple goes straight with nearest neighbour; any other size goes
// through the intermediate picture, or, where that cannot be made, as the
// largest whole multiple that fits.
void DrawScaled(int width, int height) {
  int outputW = 0, outputH = 0;
  if (SDL_GetRendererOutputSize(state.renderer, &outputW, &outputH) != 0) outputW = outputH = 0;
  ScalePlan plan = PlanScaling(width, height, outputW, outputH, sdl::PictureScaling());
  SDL_Texture* source = state.texture;
  const bool whole = plan.picture.w == width * plan.wholeMultiple && plan.picture.h == height * plan.wholeMultiple;
  if (!whole) {
    SDL_Texture* multiple = Multiple(width * plan.wholeMultiple, height * plan.wholeMultiple);
    if (multiple != nullptr && SDL_SetRenderTarget(state.renderer, multiple) == 0) {
      SDL_RenderCopy(state.renderer, state.texture, nullptr, nullptr);
      SDL_SetRenderTarget(state.renderer, nullptr);
      source = multiple;
    } else {
      plan = PlanScaling(width, height, outputW, outputH, ScalingMode::Integer);
    }
  }
  // The borders are cleared only when there are any.
  if (plan.picture.x > 0 || plan.picture.y > 0 || plan.picture.w < outputW || plan.picture.h < outputH) {
    SDL_SetRenderDrawColor(state.renderer, 0, 0, 0, 255);
    SDL_RenderClear(state.renderer);
  }
  const SDL_Rect dest{plan.picture.x, plan.picture.y, plan.picture.w, plan.picture.h};
  SDL_RenderCopy(state.renderer, source, nullptr, &dest);
}

bool MakeTexture(int width, int height) {
  DestroyTexture();
  const Uint32 format = TextureFormat();
  state.texture = SDL_CreateTexture(state.renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (state.texture == nullptr) return false;
  SDL_SetTextureScaleMode(state.texture, SDL_ScaleModeNearest);
  state.textureWidth = width;
  state.textureHeight = height;
  state.textureFormat = format;
  return true;
}

bool MakeRenderer() {
  SDL_Window* window = sdl::Window();
  if (window == nullptr) return false;
  // No vsync flag: the renderer waits for the vertical blank only when a
  // present asks for it.
  state.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (state.renderer == nullptr) state.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  state.vsync = false;
  state.multipleFailed = false;
  return state.renderer != nullptr;
}

void DestroyRenderer() {
  DestroyTexture();
  if (state.renderer != nullptr) SDL_DestroyRenderer(state.renderer);
  state.renderer = nullptr;
}

// A back buffer whose pixel store does not hold its own rows is refused
// instead of being read past its end.
bool IsWellFormed(const Surface& surface) {
  if (surface.width <= 0 || surface.height <= 0 || surface.pitch < surface.width * 2 || surface.pitch % 2 != 0) {
    return false;
  }
  const size_t rowPixels = static_cast<size_t>(surface.pitch / 2);
  const size_t needed = rowPixels * static_cast<size_t>(surface.height - 1) + static_cast<size_t>(surface.width);
  return surface.pixels.size() >= needed;
}

void KeepFrame(const Surface& frame) {
  state.lastFrame.width = frame.width;
  state.lastFrame.height = frame.height;
  state.lastFrame.pitch = frame.pitch;
  state.lastFrame.pixels = frame.pixels;
  state.haveLastFrame = true;
}

// What follows every frame shown: the count, and the screenshot if one is
// waiting for this frame.
void FrameShown(const Surface& frame) {
  ++state.presentCount;
  if (state.screenshotRequested) {
    state.screenshotRequested = false;
    SaveScreenshot(frame, PicturesFolder());
  }
}

// After a reset the renderer's textures are gone: make what is needed anew.
// The frame that meets the loss is not shown.
void RecoverFromReset() {
  const bool device = deviceReset.exchange(false);
  targetsReset = false;
  const int width = state.textureWidth;
  const int height = state.textureHeight;
  if (device) {
    DestroyRenderer();
    if (!MakeRenderer()) return;
  }
  if (width > 0 && height > 0) MakeTexture(width, height);
}

}  // namespace

bool OpenPresentation(int width, int height) {
  if (width <= 0 || height <= 0) return false;
  if (IsHeadless()) return true;
  ClosePresentation();
  if (!MakeRenderer()) return false;
  if (!MakeTexture(width, height)) {
    DestroyRenderer();
    return false;
  }
  targetsReset = false;
  deviceReset = false;
  SDL_AddEventWatch(WatchRenderResets, nullptr);
  state.watching = true;
  return true;
}

void ClosePresentation() {
  if (state.watching) SDL_DelEventWatch(WatchRenderResets, nullptr);
  state.watching = false;
  state.screenshotRequested = false;
  DestroyRenderer();
}

PresentResult Present(const Surface& backBuffer, bool waitForVerticalBlank) {
  const bool headless = IsHeadless();
  if (!headless && state.renderer == nullptr) return PresentResult::NoWindow;
  if (backBuffer.lost) return PresentResult::Lost;
  if (!IsWellFormed(backBuffer)) return PresentResult::Refused;
  if (state.simulatedLoss || (!headless && (targetsReset || deviceReset))) {
    state.simulatedLoss = false;
    if (!headless) RecoverFromReset();
    return PresentResult::Lost;
  }
  if (headless) {
    KeepFrame(backBuffer);
    FrameShown(backBuffer);
    return PresentResult::Ok;
  }

  if (state.texture == nullptr || state.textureWidth != backBuffer.width ||
      state.textureHeight != backBuffer.height || state.textureFormat != TextureFormat()) {
    if (!MakeTexture(backBuffer.width, backBuffer.height)) return PresentResult::Lost;
  }
  if (waitForVerticalBlank != state.vsync) {
    SDL_RenderSetVSync(state.renderer, waitForVerticalBlank ? 1 : 0);
    state.vsync = waitForVerticalBlank;
  }
  if (SDL_UpdateTexture(state.texture, nullptr, backBuffer.pixels.data(), backBuffer.pitch) != 0) {
    DestroyTexture();
    return PresentResult::Lost;
  }
  DrawScaled(backBuffer.width, backBuffer.height);
  SDL_RenderPresent(state.renderer);
  FrameShown(backBuffer);
  return PresentResult::Ok;
}

void RequestScreenshot() { state.screenshotRequested = true; }

void SimulatePresentationLoss() { state.simulatedLoss = true; }

const Surface* LastPresentedFrame() { return state.haveLastFrame ? &state.lastFrame : nullptr; }

int PresentCountForTesting() { return state.presentCount; }

}  // namespace platform
