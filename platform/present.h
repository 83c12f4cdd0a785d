#pragma once
// Presentation: the 16-bit back buffer reaches the window's client area,
// scaled as the window's scaling mode says and centred on black. With a
// graphics card it goes through a streaming texture; where the renderer
// would draw in software, through the window's own surface, converted and
// scaled in one pass (the same picture). The window's texture is the one
// surface that can really be lost: when the renderer reports that its
// targets or device were reset, Present answers Lost once.
#include <cstdint>
#include <vector>

#include "platform/surface.h"

namespace platform {

// Ok: shown. Lost: the window's texture was reset (or the back buffer is
// lost) and this frame was not shown; the texture is made anew, so the next
// present can succeed. NoWindow: no presentation is open, or the window
// system gave no surface to draw this frame into (nothing is lost). Refused: the back
// buffer's pixels do not hold its width, height and pitch; nothing is read.
enum class PresentResult { Ok, Lost, NoWindow, Refused };

// Opens the main window's presentation (a no-op headless, where presenting
// always works): the renderer and a streaming texture in the current pixel
// layout, or the window's surface when the renderer is a software one or
// POKO_PRESENTATION=surface asks for it (=texture keeps the texture).
// Call ClosePresentation before the window goes; destroying the window
// closes it as well.
bool OpenPresentation(int width, int height);
void ClosePresentation();

// Shows the back buffer in the client area, after a vertical-blank wait only
// when asked. A texture of another size or layout is remade to match.
PresentResult Present(const Surface& backBuffer, bool waitForVerticalBlank);

// How frames reach the window now: None headless or with no presentation
// open.
enum class PresentationPath { None, Texture, WindowSurface };
PresentationPath CurrentPresentationPath();

// Tests: the window's pixels as 0xRRGGBB after the last present, on the
// window surface or on a software renderer; false headless.
bool ReadWindowPixelsForTesting(std::vector<uint32_t>& rgb, int& width, int& height);

// Saves the next frame shown as a screenshot in the pictures folder (see
// SaveScreenshot). Only that frame is copied: the others go to the window
// alone.
void RequestScreenshot();

// Tests: the next Present answers Lost (once). Headless, a copy of the last
// frame shown (nullptr before the first, and always with a window), for
// assertions; and the number of frames shown.
void SimulatePresentationLoss();
const Surface* LastPresentedFrame();
int PresentCountForTesting();

}  // namespace platform
