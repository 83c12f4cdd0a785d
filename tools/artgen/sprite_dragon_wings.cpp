// The dragon's body with its wings spread, 600 x 250 on a magenta key, in
// three frames of a flap: raised (also the still pose), level, and down.
// Its neck rises toward the upper left, where the head picture is drawn
// over it (the head covers picture x 50-229, y 0-113).
#include <cmath>
#include <vector>

#include "palette.h"
#include "sprite_dragon.h"
#include "sprite_shapes.h"
#include "sprites_internal.h"

namespace art {
namespace {

constexpr int kW = 600, kH = 250;

struct WingPose {
  double armAngle, armLength;  // degrees on screen (0 right, 90 down), left wing
  double fingerAngle[4];
  double fingerLength[4];
};

constexpr WingPose kFlap[3] = {
    {-150, 100, {-162, 176, 150, 122}, {108, 132, 122, 100}},
    {-172, 104, {-176, 164, 140, 116}, {124, 132, 118, 96}},
    {168, 98, {162, 141, 119, 100}, {120, 126, 112, 90}},
};

Pt Polar(Pt from, double degrees, double length) {
  double a = degrees * kPi / 180;
  return {from.x + length * std::cos(a), from.y + length * std::sin(a)};
}

// A trailing edge from a to b that curves in toward `pull`.
void Scallop(std::vector<Pt>& out, Pt a, Pt b, Pt pull) {
  Pt mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
  Pt c{mid.x + (pull.x - mid.x) * 0.3, mid.y + (pull.y - mid.y) * 0.3};
  for (int i = 1; i < 10; ++i) {
    double t = i / 10.0;
    double u = 1 - t;
    out.push_back({u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y});
  }
}

// A bone that narrows from `w0` to `w1`.
void Bone(Mask& m, Pt a, Pt b, double w0, double w1) {
  const int steps = 6;
  for (int i = 0; i < steps; ++i) {
    double t0 = static_cast<double>(i) / steps, t1 = static_cast<double>(i + 1) / steps;
    Pt p0{a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0};
    Pt p1{a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1};
    AddLine(m, p0, p1, w0 + (w1 - w0) * t0);
  }
}

void Claw(Mask& m, Pt at, double degrees, double length) {
  Pt tip = Polar(at, degrees, length);
  Pt l = Polar(at, degrees + 90, length * 0.35), r = Polar(at, degrees - 90, length * 0.35);
  AddPolygon(m, {l, tip, r});
}

Sprite LeftWing(const WingPose& pose) {
  const Pt shoulder{262, 92}, hip{266, 168};
  const Pt wrist = Polar(shoulder, pose.armAngle, pose.armLength);
  Pt tips[4];
  for (int i = 0; i < 4; ++i) tips[i] = Polar(wrist, pose.fingerAngle[i], pose.fingerLength[i]);

  Sprite s(kW, kH);
  constexpr Tone kDark{{190, 70, 100}, {134, 36, 74}, {100, 24, 62}, {58, 12, 40}};
  for (int i = 0; i < 4; ++i) {
    std::vector<Pt> panel;
    if (i < 3) {
      panel = {wrist, tips[i]};
      Scallop(panel, tips[i], tips[i + 1], wrist);
      panel.push_back(tips[i + 1]);
    } else {
      panel = {shoulder, wrist, tips[3]};
      Scallop(panel, tips[3], hip, wrist);
      panel.push_back(hip);
    }
    Mask m(kW, kH);
    AddPolygon(m, panel);
    PaintBevelFrom(s, m, i % 2 ? kDark : pal::kDragonWing, 2, 0, -1);
  }
  Mask bones(kW, kH), claws(kW, kH);
  Bone(bones, shoulder, wrist, 15, 10);
  for (int i = 0; i < 4; ++i) {
    Bone(bones, wrist, tips[i], 7, 3);
    Claw(claws, tips[i], pose.fingerAngle[i], 7);
  }
  AddCircle(bones, wrist.x, wrist.y, 7);
  Claw(claws, Polar(wrist, pose.armAngle - 70, 5), pose.armAngle - 70, 12);
  Sprite frame(kW, kH);
  PaintBevel(frame, bones, pal::kDragonRed, 2);
  frame.Outline(pal::kDragonRed.line);
  PaintBevel(frame, claws, pal::kHorn, 1);
  s.Over(frame);
  return s;
}

// Gold belly plates get a dark seam every few rows.
void BellySeams(Sprite& s, int top, int bottom, int step) {
  const Tone& b = pal::kDragonBelly;
  for (int y = top; y < bottom; y += step)
    for (int x = 0; x < kW; ++x) {
      Rgb c = s.At(x, y);
      if (s.On(x, y) && (c == b.light || c == b.base || c == b.shade)) s.Set(x, y, b.shade == c ? b.line : b.shade);
    }
}

Figure DragonBody() {
  Figure f;
  auto P = DragonPoint;
  // Tail curling away behind, to the lower right.
  f.BeginPart();
  f.Limb(P(318, 182, -30), P(372, 214, -24), 17, 12, pal::kDragonRed);
  f.Limb(P(372, 214, -24), P(424, 230, -16), 12, 8, pal::kDragonRed);
  f.Limb(P(424, 230, -16), P(462, 232, -10), 8, 4, pal::kDragonRed);
  f.EndPart();
  f.Ellipsoid(P(474, 230, -8), {11, 3, 7}, pal::kDragonRed);
  for (int s = -1; s <= 1; s += 2) {
    double cx = 300 + s * 42;
    // Hind legs hanging below.
    f.Ellipsoid(P(cx, 182, 6), {24, 20, 22}, pal::kDragonRed);
    f.Limb(P(cx - s * 4, 196, 16), P(cx - s * 6, 226, 26), 11, 8, pal::kDragonRed);
    f.Ellipsoid(P(cx - s * 7, 232, 30), {12, 11, 6}, pal::kDragonRed);
    for (int k = -1; k <= 1; ++k)
      f.Cone(P(cx - s * 7 + k * 6, 235, 38), P(cx - s * 7 + k * 7.5, 243, 44), 2.6, 0.3, pal::kHorn);
    // Shoulders where the wings join.
    f.Sphere(P(300 + s * 38, 92, -6), 21, pal::kDragonRed);
  }
  f.Ellipsoid(P(300, 124, 0), {52, 42, 64}, pal::kDragonRed);
  f.Ellipsoid(P(300, 136, 30), {33, 18, 52}, pal::kDragonBelly);
  // Forearms held up in front of the chest, claws curled.
  for (int s = -1; s <= 1; s += 2) {
    double cx = 300 + s * 45;
    f.BeginPart();
    f.Limb(P(cx, 110, 24), P(cx - s * 14, 148, 42), 11, 8, pal::kDragonRed);
    f.Limb(P(cx - s * 14, 148, 42), P(cx - s * 2, 168, 54), 8, 7, pal::kDragonRed);
    f.EndPart();
    f.Ellipsoid(P(cx - s * 1, 173, 56), {9, 7, 7}, pal::kDragonRed);
    for (int k = -1; k <= 1; ++k)
      f.Cone(P(cx - s * 1 + k * 5, 176, 60), P(cx - s * 1 + k * 6, 184, 64), 2.2, 0.3, pal::kHorn);
  }
  // The neck, rising to the upper left under the head.
  const struct {
    double x, y, r;
  } neck[] = {{300, 82, 27}, {272, 52, 23}, {240, 32, 20}, {206, 28, 19}, {176, 34, 18}};
  f.BeginPart();
  for (size_t i = 0; i + 1 < sizeof(neck) / sizeof(neck[0]); ++i)
    f.Limb(P(neck[i].x, neck[i].y, 0), P(neck[i + 1].x, neck[i + 1].y, 4), neck[i].r, neck[i + 1].r,
           pal::kDragonRed);
  f.EndPart();
  f.BeginPart();
  for (size_t i = 0; i + 1 < sizeof(neck) / sizeof(neck[0]); ++i)
    f.Limb(P(neck[i].x, neck[i].y + neck[i].r * 0.35, neck[i].r * 0.62),
           P(neck[i + 1].x, neck[i + 1].y + neck[i + 1].r * 0.35, neck[i + 1].r * 0.62),
           neck[i].r * 0.5, neck[i + 1].r * 0.5, pal::kDragonBelly);
  f.EndPart();
  // Spines along the back of the neck.
  for (int i = 0; i < 3; ++i) {
    double x = 292 - i * 28, y = 60 - i * 24;
    f.Cone(P(x, y, -10), P(x + 8, y - 20, -16), 5, 0.5, pal::kHorn);
  }
  return f;
}

}  // namespace

bool WriteDragonWings(const std::string& outDir) {
  Sprite body = RenderFigure(DragonBody(), kW, kH, DragonView());
  AddScales(body, pal::kDragonRed);
  bool ok = true;
  for (int frame = 0; frame < 3; ++frame) {
    Sprite left = LeftWing(kFlap[frame]);
    Sprite s = left;
    s.Over(left.MirroredX());
    s.Over(body);
    BellySeams(s, 84, 200, 9);
    s.Outline(pal::kInk);
    Canvas out(kW, kH, pal::kKeyMagenta);
    s.StampInto(out, 0, 0);
    ok = out.WriteBmp(outDir + "bmp/boss01/dragon_haba0" + std::to_string(frame) + ".bmp") && ok;
  }
  return ok;
}

}  // namespace art
