// The blocker: a squat stone golem behind a tower shield, moss on its
// shoulders and runes glowing in its eyes. It never moves: row 0 is its
// idle pair (the glow breathing), row 4 the shocked and knocked-out pair.
// Rows 1-3 are never shown by the game but are drawn facing left, right
// and up so the sheet is complete.
#include "palette.h"
#include "sprite_enemies.h"

namespace art {
namespace {

constexpr Tone kRuneDim{{150, 220, 240}, {60, 170, 210}, {40, 130, 180}, {16, 70, 110}};

Figure BuildGolem(const EnemyPose& p) {
  Figure f;
  const bool hurt = p.act == EnemyAct::Hurt;
  const bool glow = hurt ? (p.frame % 2 == 0) : (p.frame == 0);
  const double sink = (!hurt && p.frame) ? -0.6 : 0;
  auto U = [&](double right, double fwd, double up) { return Body(right, fwd, up + sink); };

  // Stumpy legs and a massive body.
  for (int s = -1; s <= 1; s += 2) {
    f.Box(Body(4.4 * s, 0, 3.6), {3.2, 3.6, 3.6}, pal::kStone, {}, 1.2);
  }
  f.Box(U(0, 0, 14.5), {9.0, 6.5, 7.5}, pal::kStone, {}, 3.0);
  f.Ellipsoid(U(0, -0.5, 9.0), {7.5, 5.5, 3.0}, pal::kStone);
  for (int s = -1; s <= 1; s += 2) {
    f.Sphere(U(9.5 * s, 0, 19.5), 4.3, pal::kStone);
    int moss = f.Ellipsoid(U(9.5 * s, -0.5, 21.5), {4.0, 3.8, 2.4}, pal::kMoss);
    f.Cut(moss, {0, 0, -1}, 0.2);
  }
  // Head: a boulder sunk between the shoulders.
  Vec3 head = U(0, 1.0, 25.5);
  f.Box(head, {5.6, 5.0, 4.6}, pal::kStone, {}, 2.4);
  int brow = f.Box(head + Body(0, 2.5, 3.0), {5.8, 3.0, 1.6}, pal::kMoss, {}, 1.0);
  f.Cut(brow, {0, -1, 0}, 0.5);
  for (int s = -1; s <= 1; s += 2) {
    Vec3 eye = head + Body(2.4 * s, 4.9, 0.4);
    f.SetFlat(f.Ellipsoid(eye, {1.3, 0.6, 1.0}, glow ? pal::kRune : kRuneDim));
  }

  // Arms hold the tower shield up in front.
  Vec3 hands[2] = {U(-7.0, 8.5, 12), U(7.0, 8.5, 12)};
  if (hurt) {
    hands[0] = U(-10.5, 4, 18);
    hands[1] = U(10.5, 5, 13);
  }
  for (int s = 0; s < 2; ++s) {
    double side = s ? 1 : -1;
    f.BeginPart();
    f.Limb(U(9.5 * side, 0, 18.5), hands[s], 3.0, 2.6, pal::kStone);
    f.Sphere(hands[s], 3.0, pal::kStone);
    f.EndPart();
  }
  Mat3 lean = hurt ? Mat3::RotX(0.25) * Mat3::RotY(p.frame % 2 ? 0.2 : -0.2) : Mat3{};
  Vec3 shield = hurt ? U(-3, 10.5, 11) : U(0, 11.0, 12.5);
  f.Box(shield, {9.0, 1.0, 11.5}, pal::kIron, lean, 1.2);
  f.Box(shield + lean * Body(0, 0.8, 0), {7.6, 0.8, 10.2}, pal::kTowerShield, lean, 1.0);
  // A gold ring with a rune stone, and gold studs at the corners.
  Mat3 face = lean * Mat3::RotX(kPi / 2);
  f.Torus(shield + lean * Body(0, 1.4, 1.5), 4.2, 0.9, pal::kGold, face);
  f.SetFlat(f.Sphere(shield + lean * Body(0, 1.5, 1.5), 2.0, glow ? pal::kRune : kRuneDim));
  for (int sx = -1; sx <= 1; sx += 2)
    for (int sz = -1; sz <= 1; sz += 2)
      f.Sphere(shield + lean * Body(5.8 * sx, 1.3, 1.5 + 7.5 * sz), 1.1, pal::kGold);
  return f;
}

}  // namespace

const EnemyModel kGolem{BuildGolem, 25, 801, 1.0};

bool WriteBlockerSheet(const std::string& path) {
  Sheet sheet(2, 5, kEnemyCell, kEnemyCell, pal::kKeyBlack);
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 2; ++col)
      sheet.Put(col, row, EnemyCell(kGolem, {EnemyAct::Idle, col}, kEnemyRows[row]));
  for (int col = 0; col < 2; ++col) sheet.Put(col, 4, EnemyCell(kGolem, {EnemyAct::Hurt, col}, {0, 1}));
  return sheet.Write(path);
}

}  // namespace art
