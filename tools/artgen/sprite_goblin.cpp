// The striker: a green goblin in a tunic and an iron pot helmet, swinging a
// spiked club overhead and down in front of it.
#include <cmath>

#include "palette.h"
#include "sprite_enemies.h"

namespace art {
namespace {

// The direction is normalized first, so callers can pass rough vectors of any length; `length`
// alone sets how far the club reaches past the grip.
void AddClub(Figure& f, Vec3 grip, Vec3 dir, double length) {
  dir = Normalize(dir);
  f.Limb(grip - dir * 2.0, grip + dir * length, 1.1, 2.6, pal::kClubWood);
  Mat3 rot = Mat3::AlongZ(dir);
  for (int k = 0; k < 3; ++k) {
    // The spikes sit about a third of a turn apart, each 1.3 further along. With length 13.5 they
    // stand 9.5, 10.8 and 12.1 from the grip, so they stay at the thick end when the length
    // changes.
    double a = k * 2.1 + 0.4;
    Vec3 out = rot * Vec3{std::cos(a), std::sin(a), 0.25};
    Vec3 base = grip + dir * (length - 4 + k * 1.3);
    f.Cone(base + out * 2.4, base + out * 4.6, 0.9, 0.2, pal::kIron);
  }
}

// Builds the goblin from the feet up. The frame matters to the idle and walking poses; the eight
// hurt frames all give the same figure, and only the view and the marks tell them apart.
Figure BuildGoblin(const EnemyPose& p) {
  Figure f;
  const bool walk = p.act == EnemyAct::Walk;
  const double stride = walk ? (p.frame ? 1 : -1) : 0;
  const double bob = (p.act == EnemyAct::Idle && p.frame) ? 0.6 : walk ? 0.8 : 0;
  // Adds the bob to everything hung on the body. The ankles use Body directly, so the feet stay
  // planted while the rest rises.
  auto U = [&](double right, double fwd, double up) { return Body(right, fwd, up + bob); };

  for (int s = -1; s <= 1; s += 2) {
    // On walk frame 0 the stride is -1: the left foot (s = -1) goes 3.2 forward, and the right
    // goes 3.2 back and lifts by 1.2. Frame 1 swaps them.
    Vec3 ankle = Body(3.0 * s, stride * s * 3.2, 2.3 + (stride * s < -0.5 ? 1.2 : 0));
    // The right foot steps forward with the club arm and the left braces behind.
    if (p.act == EnemyAct::Blow || p.act == EnemyAct::Follow) ankle = ankle + Body(0, s * 2.5, 0);
    f.BeginPart();
    f.Limb(U(3.0 * s, 0, 8.5), ankle, 2.1, 1.8, pal::kGoblinSkin);
    f.Ellipsoid(ankle + Body(0, 1.4, -0.8), {2.3, 3.2, 1.8}, pal::kGoblinSkin);
    f.EndPart();
  }
  f.Ellipsoid(U(0, 0, 12.5), {6.6, 5.6, 6.0}, pal::kGoblinCloth);
  f.Torus(U(0, 0, 9.8), 5.9, 1.2, pal::kLeather);

  // Index 0 is the left hand, 1 the right, which holds the club. Each branch must set both, since
  // the arms below are drawn to them; the default covers idle and the archer's acts.
  Vec3 hand[2];
  Vec3 club = Body(0.25, 0.55, 0.8);
  switch (p.act) {
    case EnemyAct::Walk:
      hand[0] = U(-7.5, stride * 3.0, 10);
      hand[1] = U(7.5, 1.5 - stride * 2.5, 10);
      club = Body(0.25, 0.5 - stride * 0.3, 0.8);
      break;
    case EnemyAct::WindUp:
      hand[0] = U(-7.5, 3, 14);
      hand[1] = U(5, -2, 24);
      club = Body(-0.1, -0.85, 0.5);
      break;
    case EnemyAct::Blow:
      hand[0] = U(-7.5, 1, 12);
      hand[1] = U(3, 5.5, 17);
      club = Body(-0.05, 1, -0.2);
      break;
    case EnemyAct::Follow:
      hand[0] = U(-7.5, 0, 12);
      hand[1] = U(2.5, 6, 11);
      club = Body(-0.1, 0.75, -0.6);
      break;
    case EnemyAct::Hurt:
      hand[0] = U(-9.5, 2, 21);
      hand[1] = U(9.5, 2, 21);
      break;
    default:
      hand[0] = U(-7.5, 2, 9.5 + 0.3 * p.frame);
      hand[1] = U(7.5, 2, 9.5 + 0.3 * p.frame);
      break;
  }
  for (int s = 0; s < 2; ++s) {
    double side = s ? 1 : -1;
    f.BeginPart();
    f.Limb(U(6.0 * side, 0, 16), hand[s], 1.9, 1.6, pal::kGoblinSkin);
    f.Sphere(hand[s], 2.1, pal::kGoblinSkin);
    f.EndPart();
  }
  const bool swung = p.act == EnemyAct::Blow || p.act == EnemyAct::Follow;
  // A hurt goblin has both hands thrown up and no club.
  if (p.act != EnemyAct::Hurt) AddClub(f, hand[1], club, swung ? 11.0 : 13.5);

  // Head: big ears, a long nose, yellow eyes, an iron pot helmet.
  const double r = 8.0;
  // The comparison counts as 1 or 0, so just the idle pose lifts the head: frame 1 gives 23.5 +
  // 0.3 + 0.6 of bob = 24.4. Without it, hurt frame 7 would raise the head by 2.1.
  Vec3 head = U(0, 0.6, 23.5 + 0.3 * p.frame * (p.act == EnemyAct::Idle));
  f.BeginPart();
  f.Sphere(head, r, pal::kGoblinSkin);
  for (int s = -1; s <= 1; s += 2)
    f.Cone(head + Body(6.8 * s, -0.5, 0.5), head + Body(14.0 * s, -2.0, 4.0), 2.7, 0.3, pal::kGoblinSkin);
  f.EndPart();
  f.Ellipsoid(head + Body(0, 8.4, -1.8), {1.9, 3.4, 1.8}, pal::kGoblinSkin, Mat3::RotX(-0.35));
  int helm = f.Ellipsoid(head + Body(0, -1.2, 3.6), {7.8, 7.8, 7.0}, pal::kIron);
  f.Cut(helm, {0, 0.2, -1}, -0.6);
  f.Cone(head + Body(0, -1.3, 9.8), head + Body(0, -1.6, 12.8), 1.4, 0.3, pal::kIron);
  const bool hurt = p.act == EnemyAct::Hurt;
  for (int s = -1; s <= 1; s += 2) {
    // A unit vector times the head's radius puts each eye right on the skin, so the decals follow
    // if r changes.
    Vec3 n = Normalize(Body(0.42 * s, 0.88, -0.05));
    if (hurt)
      f.AddDecal({head + n * r, n, {"k.k", ".k.", "k.k"}, "k", {pal::kEye}});
    else if (s > 0)  // a scowl: the brow dips toward the nose
      f.AddDecal({head + n * r, n, {"kk.", "yyk", "yk."}, "yk", {pal::kSpark.base, pal::kEye}});
    else
      f.AddDecal({head + n * r, n, {".kk", "kyy", ".ky"}, "yk", {pal::kSpark.base, pal::kEye}});
  }
  Vec3 m = Normalize(Body(0, 0.74, -0.67));
  f.AddDecal({head + m * r, m, hurt ? std::vector<std::string>{".k.", "kmk", ".k."}
                                    : std::vector<std::string>{"kkk", "w.w"},
              "kmw", {pal::kEye, pal::kMouth, pal::kWhite}});
  return f;
}

}  // namespace

// The 23.5 repeats the head height used in BuildGoblin; change both together, or the hurt sparks
// and star drift off the head.
const EnemyModel kGoblin{BuildGoblin, 23.5, 501, 1.12};

}  // namespace art
