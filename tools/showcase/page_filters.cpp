// Back-buffer filters: smoke rising from the princess, a blurred and a
// noisy panel, a mosaic circle and the two zooms.
#include <cmath>

#include "el/draw/el_draw.h"
#include "showcase.h"

namespace {

int smoke = 0;  // the smoke's own picture, carried from frame to frame

void Enter() {
  if (smoke == 0) smoke = elDraw::CreateObject(200, 260, 2);
  elDraw::ClearObject(smoke);
}

void Draw(int frame) {
  DrawTileBackdrop();
  const ShowcasePictures& p = Pictures();
  // The smoke: last frame's smoke back on screen, the princess under it,
  // one pass, and the result kept for the next frame.
  elDraw::DrawNoKey(20, 30, smoke, 0, 0, 200, 260);
  elDraw::Draw(72, 180, p.princess, 96 * (frame / 8 % 4), 0, 96 * (frame / 8 % 4) + 96, 96);
  elDraw::SmokeFade(0, 0, 1, 20, 30, 200, 259);
  elDraw::CopyScreenToObject(smoke, 20, 30, 220, 290);
  Caption(20, 300, "SmokeFade");

  elDraw::Draw(250, 30, p.dragonHead, 0, 0, 180, 250);
  for (int i = 0; i < 4 + frame / 10 % 6; ++i) elDraw::BlurArea(250, 30, 180, 125);
  Caption(250, 300, "BlurArea (top half)");

  elDraw::Noise(1, 460, 30, 150, 120);
  elDraw::NoiseRGB(0, 1, 1, 2, 460, 160, 150, 120);
  Caption(460, 300, "Noise / NoiseRGB");

  elDraw::Draw(620, 40, p.princess, 0, 0, 96, 96);
  elDraw::Mosaic(670, 90, 60, 4 + frame / 10 % 5 * 2);
  Caption(620, 170, "Mosaic");

  elDraw::Draw(20, 340, p.members[0], 0, 0, 56, 56);
  elDraw::Zoom2(20, 340, 56, 56, 0);
  elDraw::Draw(200, 340, p.members[1], 0, 0, 56, 56);
  elDraw::Zoom4(200, 340, 56, 56, frame / 30 % 2);
  Caption(20, 575 - 10, "Zoom2 / Zoom4 (sparse every other second)");
}

}  // namespace

extern const ShowcasePage FiltersPage = {"filters", Enter, Draw, nullptr, 60};
