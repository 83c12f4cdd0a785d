// The archer: a skeleton in a tattered purple hood with a longbow and a
// quiver. Sheet: 5 x 5 cells of 48, black key. Columns 0-1 stand (1 is also
// the first step of a shot), 2 arrow on the string, 3 full draw, 4 release;
// row 4 holds the shocked and knocked-out poses.
#include "palette.h"
#include "sprite_enemies.h"

namespace art {
namespace {

struct BowHold {
  Vec3 grip;   // left hand
  Vec3 aim;    // where the bow's belly points
  Vec3 limbs;  // along the bow's length
};

constexpr double kBowR = 10.0;

// The bow's length axis, square to its aim.
Vec3 LimbAxis(const BowHold& b) {
  Vec3 aim = Normalize(b.aim);
  return Normalize(b.limbs - aim * Dot(b.limbs, aim));
}

// The two ends of the bow, where the string is tied.
void BowTips(const BowHold& b, Vec3& top, Vec3& bottom) {
  Vec3 aim = Normalize(b.aim), up = LimbAxis(b);
  Vec3 base = b.grip - aim * (0.55 * kBowR);
  top = base + up * (0.89 * kBowR);
  bottom = base - up * (0.89 * kBowR);
}

void AddBow(Figure& f, const BowHold& b, const Vec3* drawHand) {
  Vec3 aim = Normalize(b.aim), up = LimbAxis(b);
  Vec3 back = -aim;
  Mat3 rot{back, up, Cross(back, up)};
  int bow = f.Torus(b.grip - aim * kBowR, kBowR, 0.95, pal::kBowWood, rot);
  f.Cut(bow, {1, 0, 0}, -0.45 * kBowR);
  f.Sphere(b.grip, 1.5, pal::kLeather);
  Vec3 top, bottom;
  BowTips(b, top, bottom);
  if (drawHand) {
    f.Limb(top, *drawHand, 0.35, 0.35, pal::kString);
    f.Limb(bottom, *drawHand, 0.35, 0.35, pal::kString);
  } else {
    f.Limb(top, bottom, 0.35, 0.35, pal::kString);
  }
}

void AddArrow(Figure& f, Vec3 nock, Vec3 aim) {
  aim = Normalize(aim);
  Vec3 tip = nock + aim * 15.0;
  f.Limb(nock, tip, 0.5, 0.5, pal::kBowWood);
  f.Cone(tip, tip + aim * 3.0, 1.2, 0.1, pal::kIron);
  f.Cone(nock + aim * 0.5, nock + aim * 3.5, 1.4, 0.4, pal::kPlume);
}

Figure BuildSkeleton(const EnemyPose& p) {
  Figure f;
  const bool shoot = p.act == EnemyAct::Nock || p.act == EnemyAct::Draw || p.act == EnemyAct::Release;
  const bool hurt = p.act == EnemyAct::Hurt;
  const double bob = (p.act == EnemyAct::Idle && p.frame) ? 0.6 : 0;
  auto U = [&](double right, double fwd, double up) { return Body(right, fwd, up + bob); };

  // Bones: legs, pelvis, spine, ribs.
  for (int s = -1; s <= 1; s += 2) {
    Vec3 ankle = Body(3.2 * s, shoot ? s * 2.5 : 0, 2.0);
    f.BeginPart();
    f.Limb(U(2.6 * s, 0, 10), ankle, 1.4, 1.2, pal::kBone);
    f.Ellipsoid(ankle + Body(0, 1.2, -0.8), {1.8, 2.8, 1.2}, pal::kBone);
    f.EndPart();
  }
  f.Ellipsoid(U(0, 0, 10.5), {4.2, 3.0, 2.2}, pal::kBone);
  f.Limb(U(0, -0.5, 10), U(0, -0.5, 18), 1.2, 1.2, pal::kBone);
  f.Ellipsoid(U(0, 0.5, 16), {5.0, 3.8, 4.4}, pal::kBone);
  f.AddDecal({U(0, 4.2, 16), Body(0, 1, 0), {"lll", "...", "lll", "...", ".l."}, "l", {pal::kBone.line}});

  // Cloak over the shoulders, open at the front, and the quiver behind.
  int cloak = f.Ellipsoid(U(0, -1.0, 15.5), {6.8, 5.5, 8.0}, pal::kHood);
  f.Cut(cloak, {0, 1, 0.15}, 1.5);
  f.Cut(cloak, {0, 0, -1}, 4.5);
  Vec3 quiverBase = U(2.5, -5.5, 9), quiverTop = U(-2.0, -6.5, 22);
  f.Cone(quiverBase, quiverTop, 2.2, 2.5, pal::kLeather);
  for (int k = -1; k <= 1; ++k)
    f.Cone(quiverTop + Body(k * 1.1, 0, 0), quiverTop + Body(k * 1.1 - 0.6, -0.4, 3.0), 1.0, 0.3,
           pal::kPlume);

  // Arms and bow.
  BowHold bow{U(-6.5, 4, 10), Body(0, 1, 0.15), Body(-0.15, 0.1, 1)};
  Vec3 right = U(6.5, 2, 10);
  Vec3 drawHand;
  bool drawn = false, arrow = false;
  switch (p.act) {
    case EnemyAct::Idle:
      bow = {U(-6.5, 3 + p.frame, 10 + p.frame), Body(0, 1, -0.3 + 0.2 * p.frame), Body(-0.2, 0.3, 1)};
      break;
    case EnemyAct::Nock:
      bow = {U(-1.5, 10, 17), Body(0, 1, 0), Body(-0.05, 0, 1)};
      right = U(-0.5, 4.5, 17);
      arrow = true;
      break;
    case EnemyAct::Draw:
      bow = {U(-1.5, 10.5, 17), Body(0, 1, 0), Body(-0.05, 0, 1)};
      right = U(1.0, -1.0, 18.5);
      drawn = arrow = true;
      break;
    case EnemyAct::Release:
      bow = {U(-1.5, 10.5, 17), Body(0, 1, 0), Body(-0.05, 0, 1)};
      right = U(7.5, -3.0, 20);
      break;
    case EnemyAct::Hurt:
      bow = {U(-8.5, 2, 20), Body(-0.3, 0.4, 1), Body(-1, 0.2, -0.3)};
      right = U(8.5, 2, 21);
      break;
    default: break;
  }
  drawHand = right;
  Vec3 hands[2] = {bow.grip, right};
  for (int s = 0; s < 2; ++s) {
    double side = s ? 1 : -1;
    f.BeginPart();
    f.Limb(U(5.2 * side, 0, 19), hands[s], 1.3, 1.1, pal::kBone);
    f.Sphere(hands[s], 1.5, pal::kBone);
    f.EndPart();
    f.Sphere(U(5.4 * side, 0, 19.5), 2.6, pal::kHood);
  }
  AddBow(f, bow, drawn ? &drawHand : nullptr);
  if (arrow) {
    Vec3 top, bottom;
    BowTips(bow, top, bottom);
    Vec3 nock = drawn ? drawHand : (top + bottom) * 0.5;
    AddArrow(f, nock, bow.grip + Body(0, 3, 0) - nock);
  }

  // Skull with a jaw, deep sockets with red sparks, under a pointed hood.
  const double r = 7.2;
  Vec3 skull = U(0, 0.8, 26);
  f.BeginPart();
  f.Sphere(skull, r, pal::kBone);
  f.Ellipsoid(skull + Body(0, 3.2, -5.0), {4.6, 3.6, 2.6}, pal::kBone);
  f.EndPart();
  for (int s = -1; s <= 1; s += 2) {
    Vec3 n = Normalize(Body(0.38 * s, 0.9, -0.05));
    if (hurt)
      f.AddDecal({skull + n * r, n, {"k.k", ".k.", "k.k"}, "k", {pal::kEye}});
    else
      f.AddDecal({skull + n * r, n, {"kkk", "krk", "kkk"}, "kr", {pal::kEye, pal::kRedEye.base}});
  }
  Vec3 jaw = Normalize(Body(0, 0.7, -0.7));
  f.AddDecal({skull + Body(0, 3.2, -5.0) + Body(0, 3.0, -1.2), jaw, {"k.k.k"}, "k", {pal::kEye}});
  int hood = f.Ellipsoid(skull + Body(0, -1.2, 1.2), {8.4, 8.4, 8.4}, pal::kHood);
  f.Cut(hood, {0, 0.85, -0.5}, 1.4);
  f.Cone(skull + Body(0, -3.5, 5.5), skull + Body(0, -9.5, 8.5), 4.0, 0.5, pal::kHood);
  return f;
}

}  // namespace

const EnemyModel kSkeleton{BuildSkeleton, 26, 701, 1.06};

bool WriteArcherSheet(const std::string& path) {
  Sheet sheet(5, 5, kEnemyCell, kEnemyCell, pal::kKeyBlack);
  const EnemyPose columns[5] = {{EnemyAct::Idle, 0}, {EnemyAct::Idle, 1}, {EnemyAct::Nock, 0},
                                {EnemyAct::Draw, 0}, {EnemyAct::Release, 0}};
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 5; ++col)
      sheet.Put(col, row, EnemyCell(kSkeleton, columns[col], kEnemyRows[row]));
  // The shocked tremble alternates columns 0 and 1; the dying blink shows 0
  // or 1 by facing; 2-4 can flash up when a shock lands mid-shot.
  const Heading hurt[5] = {{0, 1}, {0, 1}, {-1, 0}, {1, 0}, {0, 1}};
  for (int col = 0; col < 5; ++col)
    sheet.Put(col, 4, EnemyCell(kSkeleton, {EnemyAct::Hurt, col}, hurt[col]));
  return sheet.Write(path);
}

}  // namespace art
