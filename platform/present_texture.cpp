// The texture path: an SDL renderer and a streaming texture in the current
// 16-bit layout. In a larger window or full screen the picture is scaled as
// the window's scaling mode says, centred on black: a whole multiple with
// nearest neighbour, and for the sharp mode a smooth reduction from the
// next whole multiple above, drawn through an intermediate target texture.
// The window's texture is the one surface that can really be lost: when
// the renderer reports that its targets or device were reset, the frame
// is not shown and the textures are made anew.
#include <SDL.h>

#include <atomic>
#include <cstring>

#include "platform/pixels.h"
#include "platform/present_paths.h"
#include "platform/scaling.h"
#include "platform/window_sdl.h"

namespace platform::present {
namespace {

struct TextureState {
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
};

TextureState state;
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

// After a reset the renderer's textures are gone: make what is needed anew.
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

// Names of OpenGL renderers that draw on the processor.
bool NamesSoftwareRasteriser(const char* name) {
  if (name == nullptr) return false;
  for (const char* word : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast", "SWR", "lavapipe"}) {
    if (std::strstr(name, word) != nullptr) return true;
  }
  return false;
}

}  // namespace

bool OpenTexturePath(int width, int height) {
  CloseTexturePath();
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

void CloseTexturePath() {
  if (state.watching) SDL_DelEventWatch(WatchRenderResets, nullptr);
  state.watching = false;
  DestroyRenderer();
}

bool TexturePathOpen() { return state.renderer != nullptr; }

bool TexturePathIsSoftware() {
  if (state.renderer == nullptr) return false;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(state.renderer, &info) != 0) return false;
  if ((info.flags & SDL_RENDERER_SOFTWARE) != 0 || SDL_strcmp(info.name, "software") == 0) return true;
  if (SDL_strncmp(info.name, "opengl", 6) != 0) return false;
  // The renderer's context is the current one: its renderer string names
  // the rasteriser.
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  return getString != nullptr && NamesSoftwareRasteriser(reinterpret_cast<const char*>(getString(kGlRenderer)));
}

PresentResult PresentByTexture(const Surface& frame, bool waitForVerticalBlank, bool simulatedLoss) {
  if (simulatedLoss || targetsReset || deviceReset) {
    RecoverFromReset();
    return PresentResult::Lost;
  }
  if (state.texture == nullptr || state.textureWidth != frame.width || state.textureHeight != frame.height ||
      state.textureFormat != TextureFormat()) {
    if (!MakeTexture(frame.width, frame.height)) return PresentResult::Lost;
  }
  if (waitForVerticalBlank != state.vsync) {
    SDL_RenderSetVSync(state.renderer, waitForVerticalBlank ? 1 : 0);
    state.vsync = waitForVerticalBlank;
  }
  if (SDL_UpdateTexture(state.texture, nullptr, frame.pixels.data(), frame.pitch) != 0) {
    DestroyTexture();
    return PresentResult::Lost;
  }
  DrawScaled(frame.width, frame.height);
  SDL_RenderPresent(state.renderer);
  return PresentResult::Ok;
}

bool ReadTexturePathPixels(std::vector<uint32_t>& rgb, int& width, int& height) {
  if (state.renderer == nullptr || SDL_GetRendererOutputSize(state.renderer, &width, &height) != 0) return false;
  rgb.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  if (SDL_RenderReadPixels(state.renderer, nullptr, SDL_PIXELFORMAT_RGB888, rgb.data(), width * 4) != 0) {
    return false;
  }
  for (uint32_t& p : rgb) p &= 0xFFFFFFu;
  return true;
}

}  // namespace platform::present
