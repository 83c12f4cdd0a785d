// Party member 0: a lance knight in steel and blue with a red plume. It is
// the one that flies through enemies, so it flies lance first.
#include "palette.h"
#include "sprite_members.h"

namespace art {
namespace {

// Builds the lance along dir from the grip. Normalising dir makes ahead and behind true lengths
// whatever the caller passes. The pieces overlap by half a unit so no gap shows: with ahead = 24
// the blue cone runs from 4 to 18 and the steel tip from 17.5 to 24. Keep ahead above 10, or the
// blue cone would turn back on itself.
void AddLance(Figure& f, Vec3 grip, Vec3 dir, double ahead, double behind) {
  dir = Normalize(dir);
  f.BeginPart();
  f.Limb(grip - dir * behind, grip + dir * 2.0, 1.1, 1.1, pal::kLanceWood);
  f.EndPart();
  f.Cone(grip + dir * 1.5, grip + dir * 4.5, 3.4, 1.4, pal::kSteel);  // hand guard
  f.BeginPart();
  f.Cone(grip + dir * 4.0, grip + dir * (ahead - 6), 1.9, 0.9, pal::kKnightBlue);
  f.Cone(grip + dir * (ahead - 6.5), grip + dir * ahead, 1.1, 0.15, pal::kSteel);
  f.EndPart();
}

// Each eye sits where a ray from the head's centre leaves a sphere of radius r, so r must be the
// radius of the skin sphere. A hurt face gets crosses.
void AddEyes(Figure& f, Vec3 head, double r, bool hurt) {
  for (int s = -1; s <= 1; s += 2) {
    Vec3 n = Normalize(Body(0.38 * s, 0.9, -0.12));
    if (hurt)
      f.AddDecal({head + n * r, n, {"k.k", ".k.", "k.k"}, "k", {pal::kEye}});
    else
      f.AddDecal({head + n * r, n, {"kk", "kw", "kk"}, "kw", {pal::kEye, pal::kWhite}});
  }
}

Figure BuildKnight(const MemberPose& p) {
  Figure f;
  const Gait g = GaitOf(p);
  const bool sit = p.act == MemberAct::Dazed;
  const bool fly = p.act == MemberAct::Fly;
  const double lift = sit ? -6.0 : g.bob;
  // Everything placed through U bobs or sinks together. The ankles use Body directly, so the feet
  // stay put while the body moves.
  auto U = [&](double right, double fwd, double up) { return Body(right, fwd, up + lift); };

  // Legs and boots.
  for (int s = -1; s <= 1; s += 2) {
    Vec3 hip = U(3.0 * s, 0, 11.5);
    // In a walk the trailing foot is raised: at stride 1 the right ankle is 3.6 forward at height
    // 2.6, the left 3.6 back at 3.9.
    Vec3 ankle;
    if (sit)
      ankle = Body(3.4 * s, 10, 2.5);
    else if (fly)
      ankle = Body(2.2 * s, -1.5 + s * (p.frame ? 1.5 : -1.5), 2.5);
    else
      ankle = Body(3.2 * s, g.stride * s * 3.6, 2.6 + (g.stride * s < -0.5 ? 1.3 : 0));
    f.BeginPart();
    f.Limb(hip, ankle, 2.5, 2.2, pal::kSteel);
    f.EndPart();
    Vec3 toe = sit ? Body(0, 1.0, 1.2) : Body(0, 1.3, -0.9);
    f.Ellipsoid(ankle + toe, {2.5, 3.4, 2.1}, pal::kIron);
  }

  // Tabard skirt, belt, breastplate, cape.
  f.Cone(U(0, 0, 8.5), U(0, 0, 15), 7.8, 6.2, pal::kKnightBlue);
  f.Ellipsoid(U(0, 0, 18.5 + 0.4 * g.breath), {7.0, 5.6, 6.6}, pal::kSteel);
  f.Torus(U(0, 0, 14), 6.3, 1.3, pal::kLeather);
  f.Sphere(U(0, 5.6, 19.5), 1.5, pal::kGold);  // crest stud
  int cape = f.Ellipsoid(U(0, -5.2, 15.5), {7.2, 1.6, 9.0}, pal::kKnightBlue, Mat3::RotX(-0.12));
  f.Cut(cape, {0, 0, 1}, 6.5);

  // Arms: the right hand holds the lance.
  Vec3 hand[2];
  Vec3 lanceDir = Body(0, 0.05, 1);
  double ahead = 24, behind = 7;
  // There is no default, so a new act needs its own case that places both hands. The lance values
  // set above hold unless a case replaces them.
  switch (p.act) {
    case MemberAct::Stand:
      hand[0] = U(-8.5, 1.5, 12.5 + 0.3 * g.breath);
      hand[1] = U(8.5, 3, 13.5 + 0.3 * g.breath);
      break;
    case MemberAct::Walk:
      hand[0] = U(-8.5, g.stride * 3.5, 12.5);
      hand[1] = U(8.5, 3 - g.stride * 1.5, 13.5);
      lanceDir = Body(0, 0.05 - g.stride * 0.08, 1);
      break;
    case MemberAct::Reel:
      hand[0] = U(-10, 3, 23);
      hand[1] = U(10, 3, 21);
      lanceDir = Body(0.5, -0.6, 1);
      break;
    case MemberAct::Dazed:
      hand[0] = U(-9.5, -1, 9.5);
      hand[1] = U(9.5, -1, 9.5);
      lanceDir = Body(-0.25, 1, 0.02);
      ahead = 20;
      break;
    case MemberAct::Fly:
      // FlightCell tips the whole figure over, so a lance that points up along the body here
      // points ahead in flight.
      hand[0] = Body(-2.2, 2.5, 37);
      hand[1] = Body(2.2, 2.5, 37);
      ahead = 16;
      behind = 3;
      break;
  }
  for (int s = 0; s < 2; ++s) {
    double side = s ? 1 : -1;
    Vec3 shoulder = U(7.2 * side, 0, 21.5 + 0.4 * g.breath);
    f.BeginPart();
    f.Limb(shoulder, hand[s], 2.1, 1.8, pal::kSteel);
    f.EndPart();
    f.Sphere(hand[s], 2.2, pal::kIron);
    f.Sphere(shoulder + Body(0.8 * side, 0, 0.8), 3.6, pal::kSteel);
  }
  Vec3 grip = fly ? (hand[0] + hand[1]) * 0.5 : hand[1];
  AddLance(f, grip, lanceDir, ahead, behind);

  // Head, open helmet and plume.
  const double r = 8.2;
  Vec3 head = U(0, 0.4, 31 + 0.3 * g.breath);
  f.Sphere(head, r, pal::kSkin);
  int helm = f.Ellipsoid(head + Body(0, -0.4, 0.8), {9.0, 9.0, 8.8}, pal::kSteel);
  // The helmet is larger than the skin sphere, so without this cut towards the front and below it
  // would hide the face.
  f.Cut(helm, {0, 0.8, -0.6}, 1.2);
  f.Torus(head + Body(0, 0, -0.8), 8.6, 1.0, pal::kGold, Mat3::RotX(0.55));
  f.Ellipsoid(head + Body(0, -3.5, 9.8), {1.9, 6.5, 3.6}, pal::kPlume, Mat3::RotX(0.45));
  AddEyes(f, head, r, p.act == MemberAct::Reel || sit);
  return f;
}

}  // namespace

// 31 and 8.2 repeat the head height and radius in BuildKnight; change them together, as GroundCell
// places the sweat and stars by them.
const MemberModel kKnight{BuildKnight, 31, 8.2, 24, 101, false, nullptr};

}  // namespace art
