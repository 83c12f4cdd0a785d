// Presentation: the choice of the way frames reach the window, and the
// headless form, which keeps the frame. The headless form keeps a copy of
// every frame, for tests; the window copies a frame only when a screenshot
// of it was asked for.
//
// With a graphics card the renderer's texture path is the cheap one. Where
// the renderer would draw in software (SDL's own software renderer, or
// OpenGL on a software rasteriser) the frame goes instead into the window's
// own surface through one converting and scaling pass of ours, which costs
// a fraction of a software renderer's texture upload and filtering.
// POKO_PRESENTATION=texture or =surface takes one path whatever the
// renderer is, for measurements side by side.
#include "platform/present.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/present_paths.h"
#include "platform/screenshot.h"
#include "platform/window.h"

namespace platform {
namespace {

struct PresentState {
  bool simulatedLoss = false;
  Surface lastFrame;
  bool haveLastFrame = false;
  int presentCount = 0;
  bool screenshotRequested = false;
};

PresentState state;

enum class PathWanted { Either, Texture, Surface };

PathWanted WantedPath() {
  const char* value = std::getenv("POKO_PRESENTATION");
  if (value == nullptr) return PathWanted::Either;
  if (std::strcmp(value, "texture") == 0) return PathWanted::Texture;
  if (std::strcmp(value, "surface") == 0) return PathWanted::Surface;
  return PathWanted::Either;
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

}  // namespace

bool OpenPresentation(int width, int height) {
  if (width <= 0 || height <= 0) return false;
  if (IsHeadless()) return true;
  ClosePresentation();
  const PathWanted wanted = WantedPath();
  if (wanted == PathWanted::Surface && present::OpenSurfacePath()) return true;
  if (!present::OpenTexturePath(width, height)) return wanted != PathWanted::Texture && present::OpenSurfacePath();
  if (wanted == PathWanted::Either && present::TexturePathIsSoftware()) {
    // The window's surface cannot be taken while a renderer holds the
    // window; the renderer is kept if the surface is of no use.
    present::CloseTexturePath();
    if (present::OpenSurfacePath()) return true;
    return present::OpenTexturePath(width, height);
  }
  return true;
}

void ClosePresentation() {
  state.screenshotRequested = false;
  present::CloseTexturePath();
  present::CloseSurfacePath();
}

PresentResult Present(const Surface& backBuffer, bool waitForVerticalBlank) {
  const bool headless = IsHeadless();
  const bool surfacePath = !headless && present::SurfacePathOpen();
  if (!headless && !surfacePath && !present::TexturePathOpen()) return PresentResult::NoWindow;
  if (backBuffer.lost) return PresentResult::Lost;
  if (!IsWellFormed(backBuffer)) return PresentResult::Refused;
  const bool simulatedLoss = state.simulatedLoss;
  state.simulatedLoss = false;
  PresentResult result = PresentResult::Ok;
  if (headless) {
    if (simulatedLoss) return PresentResult::Lost;
    KeepFrame(backBuffer);
  } else if (surfacePath) {
    result = simulatedLoss ? PresentResult::Lost : present::PresentBySurface(backBuffer, waitForVerticalBlank);
  } else {
    result = present::PresentByTexture(backBuffer, waitForVerticalBlank, simulatedLoss);
  }
  if (result == PresentResult::Ok) FrameShown(backBuffer);
  return result;
}

PresentationPath CurrentPresentationPath() {
  if (!IsHeadless() && present::SurfacePathOpen()) return PresentationPath::WindowSurface;
  if (!IsHeadless() && present::TexturePathOpen()) return PresentationPath::Texture;
  return PresentationPath::None;
}

bool ReadWindowPixelsForTesting(std::vector<uint32_t>& rgb, int& width, int& height) {
  if (IsHeadless()) return false;
  if (present::SurfacePathOpen()) return present::ReadSurfacePathPixels(rgb, width, height);
  return present::ReadTexturePathPixels(rgb, width, height);
}

void RequestScreenshot() { state.screenshotRequested = true; }

void SimulatePresentationLoss() { state.simulatedLoss = true; }

const Surface* LastPresentedFrame() { return state.haveLastFrame ? &state.lastFrame : nullptr; }

int PresentCountForTesting() { return state.presentCount; }

}  // namespace platform
