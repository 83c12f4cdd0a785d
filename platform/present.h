#pragma once
// Presentation: the 16-bit back buffer reaches the window's client area
// through a streaming texture. The window's texture is the one surface that
// can really be lost: when the renderer reports that its targets or device
// were reset, Present answers Lost once.
#include "platform/surface.h"

namespace platform {

enum class PresentResult { Ok, Lost, NoWindow };

// Creates the renderer and texture for the main window (a no-op headless).
bool OpenPresentation(int width, int height);
void ClosePresentation();

PresentResult Present(const Surface& backBuffer, bool waitForVerticalBlank);

// Tests: the next Present answers Lost; and a copy of the last frame
// presented (headless), for screenshots and assertions.
void SimulatePresentationLoss();
const Surface* LastPresentedFrame();
int PresentCountForTesting();

}  // namespace platform
