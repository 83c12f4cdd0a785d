#pragma once
// Internal to the platform layer: the two ways a frame reaches the main
// window, behind the choice present.cpp makes between them.
//  - the texture path: an SDL renderer, a streaming texture in the 16-bit
//    layout, scaled by the renderer (the graphics card's work);
//  - the window-surface path: the window's own 32-bit surface, filled by
//    PictureScaler in one pass and handed to the window system, for
//    renderers that would draw in software anyway.
#include <cstdint>
#include <vector>

#include "platform/present.h"
#include "platform/surface.h"

namespace platform::present {

// Opens the renderer and a texture of this size; false when neither an
// accelerated nor a software renderer can be made.
bool OpenTexturePath(int width, int height);
void CloseTexturePath();
bool TexturePathOpen();
// Whether the renderer draws in software: SDL's own software renderer, or
// OpenGL on a software rasteriser.
bool TexturePathIsSoftware();
// Ok, or Lost when the renderer lost its textures or a test simulates that
// (they are made anew for the next frame), or the texture could not be
// filled.
PresentResult PresentByTexture(const Surface& frame, bool waitForVerticalBlank, bool simulatedLoss);
// The window's pixels as 0xRRGGBB after the last present (software
// renderers only, for tests).
bool ReadTexturePathPixels(std::vector<uint32_t>& rgb, int& width, int& height);

// Takes the window's own surface; false when its pixels are not 32-bit
// with 8-bit channels (the texture path is then used).
bool OpenSurfacePath();
void CloseSurfacePath();
bool SurfacePathOpen();
// Ok, or NoWindow when the window system gave no surface this frame (or
// would not show it): the frame is dropped, nothing needs restoring.
// Asked to wait for the vertical blank, it shows at most one frame a
// refresh period of the display.
PresentResult PresentBySurface(const Surface& frame, bool waitForVerticalBlank);
bool ReadSurfacePathPixels(std::vector<uint32_t>& rgb, int& width, int& height);

}  // namespace platform::present
