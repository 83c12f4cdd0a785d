// Line effects over a scrolling tiled backdrop: waves, a wave band, row
// repeats, scanlines, jitter, the rolling drum and stretched copies.
#include "el/draw/el_draw.h"
#include "showcase.h"

namespace {

void Draw(int frame) {
  const ShowcasePictures& p = Pictures();
  elDraw::DrawTiled(-40.0f, 25.0f, p.tiles, 0, 0, 64, 64);
  const int o = p.princess;  // row copies use the picture's own colour key
  // The cell doesn't follow the frame, so the princess holds one pose and the effects are easier
  // to tell apart.
  const CellRect c = PrincessCell(0, 0);
  elDraw::DrawWave(20, 30, 12, 2, 240.0f, o, c.left, c.top, c.right, c.bottom, 0);
  Caption(20, 130, "DrawWave");
  elDraw::DrawWaveScroll(150, 30, 8, 3, 180.0f, 60.0f, o, c.left, c.top, c.right, c.bottom);
  Caption(150, 130, "DrawWaveScroll");
  // The argument steps through 2 to 6, one step every 10 frames.
  elDraw::DrawRowRepeat(280, 30, 2 + frame / 10 % 5, o, c.left, c.top, c.right, c.bottom);
  Caption(280, 130, "DrawRowRepeat");
  elDraw::DrawScanlines(410, 30, 2, o, c.left, c.top, c.right, c.bottom);
  elDraw::DrawScanlines(500, 30, -4, o, c.left, c.top, c.right, c.bottom);
  Caption(410, 130, "DrawScanlines 2 / -4");
  elDraw::DrawJitter(620, 30, 1 + frame / 15 % 4, o, c.left, c.top, c.right, c.bottom);
  Caption(620, 130, "DrawJitter");
  elDraw::DrawRoll(20, 170, 1, 40.0f, p.dragonEffect, 0, 0, 180, 250);
  Caption(20, 430, "DrawRoll (the dragon)");
  // The remainder is taken before the doubling, so the width grows from 96 to 96 + 59 * 2 = 214,
  // then jumps back at frame 60.
  const int w = 96 + frame % 60 * 2;
  elDraw::DrawStretch(230, 170, o, c.left, c.top, c.right, c.bottom, w, 192);
  // This copy narrows as the other widens, from 200 down to 141.
  elDraw::DrawStretchNoKey(560, 170, o, c.left, c.top, c.right, c.bottom, 200 - frame % 60, 96);
  Caption(230, 370, "DrawStretch / DrawStretchNoKey");
  elDraw::DrawWaveBand(450, 560, 10, 3, 200.0f, 30.0f, p.tiles, 0, 64, 128, 128);
  // Drawn after the band, because it starts on the band's top row and would otherwise be painted
  // over.
  Caption(20, 450, "DrawWaveBand (rows 450..559)");
}

}  // namespace

extern const ShowcasePage LineEffectsPage = {"line_effects", nullptr, Draw, nullptr, 75};
