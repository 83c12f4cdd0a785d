/*
 * Poses an enemy model and draws it as one 48 x 48 cell, then lays such cells out as the sheet the
 * fighters share. EnemyCell builds the figure for the pose, renders it through a view holding the
 * heading, the scale and the lean of the act, and adds the outline and any hurt marks.
 * WriteFighterSheet calls it for seven poses in four facings, then for eight hurt cells.
 */
#include "sprite_enemies.h"

#include "palette.h"
#include "sprite_marks.h"

namespace art {

namespace {
constexpr double kAnchorX = 24, kAnchorY = 43;
}

Sprite EnemyCell(const EnemyModel& model, const EnemyPose& pose, Heading h) {
  View v;
  v.yaw = YawFacing(h.dx, h.dy);
  v.anchorX = kAnchorX;
  v.anchorY = kAnchorY;
  v.scale = model.scale;
  // A positive turn leans the figure back and a negative one forward, so the strike runs 0.12,
  // -0.18, -0.26: back, then ever further over the blow.
  if (pose.act == EnemyAct::WindUp) v.tilt = Mat3::RotX(0.12);
  if (pose.act == EnemyAct::Blow) v.tilt = Mat3::RotX(-0.18);
  if (pose.act == EnemyAct::Follow) v.tilt = Mat3::RotX(-0.26);
  if (pose.act == EnemyAct::Hurt) {
    // Jolted: leaning back, rocked from side to side between frames.
    v.tilt = Mat3::RotX(0.28) * Mat3::RotY(pose.frame % 2 ? 0.16 : -0.16);
  }
  Sprite s = RenderFigure(model.build(pose), kEnemyCell, kEnemyCell, v);
  // The outline goes on before the sparks and the star, so those marks get no ink line of their
  // own.
  s.Outline(pal::kInk);
  if (pose.act == EnemyAct::Hurt) {
    ScreenPoint c = Project(v, {0, 0, model.headZ * 0.7});
    DrawSparks(s, c.x, c.y, 21, 5, model.seed * 31 + pose.frame * 7 + (h.dx + 2) * 3 + h.dy);
    ScreenPoint top = Project(v, {0, 0, model.headZ + 9});
    DrawStar(s, top.x + (pose.frame % 2 ? 6 : -6), top.y, 3.2, pose.frame * 0.5);
  }
  return s;
}

bool WriteFighterSheet(const EnemyModel& model, const std::string& path) {
  Sheet sheet(8, 5, kEnemyCell, kEnemyCell, pal::kKeyMagenta);
  const EnemyPose columns[7] = {{EnemyAct::Idle, 0},   {EnemyAct::Idle, 1}, {EnemyAct::Walk, 0},
                                {EnemyAct::Walk, 1},   {EnemyAct::WindUp, 0}, {EnemyAct::Blow, 0},
                                {EnemyAct::Follow, 0}};
  // Column 7 gets no cell in these four rows; only the hurt row fills it.
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 7; ++col) sheet.Put(col, row, EnemyCell(model, columns[col], kEnemyRows[row]));
  // Hurt row: the dying blink picks the column by facing (down 0, up 1,
  // right 2, left 3); a shock alternates 0 and 2, or 1 and 3.
  const Heading hurt[8] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {0, 1}, {-1, 0}, {1, 0}, {0, -1}};
  for (int col = 0; col < 8; ++col) sheet.Put(col, 4, EnemyCell(model, {EnemyAct::Hurt, col}, hurt[col]));
  return sheet.Write(path);
}

}  // namespace art
