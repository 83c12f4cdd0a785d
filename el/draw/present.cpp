// The end of every frame: the running wipe and the scroll screen are laid
// over the back buffer, which then goes to the window.
#include "el/draw/draw_layer.h"
#include "platform/present.h"

namespace elDraw {

namespace {

int32_t VSync = 1;

}  // namespace

void SetVSync(int flag) { VSync = flag; }

void Present() {
  platform::Surface* back = BackBuffer();
  if (!back) return;
  if (WipeCounter() != 0) {
    DrawWipeFrame();
    AdvanceWipe();
  }
  if (ScrollScreenShown()) DrawScrollScreen();
  // The window copy waits for the vertical blank itself when asked to.
  if (platform::Present(*back, VSync != 0) == platform::PresentResult::Lost) RestoreAll();
}

}  // namespace elDraw
