// Party member 1: a stout warrior with a ginger beard, a horned helmet and a
// round shield. It stops on the first enemy it hits, so it flies shield first.
#include "palette.h"
#include "sprite_members.h"

namespace art {
namespace {

// A round shield whose face looks along `facing`.
void AddShield(Figure& f, Vec3 centre, Vec3 facing, double r) {
  // The rotation turns the ellipsoid's thin third axis toward the facing. The offsets below use
  // the normalised facing, so its length doesn't matter, but it must not be zero.
  Mat3 rot = Mat3::AlongZ(facing);
  Vec3 n = Normalize(facing);
  f.Ellipsoid(centre, {r, r, 1.5}, pal::kShieldWood, rot);
  f.Torus(centre + n * 0.4, r - 0.4, 1.1, pal::kIron, rot);
  f.Sphere(centre + n * 1.3, 2.0, pal::kGold);
}

void AddAxe(Figure& f, Vec3 grip, Vec3 dir) {
  // Normalising keeps the axe the same size for any length of dir: the shaft runs from 2.5 behind
  // the grip to 9 beyond it, with the head shifted to one side.
  dir = Normalize(dir);
  f.Limb(grip - dir * 2.5, grip + dir * 9.0, 1.0, 1.0, pal::kClubWood);
  Mat3 rot = Mat3::AlongZ(dir);
  f.Box(grip + dir * 7.5 + rot * Vec3{2.8, 0, 0}, {2.8, 0.7, 2.6}, pal::kIron, rot, 0.4);
}

Figure BuildWarrior(const MemberPose& p) {
  Figure f;
  const Gait g = GaitOf(p);
  const bool sit = p.act == MemberAct::Dazed;
  const bool fly = p.act == MemberAct::Fly;
  // Points made with U move with the body, while those made with Body directly ignore the lift.
  // Sitting drops the hips from 8 to 3, but the feet keep their own heights.
  const double lift = sit ? -5.0 : g.bob;
  auto U = [&](double right, double fwd, double up) { return Body(right, fwd, up + lift); };

  // s is -1 for the left leg and +1 for the right. At stride 1 the right foot is 3 forward, and
  // the left is 3 back and raised from 2.6 to 3.8. In flight the frame swaps which foot is higher,
  // giving a kick.
  for (int s = -1; s <= 1; s += 2) {
    Vec3 hip = U(3.6 * s, 0, 8);
    Vec3 ankle;
    if (sit)
      ankle = Body(4.0 * s, 9, 2.5);
    else if (fly)
      ankle = Body(3.0 * s, 1.5, 4.0 + (p.frame ? s : -s) * 1.2);
    else
      ankle = Body(3.8 * s, g.stride * s * 3.0, 2.6 + (g.stride * s < -0.5 ? 1.2 : 0));
    f.BeginPart();
    f.Limb(hip, ankle, 2.8, 2.5, pal::kLeather);
    f.EndPart();
    f.Ellipsoid(ankle + (sit ? Body(0, 1.0, 1.0) : Body(0, 1.3, -0.9)), {2.9, 3.6, 2.3},
                pal::kLeather);
  }

  // A round body in a red tunic with a broad belt.
  f.Ellipsoid(U(0, 0.5, 14 + 0.4 * g.breath), {9.0, 8.0, 8.0}, pal::kWarriorRed);
  f.Torus(U(0, 0.5, 11.5), 8.4, 1.6, pal::kLeather);
  f.Box(U(0, 8.6, 11.5), {1.8, 0.6, 1.5}, pal::kGold, {}, 0.3);

  // Arms: the shield on the left, the axe on the right.
  Vec3 hand[2];
  // These directions serve standing and walking; the other acts replace them. The hands have no
  // such starting values, so each act must set both.
  Vec3 shieldFace = Body(-0.55, 1, 0);
  Vec3 axeDir = Body(0.2, 0.6, 1);
  switch (p.act) {
    case MemberAct::Stand:
      hand[0] = U(-10.5, 3, 12 + 0.3 * g.breath);
      hand[1] = U(10.5, 2, 11 + 0.3 * g.breath);
      break;
    case MemberAct::Walk:
      // The arms swing against the legs: at stride 1 the axe hand moves back to -1 as the right
      // foot goes forward, and the shield hand swings half as far.
      hand[0] = U(-10.5, 3 + g.stride * 1.5, 12);
      hand[1] = U(10.5, 2 - g.stride * 3, 11);
      break;
    case MemberAct::Reel:
      hand[0] = U(-11, 4, 21);
      hand[1] = U(11, 2, 20);
      shieldFace = Body(-0.3, 1, 0.6);
      axeDir = Body(0.6, -0.4, 1);
      break;
    case MemberAct::Dazed:
      hand[0] = U(-11, 1, 9);
      hand[1] = U(11, 0, 8);
      shieldFace = Body(-0.8, 0.2, 0.6);
      axeDir = Body(0.3, 1, -0.1);
      break;
    case MemberAct::Fly:
      // Flying hands use Body, so they stay level with the overhead shield whatever the lift.
      hand[0] = Body(-4, 5, 27);
      hand[1] = Body(5, 3, 25);
      shieldFace = Body(0, 0.15, 1);
      axeDir = Body(0.6, -0.2, -1);
      break;
  }
  for (int s = 0; s < 2; ++s) {
    double side = s ? 1 : -1;
    Vec3 shoulder = U(8.0 * side, 0.5, 18.5 + 0.4 * g.breath);
    f.BeginPart();
    f.Limb(shoulder, hand[s], 2.8, 2.3, pal::kSkin);
    f.Sphere(hand[s], 2.6, pal::kSkin);
    f.EndPart();
    f.Sphere(shoulder + Body(0.6 * side, 0, 0.6), 3.6, pal::kIron);
  }
  // In flight the shield has a fixed place above the body and is larger, instead of following the
  // hand. Otherwise it sits 2.2 in front of the left hand along its facing, leaving the hand
  // behind it.
  Vec3 shieldAt = fly ? Body(0, 3, 32) : hand[0] + Normalize(shieldFace) * 2.2;
  AddShield(f, shieldAt, shieldFace, fly ? 9.5 : 8.0);
  AddAxe(f, hand[1], axeDir);

  // Head: beard, nose, horned helmet.
  const double r = 8.3;
  Vec3 head = U(0, 1.0, 27 + 0.3 * g.breath);
  f.Sphere(head, r, pal::kSkin);
  f.BeginPart();
  f.Ellipsoid(head + Body(0, 5.2, -4.5), {6.8, 4.0, 6.2}, pal::kGingerBeard);
  f.Ellipsoid(head + Body(0, 7.0, -1.6), {4.8, 1.8, 1.5}, pal::kGingerBeard);
  f.EndPart();
  f.Sphere(head + Body(0, 8.0, -0.3), 1.8, pal::kSkin);
  // The helmet is larger than the head and would hide the face, so the cut opens it below and
  // toward the front.
  int helm = f.Ellipsoid(head + Body(0, -0.3, 1.3), {9.0, 9.0, 8.6}, pal::kIron);
  f.Cut(helm, {0, 0.35, -1}, -0.2);
  f.Torus(head + Body(0, 0, 1.2), 8.8, 1.1, pal::kGold, Mat3::RotX(0.35));
  for (int s = -1; s <= 1; s += 2)
    f.Cone(head + Body(7.8 * s, 0, 4.0), head + Body(13.0 * s, 0.5, 10.5), 2.3, 0.4, pal::kHorn);
  bool hurt = p.act == MemberAct::Reel || sit;
  for (int s = -1; s <= 1; s += 2) {
    // A unit direction times r puts each eye exactly on the head sphere, so r has to remain the
    // radius that sphere was built with.
    Vec3 n = Normalize(Body(0.38 * s, 0.9, 0.05));
    if (hurt)
      f.AddDecal({head + n * r, n, {"k.k", ".k.", "k.k"}, "k", {pal::kEye}});
    else
      f.AddDecal({head + n * r, n, {"kk", "kk"}, "k", {pal::kEye}});
  }
  return f;
}

}  // namespace

const MemberModel kWarrior{BuildWarrior, 27, 8.3, 16, 202, false, nullptr};

}  // namespace art
