// Rotations: the princess turning plainly, tiled, scaled and scaled and
// tiled, and the dragon as a receding floor.
#include <cmath>

#include "el/draw/el_draw.h"
#include "showcase.h"

namespace {

void Draw(int frame) {
  DrawTileBackdrop();
  const ShowcasePictures& p = Pictures();
  const int o = p.princessEffect;
  const CellRect c = PrincessCell(0, 0);
  const int angle = frame * 3 % 360;
  const float scale = 1.0f + 0.6f * std::sin(static_cast<float>(frame) * 0.05f);
  elDraw::FillRect(0, 0, 800, 300, 0);
  elDraw::DrawRotate(20, 40, 180, 200, angle, o, c.left, c.top, c.right, c.bottom);
  elDraw::DrawRotateTile(210, 40, 370, 200, angle, o, c.left, c.top, c.right, c.bottom);
  elDraw::DrawRotateScale(400, 40, 560, 200, angle, scale, o, c.left, c.top, c.right, c.bottom);
  elDraw::DrawRotateScaleTile(590, 40, 750, 200, 360 - angle, scale * 0.7f, o, c.left, c.top, c.right, c.bottom);
  Caption(20, 210, "DrawRotate");
  Caption(210, 210, "DrawRotateTile");
  Caption(400, 210, "DrawRotateScale");
  Caption(590, 210, "DrawRotateScaleTile");
  // The floor: scales grow row by row toward the viewer, the far rows dim.
  elDraw::DrawFloor(0, 300, 800, 570, frame % 360, 0.2f, 0.004f, 0.2f, 0.004f, 0.9f, 0.9f, 1.0f,
                    p.tiles, 0, 0, 640, 144);
  Caption(20, 280, "DrawFloor (the tile sheet)");
}

}  // namespace

extern const ShowcasePage RotationsPage = {"rotations", nullptr, Draw, nullptr, 40};
