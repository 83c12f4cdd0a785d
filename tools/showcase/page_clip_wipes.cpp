// Clip wipes: the nine modes in turn, each opening over a scene and then
// closing again, with the mode and the wipe's state on screen.
#include <cstdio>

#include "el/draw/el_draw.h"
#include "showcase.h"

namespace {

int mode = 1;
bool closing = false;

void Start() {
  elDraw::StartClipWipe(closing ? 1 : 0, mode, 900.0f, 60);
}

void Enter() {
  mode = 1;
  closing = false;
  Start();
}

void Draw(int) {
  // The step of the wipe that runs, and the next start when it ends.
  if (elDraw::ClipWipeStep() == 0) {
    if (closing) mode = mode % 9 + 1;
    closing = !closing;
    Start();
  }
  DrawTileBackdrop();
  const ShowcasePictures& p = Pictures();
  elDraw::Draw(250, 150, p.dragonHead, 0, 0, 180, 250);
  elDraw::Draw(450, 250, p.princess, 0, 0, 96, 96);
  const elClipRect clip = ClipRect;
  elDraw::SetClip(0, 0, 800, 600);
  char text[96];
  std::snprintf(text, sizeof text, "StartClipWipe mode %d %s: clip %d,%d - %d,%d", mode,
                closing ? "closing" : "opening", clip.left, clip.top, clip.right, clip.bottom);
  Caption(20, 20, text);
  ClipRect = clip;
}

void Leave() {
  elDraw::AbandonClipWipe();
  if (elDraw::ClipWipeState() == -1) {
    elDraw::StartClipWipe(0, 1, 1e9f, 0);
    elDraw::ClipWipeStep();
  }
}

}  // namespace

extern const ShowcasePage ClipWipesPage = {"clip_wipes", Enter, Draw, Leave, 20};
