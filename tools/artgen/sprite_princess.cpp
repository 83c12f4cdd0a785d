// The princess: 12 x 8 cells of 96, one row per facing. Columns 0-1 stand
// (a breath), 2-5 walk (played back and forth), 6-8 swing her sceptre
// (wind-up, sweep, follow-through with the arc on her right-hand side, where
// the swing catches), 11 is the knocked-back pose (rows 0-3).
#include <cmath>

#include "figure.h"
#include "sprite_sheet.h"
#include "sprite_shapes.h"
#include "sprites_internal.h"

namespace art {
namespace {

constexpr int kCell = 96;
constexpr double kAnchorX = 48, kAnchorY = 71;

enum class Arms { Rest, Walk, WindUp, Sweep, Follow, Flung };

struct Pose {
  double bob = 0;     // body lift
  double stride = 0;  // +1 right foot forward, -1 left foot forward
  double breath = 0;  // 0..1, standing chest rise
  Arms arms = Arms::Rest;
  double twist = 0;   // upper body turn toward her right, radians
  bool hurt = false;
};

Vec3 B(double right, double fwd, double up) { return Body(right, fwd, up); }

void AddFace(Figure& f, Vec3 head, double r, double turn, bool hurt) {
  Mat3 t = Mat3::RotZ(turn);
  auto on = [&](double right, double fwd, double up) {
    Vec3 d = t * Normalize(B(right, fwd, up));
    return std::pair<Vec3, Vec3>{head + d * r, d};
  };
  const std::vector<Rgb> eyeColours{pal::kEye, pal::kWhite, {70, 96, 210}};
  for (int s = -1; s <= 1; s += 2) {
    auto [at, n] = on(0.36 * s, 0.9, -0.02);
    if (hurt) {
      std::vector<std::string> rows = s > 0 ? std::vector<std::string>{"k..", ".kk", "k.."}
                                            : std::vector<std::string>{"..k", "kk.", "..k"};
      f.AddDecal({at, n, rows, "k", {pal::kEye}});
    } else {
      f.AddDecal({at, n, {"kk", "kw", "bb", "kk"}, "kwb", eyeColours});
    }
    auto [cheek, cn] = on(0.56 * s, 0.8, -0.36);
    f.AddDecal({cheek, cn, {"pp"}, "p", {pal::kBlush}});
  }
  auto [mouth, mn] = on(0, 0.93, -0.4);
  f.AddDecal({mouth, mn, hurt ? std::vector<std::string>{"mm", "mm"} : std::vector<std::string>{"m"},
              "m", {pal::kMouth}});
}

void AddCrown(Figure& f, Vec3 base, double turn) {
  Mat3 tilt = Mat3::RotZ(turn) * Mat3::RotX(0.25);
  Vec3 up = tilt * Vec3{0, 0, 1};
  f.BeginPart();
  f.Cone(base, base + up * 4.0, 5.6, 6.6, pal::kGold);
  for (int k = 0; k < 5; ++k) {
    double a = turn + kPi / 2 + k * 2 * kPi / 5;
    Vec3 rim = base + up * 3.6 + tilt * Vec3{std::cos(a) * 5.6, std::sin(a) * 5.6, 0};
    f.Cone(rim, rim + up * 3.6, 1.4, 0.4, pal::kGold);
  }
  f.EndPart();
  f.Sphere(base + up * 2.0 + tilt * Vec3{0, 6.4, 0}, 1.7, pal::kRuby);
}

void AddSceptre(Figure& f, Vec3 hand, Vec3 dir) {
  dir = Normalize(dir);
  Vec3 grip = hand - dir * 3.0;
  Vec3 top = hand + dir * 12.0;
  f.Limb(grip, top, 1.0, 1.0, pal::kGold);
  f.Torus(top + dir * 1.2, 2.2, 0.8, pal::kGold, Mat3::AlongZ(dir));
  f.Sphere(top + dir * 2.4, 2.4, pal::kRuby);
}

Figure BuildPrincess(const Pose& p) {
  Figure f;
  const double lift = p.bob;
  const Mat3 turn = Mat3::RotZ(p.twist);
  auto U = [&](double right, double fwd, double up) { return turn * B(right, fwd, up + lift); };

  // Legs in white stockings and red shoes under a knee-length bell skirt
  // that sways with the step.
  for (int s = -1; s <= 1; s += 2) {
    double fwd = p.stride * s * 5.0;
    double raise = (p.stride * s < -0.5) ? 1.5 : 0.0;
    Vec3 ankle = B(3.6 * s, fwd, 3.2 + raise);
    f.BeginPart();
    f.Limb(B(3.4 * s, 0, 13 + lift), ankle, 2.3, 2.0, pal::kFrill);
    f.EndPart();
    f.Ellipsoid(ankle + B(0, 1.6, -0.9), {2.6, 4.0, 2.3}, pal::kShoeRed);
  }
  Vec3 hem = B(0, p.stride * 0.8, 10.5 + lift);
  f.Cone(hem, B(0, 0, 26 + lift), 13.5, 6.0, pal::kPinkDress);
  f.Torus(hem + B(0, 0, 0.5), 13.1, 1.3, pal::kFrill, Mat3::RotX(p.stride * 0.04));
  f.Ellipsoid(U(0, 0, 29.5 + 0.5 * p.breath), {6.8, 5.2, 6.2}, pal::kPinkDress, turn);
  f.Torus(U(0, 0, 24.5), 6.2, 1.5, pal::kGold);
  f.Torus(U(0, 0.2, 34.5 + 0.5 * p.breath), 3.8, 1.4, pal::kFrill);

  // Arms.
  Vec3 hand[2];  // [0] left, [1] right
  Vec3 sceptreDir = B(0.1, 0.35, 1);
  switch (p.arms) {
    case Arms::Rest:
      hand[0] = U(-9.5, 1.5, 22.5 + 0.4 * p.breath);
      hand[1] = U(9.5, 2.5, 22.5 + 0.4 * p.breath);
      break;
    case Arms::Walk:
      hand[0] = U(-9.5, p.stride * 4.0 + 1, 22.5);
      hand[1] = U(9.5, -p.stride * 4.0 + 2, 22.5);
      sceptreDir = B(0.1, 0.35 - p.stride * 0.3, 1);
      break;
    case Arms::WindUp:
      // Cocked high over her left shoulder.
      hand[0] = U(-9, 4, 25);
      hand[1] = U(-7, 4, 37);
      sceptreDir = turn * B(-0.85, 0.15, 0.55);
      break;
    case Arms::Sweep:
      hand[0] = U(-9.5, -1, 24);
      hand[1] = U(4, 11, 29);
      sceptreDir = turn * B(0.25, 1, 0.1);
      break;
    case Arms::Follow:
      hand[0] = U(-9.5, -3, 27);
      hand[1] = U(12, 3, 28);
      sceptreDir = turn * B(1, -0.2, 0.15);
      break;
    case Arms::Flung:
      hand[0] = U(-12, 3, 41);
      hand[1] = U(12, 3, 41);
      sceptreDir = B(0.8, -0.3, 0.5);
      break;
  }
  for (int s = 0; s < 2; ++s) {
    double side = s ? 1 : -1;
    Vec3 shoulder = U(7.0 * side, 0, 32.0 + 0.5 * p.breath);
    f.BeginPart();
    f.Limb(shoulder, hand[s], 2.0, 1.7, pal::kSkin);
    f.Sphere(hand[s], 2.4, pal::kSkin);
    f.EndPart();
    f.Sphere(shoulder + B(0.6 * side, 0, 0.6), 3.9, pal::kPinkDress);
  }
  AddSceptre(f, hand[1], sceptreDir);

  // Head, hair and crown.
  const double headR = 12.5;
  const double headTurn = p.twist * 0.5;
  Mat3 ht = Mat3::RotZ(headTurn);
  Vec3 head = B(0, 0.5, 46 + lift + 0.3 * p.breath);
  f.Sphere(head, headR, pal::kSkin);
  f.BeginPart();
  int hair = f.Ellipsoid(head + ht * B(0, -1.0, 1.6), {13.7, 13.6, 13.4}, pal::kGoldHair, ht);
  f.Cut(hair, {0, 0.75, -0.66}, 2.2);
  f.Ellipsoid(head + ht * B(0, -7.5, -11), {11.5, 5.5, 15}, pal::kGoldHair, ht);
  for (int s = -1; s <= 1; s += 2)
    f.Ellipsoid(head + ht * B(11.2 * s, -0.8, -6.5), {3.6, 4.2, 8.5}, pal::kGoldHair, ht);
  f.EndPart();
  // A bow at the back of her head.
  f.BeginPart();
  for (int s = -1; s <= 1; s += 2)
    f.Ellipsoid(head + ht * B(4.2 * s, -12.6, 1.0), {4.0, 1.8, 2.8}, pal::kPinkDress,
                ht * Mat3::RotY(0.35 * s));
  f.EndPart();
  f.Sphere(head + ht * B(0, -13.0, 1.0), 1.8, pal::kPinkDress);
  AddFace(f, head, headR, headTurn, p.hurt);
  AddCrown(f, head + ht * B(0, -1.6, 11.2), headTurn);
  return f;
}

// The arc her sceptre leaves in the follow-through: a crescent on her
// right-hand side, from ahead of her round to her side and past it. It runs
// through the points 36 pixels out along each axis, where the swing catches
// (a rounded square about her centre).
void AddSwingArc(Sprite& s, Heading h, double reach) {
  double fa = std::atan2(h.dy, h.dx);
  double a0 = fa - 0.15, a1 = fa + kPi / 2 + 0.55;
  const double cx = kCell / 2.0, cy = kCell / 2.0;
  auto squareish = [](double a) {
    double c = std::pow(std::fabs(std::cos(a)), 5), d = std::pow(std::fabs(std::sin(a)), 5);
    return 1.0 / std::pow(c + d, 1.0 / 5);
  };
  std::vector<Pt> outer, inner;
  const int steps = 48;
  for (int i = 0; i <= steps; ++i) {
    double t = static_cast<double>(i) / steps;
    double a = a0 + (a1 - a0) * t;
    double w = 7.5 * std::sin(kPi * std::pow(t, 1.6));  // widest past the middle
    double k = squareish(a);
    double ro = (reach + w * 0.4) * k, ri = (reach - w * 0.6) * k;
    outer.push_back({cx + ro * std::cos(a), cy + ro * std::sin(a)});
    inner.push_back({cx + ri * std::cos(a), cy + ri * std::sin(a)});
  }
  std::vector<Pt> poly = outer;
  poly.insert(poly.end(), inner.rbegin(), inner.rend());
  Mask band(s.Width(), s.Height());
  AddPolygon(band, poly);
  // Bright core, a pale rim, a soft pink edge.
  Sprite arc(s.Width(), s.Height());
  arc.Fill(band, {255, 236, 150});
  Mask core(s.Width(), s.Height());
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (band.Get(x, y) && band.Get(x - 1, y) && band.Get(x + 1, y) && band.Get(x, y - 1) &&
          band.Get(x, y + 1))
        core.Set(x, y);
  arc.Fill(core, pal::kWhite);
  arc.Outline({255, 150, 196});
  arc.Over(s);
  s = arc;
}

}  // namespace

Sprite PrincessCell(int col, int row) {
  Pose p;
  const Heading h = kFacings[row];
  bool arc = false;
  if (col <= 1) {
    p.breath = col;
  } else if (col <= 5) {
    static const double kStride[4] = {-1, -0.35, 0.35, 1};
    static const double kBob[4] = {0, 0.9, 0.9, 0};
    p.arms = Arms::Walk;
    p.stride = kStride[col - 2];
    p.bob = kBob[col - 2];
  } else if (col == 6) {
    p.arms = Arms::WindUp;
    p.twist = -0.45;
  } else if (col == 7) {
    p.arms = Arms::Sweep;
    p.twist = 0.1;
  } else if (col == 8) {
    p.arms = Arms::Follow;
    p.twist = 0.5;
    arc = true;
  } else {
    p.arms = Arms::Flung;
    p.hurt = true;
  }
  View v;
  v.yaw = YawFacing(h.dx, h.dy);
  v.anchorX = kAnchorX;
  v.anchorY = kAnchorY;
  if (p.hurt) v.tilt = Mat3::RotX(0.3);
  Sprite s = RenderFigure(BuildPrincess(p), kCell, kCell, v);
  s.Outline(pal::kInk);
  if (arc) AddSwingArc(s, h, 36);
  return s;
}

Sprite PrincessPortrait(int size, double scale) {
  View v;
  v.scale = scale;
  v.anchorX = size / 2.0;
  // Her head (46 up) in the middle of the picture, a little low to fit the crown.
  v.anchorY = size * 0.56 + 46 * 0.8660254 * scale;
  Sprite s = RenderFigure(BuildPrincess(Pose{}), size, size, v);
  s.Outline(pal::kInk);
  return s;
}

bool WritePrincess(const std::string& outDir) {
  Sheet sheet(12, 8, kCell, kCell, pal::kKeyMagenta);
  for (int row = 0; row < 8; ++row) {
    for (int col = 0; col <= 8; ++col) sheet.Put(col, row, PrincessCell(col, row));
    if (row < 4) sheet.Put(11, row, PrincessCell(11, row));
  }
  return sheet.Write(outDir + "BMP/princess.bmp");
}

}  // namespace art
