// Party member 2: a little thunder mage in a purple robe and a wide hat, its
// face lost in shadow but for two glowing eyes. Its staff crackles, and when
// it lands it discharges the stunning field.
#include "palette.h"
#include "sprite_marks.h"
#include "sprite_members.h"

namespace art {
namespace {

constexpr Tone kShadowFace{{70, 60, 112}, {46, 38, 82}, {34, 28, 62}, {20, 16, 40}};
constexpr Tone kShoe{{170, 120, 80}, {124, 80, 52}, {86, 54, 38}, {46, 28, 20}};

// dir need not have unit length; OrbOf and BuildMage normalise it before measuring along it.
struct StaffHold {
  Vec3 grip;
  Vec3 dir;
};

// Holds the staff's position for each pose in one place, because BuildMage draws the staff from it
// and DecorateMage finds the orb from it again. The default case serves Stand, where the grip
// rises with the breath just as the free hand does.
StaffHold Staff(const MemberPose& p, const Gait& g, double lift) {
  switch (p.act) {
    case MemberAct::Walk: return {Body(8.5, 4 - g.stride * 1.5, 11 + lift), Body(0, 0.1 - g.stride * 0.08, 1)};
    case MemberAct::Reel: return {Body(10, 2, 19 + lift), Body(0.6, -0.5, 1)};
    case MemberAct::Dazed: return {Body(9.5, 1, 7 + lift), Body(-0.2, 1, 0.05)};
    case MemberAct::Fly: return {Body(0, 3, 33), Body(0, 0.1, 1)};
    default: return {Body(8.5, 4, 11 + 0.3 * g.breath + lift), Body(0, 0.1, 1)};
  }
}

// The shaft ends 18 from the grip and the orb's radius is 2.8, so a centre at 20.5 lets the orb
// overlap the shaft's end slightly.
Vec3 OrbOf(const StaffHold& s) { return s.grip + Normalize(s.dir) * 20.5; }

// Shared for the same reason as Staff: a lift that differed between the model and its marks would
// part the sparks from the orb.
double LiftOf(const MemberPose& p, const Gait& g) { return p.act == MemberAct::Dazed ? -5.0 : g.bob; }

Figure BuildMage(const MemberPose& p) {
  Figure f;
  const Gait g = GaitOf(p);
  const bool sit = p.act == MemberAct::Dazed;
  const bool fly = p.act == MemberAct::Fly;
  const double lift = LiftOf(p, g);
  auto U = [&](double right, double fwd, double up) { return Body(right, fwd, up + lift); };

  // Shoes under the robe.
  for (int s = -1; s <= 1; s += 2) {
    // The shoes ignore the lift, so they keep their height as the body bobs. In flight they kick
    // in turn: frame 0 puts the right one at 1 and the left at 3, frame 1 swaps them.
    Vec3 at = sit ? Body(3.4 * s, 9.5, 2) : fly ? Body(2.5 * s, 0, 2 + (p.frame ? s : -s))
                                                : Body(3.2 * s, g.stride * s * 3.6 + 2, 1.8);
    f.Ellipsoid(at, {2.3, 3.4, 2.0}, kShoe);
  }
  // Robe, sash and shoulders.
  if (sit) {
    f.Ellipsoid(U(0, 2, 8), {10, 11, 5}, pal::kMageRobe);
  } else {
    // The hem follows the stride a little while the top stays centred, which makes the robe sway.
    f.Cone(U(0, g.stride * 0.6, 1.5), U(0, 0, 19), 9.5, 5.4, pal::kMageRobe);
  }
  f.Ellipsoid(U(0, 0, 16.5 + 0.4 * g.breath), {6.2, 5.2, 5.6}, pal::kMageRobe);
  f.Torus(U(0, 0, 13.5), 6.3, 1.2, pal::kSpark);
  Vec3 chest = U(0, 5.4, 16.5);
  f.AddDecal({chest, Body(0, 1, 0), {".y", "yy", "y."}, "y", {pal::kSpark.base}});

  // Arms in wide sleeves with white gloves.
  const StaffHold staff = Staff(p, g, lift);
  Vec3 hand[2];
  switch (p.act) {
    case MemberAct::Walk: hand[0] = U(-8.5, g.stride * 3.0, 11); break;
    case MemberAct::Reel: hand[0] = U(-10, 2, 20); break;
    case MemberAct::Dazed: hand[0] = U(-9.5, 1, 7); break;
    case MemberAct::Fly: hand[0] = Body(-1.5, 3, 31); break;
    default: hand[0] = U(-8.5, 2, 11 + 0.3 * g.breath); break;
  }
  // Taking the hand from the staff keeps the glove on the grip in every pose.
  hand[1] = staff.grip;
  for (int s = 0; s < 2; ++s) {
    double side = s ? 1 : -1;
    Vec3 shoulder = U(6.0 * side, 0, 19 + 0.4 * g.breath);
    f.BeginPart();
    f.Limb(shoulder, hand[s], 2.4, 2.9, pal::kMageRobe);
    f.EndPart();
    f.Sphere(hand[s], 2.1, pal::kFrill);
  }
  Vec3 dir = Normalize(staff.dir);
  f.Limb(staff.grip - dir * 7.0, staff.grip + dir * 18.0, 1.0, 1.2, pal::kBowWood);
  f.Torus(staff.grip + dir * 18.0, 2.0, 0.8, pal::kGold, Mat3::AlongZ(dir));
  f.SetFlat(f.Sphere(OrbOf(staff), 2.8, pal::kOrb));

  // Head in shadow, glowing eyes, the hat.
  const double r = 7.8;
  // The height 25 and the radius are repeated in kMage for the marks around the head, so keep them
  // equal.
  Vec3 head = U(0, 0.6, 25 + 0.3 * g.breath);
  f.Sphere(head, r, kShadowFace);
  const bool hurt = p.act == MemberAct::Reel || sit;
  for (int s = -1; s <= 1; s += 2) {
    Vec3 n = Normalize(Body(0.36 * s, 0.92, -0.12));
    if (hurt)
      f.AddDecal({head + n * r, n, {"y.y", ".y.", "y.y"}, "y", {pal::kSpark.light}});
    else
      f.AddDecal({head + n * r, n, {"yy", "yy"}, "y", {pal::kSpark.light}});
  }
  f.Ellipsoid(head + Body(0, 0.4, 3.4), {12.5, 12.5, 1.5}, pal::kMageHat);
  f.Torus(head + Body(0, -0.4, 5.2), 7.0, 1.2, pal::kSpark);
  f.BeginPart();
  f.Cone(head + Body(0, -0.4, 4.2), head + Body(0, -2.5, 13.5), 7.4, 3.6, pal::kMageHat);
  // Starts just inside the lower cone, at 13.2 against its end at 13.5 and with nearly the same
  // radius, so the hat bends backwards without a gap.
  f.Cone(head + Body(0, -2.5, 13.2), head + Body(0, -8.5, 18.5), 3.7, 0.5, pal::kMageHat);
  f.EndPart();
  return f;
}

// Runs after the figure is rendered and outlined, so the sparks lie on top and get no ink edge.
// The orb is found by rebuilding the same gait, lift and staff and projecting through the same
// view. The seed depends on the frame alone, so a frame has the same spark pattern in each facing.
void DecorateMage(Sprite& s, const View& v, const MemberPose& p) {
  const Gait g = GaitOf(p);
  Vec3 orb = OrbOf(Staff(p, g, LiftOf(p, g)));
  ScreenPoint at = Project(v, orb);
  if (p.act == MemberAct::Stand || p.act == MemberAct::Fly)
    DrawSparks(s, at.x, at.y, 8, 2, 30 + p.frame);
  if (p.act == MemberAct::Dazed) {
    ScreenPoint mid = Project(v, Body(0, 0, 12));
    DrawSparks(s, mid.x, mid.y, 20, 5, 77);
  }
}

}  // namespace

const MemberModel kMage{BuildMage, 25, 7.8, 16, 303, true, DecorateMage};

}  // namespace art
