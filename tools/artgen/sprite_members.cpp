/*
 * Renders a party member's sheet cell by cell. MemberCell sends a cell to GroundCell or
 * FlightCell, which turn its column and row into a pose and a view, have the model build the
 * figure, render it and outline it. Marks come after the outline so that it does not surround
 * them, and the model's own decorate runs last.
 */
#include "sprite_members.h"

#include <cmath>

#include "palette.h"
#include "sprite_marks.h"
#include "sprite_sheet.h"

namespace art {

// The body is lifted on the frames where the feet pass each other (stride 0). Walk frames wrap, so
// 4 is 0 again; Reel, Dazed and Fly get all zeros.
Gait GaitOf(const MemberPose& pose) {
  Gait g;
  if (pose.act == MemberAct::Walk) {
    static const double kStride[4] = {1, 0, -1, 0};
    static const double kBob[4] = {0, 1, 0, 1};
    g.stride = kStride[pose.frame & 3];
    g.bob = kBob[pose.frame & 3];
  } else if (pose.act == MemberAct::Stand) {
    g.breath = pose.frame ? 1 : 0;
  }
  return g;
}

namespace {

constexpr double kAnchorX = 28, kAnchorY = 51;
constexpr double kCos30 = 0.8660254;

Sprite GroundCell(const MemberModel& m, int col, Heading h) {
  MemberPose p;
  View v;
  v.yaw = YawFacing(h.dx, h.dy);
  v.anchorX = kAnchorX;
  v.anchorY = kAnchorY;
  if (col <= 1) {
    p = {MemberAct::Stand, col};
  } else if (col <= 5) {
    p = {MemberAct::Walk, col - 2};
  } else if (col <= 7) {
    p = {MemberAct::Reel, col - 6};
    // Rocked back by the blow, a little less on the second step.
    v.tilt = Mat3::RotX(col == 6 ? 0.38 : 0.22);
  } else {
    p = {MemberAct::Dazed, 0};
  }
  Sprite s = RenderFigure(m.build(p), kMemberCell, kMemberCell, v);
  s.Outline(pal::kInk);
  ScreenPoint head = Project(v, Body(0, 0, m.headZ));
  if (p.act == MemberAct::Reel) {
    // Sweat goes on the side away from a sideways facing, or to the right when facing up or down.
    // The star of the first reel frame takes the other side.
    double side = h.dx != 0 ? -h.dx : 1;
    DrawSweat(s, head.x + side * (m.headR + 2), head.y - m.headR * 0.6);
    if (col == 6) DrawStar(s, head.x - side * (m.headR + 1), head.y - m.headR - 1, 3.0);
  } else if (p.act == MemberAct::Dazed) {
    ScreenPoint top = Project(v, Body(0, 0, m.headZ + m.headR + 2));
    DrawDizzyStars(s, top.x, top.y, m.headR + 1.5, 2.5, 0.4 + 0.7 * h.dx);
  }
  if (m.decorate) m.decorate(s, v, p);
  return s;
}

Sprite FlightCell(const MemberModel& m, int facing, int step) {
  const Heading h = kFacings[facing];
  const double hover = 12;
  View v;
  v.yaw = YawFacing(h.dx, h.dy);
  // Lying along the flight, head first, turning about its own length.
  v.tilt = Mat3::RotX(-kPi / 2 * 0.9) * Mat3::RotZ(step ? 0.35 : -0.35);
  Vec3 mid{0, 0, m.flightZ};
  // Cancels where the tilt carries the body's middle and puts it at the hover height, so the roll
  // does not shift the figure.
  v.lift = Vec3{0, 0, hover} - v.tilt * mid;
  v.anchorX = kMemberCell / 2.0;
  // The anchor is lowered by the hover's height on screen, about 10.4 pixels, so the body's middle
  // lands in the centre of the cell.
  v.anchorY = kMemberCell / 2.0 + hover * kCos30;
  Sprite s = RenderFigure(m.build({MemberAct::Fly, step}), kMemberCell, kMemberCell, v);
  s.Outline(pal::kInk);
  double dx = h.dx, dy = h.dy;
  double len = std::sqrt(dx * dx + dy * dy);
  double cx = v.anchorX - dx / len * 12, cy = v.anchorY - hover * kCos30 - dy / len * 12;
  // facing * 2 + step differs for each of the 16 flight cells, so each has its own seed.
  DrawSpeedLines(s, cx, cy, dx, dy, 7, 10, 3, m.seed + facing * 2 + step);
  if (m.sparksInFlight)
    DrawSparks(s, v.anchorX, v.anchorY - hover * kCos30, 18, 4, m.seed * 7 + facing * 2 + step);
  MemberPose p{MemberAct::Fly, step};
  if (m.decorate) m.decorate(s, v, p);
  return s;
}

}  // namespace

Sprite MemberCell(const MemberModel& model, int col, int row) {
  if (row < 4) return GroundCell(model, col, kFacings[row]);
  return FlightCell(model, col, row - 4);
}

bool WriteMemberSheet(const MemberModel& model, const std::string& path) {
  Sheet sheet(9, 6, kMemberCell, kMemberCell, pal::kKeyMagenta);
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 9; ++col) sheet.Put(col, row, MemberCell(model, col, row));
  // Flight has eight facings, so nothing is put in the ninth column of these rows.
  for (int row = 4; row < 6; ++row)
    for (int col = 0; col < 8; ++col) sheet.Put(col, row, MemberCell(model, col, row));
  return sheet.Write(path);
}

}  // namespace art
