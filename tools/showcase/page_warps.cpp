// Copies that move pixels: the ripple, the edge extension, the
// displacement map, glow rays and the tunnel.
#include <cmath>

#include "el/draw/el_draw.h"
#include "showcase.h"

namespace {

int texture = 0;

void Enter() {
  // A 128 x 128 texture of map tiles for the tunnel.
  if (texture == 0) texture = elDraw::CreateObject(128, 128, 2);
  for (int y = 0; y < 128; y += 16) {
    for (int x = 0; x < 128; x += 64) {
      const int column = (x / 64 + y / 16) % 10;
      elDraw::DrawToObjectNoKey(texture, x, y, Pictures().tiles, column * 64, 0, column * 64 + 64, 16);
    }
  }
  elDraw::MakeTunnel(128, 128, 300, 240, -1, -1, -1, 0, 0, 0);
}

void Draw(int frame) {
  DrawTileBackdrop();
  const ShowcasePictures& p = Pictures();
  const int o = p.princessEffect;
  const CellRect c = PrincessCell(0, 0);
  const float t = static_cast<float>(frame);
  elDraw::DrawRipple(20, 30, 12 + static_cast<int>(8 * std::sin(t * 0.1f)), 6.0f + 3.0f * std::sin(t * 0.05f), 1,
                     1.5f, 0.2f, o, c.left, c.top, c.right, c.bottom);
  Caption(20, 190, "DrawRipple");
  elDraw::FillRect(340, 310, 800, 400, 0);
  elDraw::DrawExtend(560, 310, 0, 45 + frame % 20, o, c.left, c.top + 5, c.left + 96, c.top + 95);
  // Mode 1 fills the screen to its left; the clip keeps that to the panel.
  elDraw::SetClip(340, 0, 800, 600);
  elDraw::DrawExtend(420, 310, 1, 40, o, c.left, c.top + 5, c.left + 96, c.top + 95);
  elDraw::SetClip(0, 0, 800, 600);
  Caption(360, 410, "DrawExtend modes 1 and 0");
  // The displacement map: the shock field picture pulls rows up beneath it.
  elDraw::DrawDisplace(200, 20, 0.5f + 0.5f * std::sin(t * 0.08f), p.shockField, 0, 0, 250, 250);
  Caption(200, 275, "DrawDisplace (shock field as map)");
  elDraw::DrawGlow(480, 30, 1, 1, 0, 0x40 | 0x20 | 0x80, 1, o, c.left, c.top, c.right, c.bottom);
  elDraw::DrawGlow(620, 60, 0, 2, 2, 0x08 | 0x10, 1, o, c.left, c.top, c.right, c.bottom);
  Caption(480, 190, "DrawGlow up / sideways");
  elDraw::DrawTunnel(20, 330, frame * 2, frame * 3, texture);
  Caption(20, 575 - 10, "MakeTunnel + DrawTunnel");
}

}  // namespace

extern const ShowcasePage WarpsPage = {"warps", Enter, Draw, nullptr, 45};
