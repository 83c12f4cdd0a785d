// The dragon fight's small pictures, 48 x 48 cells on a magenta key:
//   row 0  a flame of the breath in four flickering frames;
//   row 1  a fireball in two frames, and the glow in the mouth before a volley;
//   row 2  the burst of a blow on the head in three frames (the first one,
//          a twinkle, also circles the stunned head);
//   row 3  the white clink of a member glancing off the wings;
//   row 4  two streaks of the wing gust.
#include <cmath>
#include <vector>

#include "figure_math.h"
#include "palette.h"
#include "sprite_dragon.h"
#include "sprite_shapes.h"
#include "sprite_sheet.h"
#include "sprites_internal.h"

namespace art {
namespace {

constexpr int kCell = 48;
constexpr Tone kFlameOuter{{255, 170, 70}, {236, 84, 34}, {176, 38, 30}, {96, 18, 26}};
constexpr Tone kFlameMid{{255, 246, 170}, {255, 196, 60}, {246, 136, 36}, {176, 70, 24}};
constexpr Rgb kFlameCore{255, 252, 228};
constexpr Tone kClink{{255, 255, 255}, {214, 232, 255}, {150, 176, 220}, {70, 86, 140}};
constexpr Tone kWind{{240, 255, 255}, {196, 238, 250}, {140, 196, 226}, {80, 130, 170}};

// A flame tongue: round at the bottom, pointed at the top, its tip swaying.
std::vector<Pt> Tongue(double cx, double bottom, double width, double height, double sway) {
  std::vector<Pt> pts;
  for (int i = 0; i <= 24; ++i) {
    const double t = i / 24.0;  // 0 .. 1 around from the tip down the right and up the left
    const double a = t * 2 * kPi;
    const double up = (1 - std::cos(a)) / 2;  // 0 at the tip, 1 at the bottom
    const double side = std::sin(a);
    const double w = width / 2 * std::pow(up, 0.6);
    pts.push_back({cx + side * w + sway * (1 - up) * (1 - up), bottom - height + up * height});
  }
  return pts;
}

Sprite Flame(int frame) {
  Sprite s(kCell, kCell);
  const double sway = std::sin(frame * kPi / 2) * 5;
  const double lift = (frame % 2) * 3;
  Mask outer(kCell, kCell), mid(kCell, kCell), core(kCell, kCell);
  AddPolygon(outer, Tongue(24, 44, 30, 36 + lift, sway));
  AddPolygon(outer, Tongue(14, 44, 14, 22 - lift, -sway * 0.7 - 2));
  AddPolygon(outer, Tongue(34, 44, 14, 20 + lift, sway * 0.6 + 2));
  AddPolygon(mid, Tongue(24, 42, 20, 26 + lift, sway * 0.8));
  AddPolygon(core, Tongue(24, 40, 10, 13 + lift / 2, sway * 0.5));
  PaintBevel(s, outer, kFlameOuter, 2);
  PaintBevel(s, mid, kFlameMid, 1);
  s.Fill(core, kFlameCore);
  // Embers thrown up beside it.
  const int ex = frame % 2 == 0 ? 10 : 38, ey = 6 + frame * 3;
  s.Set(ex, ey, kFlameMid.light);
  s.Set(ex + 1, ey, kFlameMid.base);
  s.Outline(kFlameOuter.line);
  return s;
}

Sprite Fireball(int frame) {
  Sprite s(kCell, kCell);
  Mask corona(kCell, kCell), ball(kCell, kCell), core(kCell, kCell);
  std::vector<Pt> pts;
  for (int i = 0; i < 16; ++i) {
    const double a = i * kPi / 8 + frame * kPi / 16;
    const double r = i % 2 ? 11.0 : 16.0;
    pts.push_back({24 + r * std::cos(a), 24 + r * std::sin(a)});
  }
  AddPolygon(corona, pts);
  AddCircle(ball, 24, 24, 10.5);
  AddCircle(core, 22, 22, 5);
  PaintBevel(s, corona, kFlameOuter, 2);
  PaintBevel(s, ball, kFlameMid, 2);
  s.Fill(core, kFlameCore);
  s.Outline(kFlameOuter.line);
  return s;
}

// A glow swelling in the jaws: rings of heat and motes drawn in.
Sprite MouthGlow() {
  Sprite s(kCell, kCell);
  Mask outer(kCell, kCell), inner(kCell, kCell);
  AddEllipse(outer, 24, 26, 17, 11);
  AddEllipse(inner, 24, 26, 9, 6);
  PaintBevel(s, outer, kFlameOuter, 2);
  s.Fill(inner, kFlameCore);
  for (int k = 0; k < 6; ++k) {
    const double a = k * kPi / 3 + 0.3;
    s.Set(static_cast<int>(24 + 21 * std::cos(a)), static_cast<int>(26 + 14 * std::sin(a)), kFlameMid.light);
  }
  s.Outline(kFlameOuter.line);
  return s;
}

Mask Star(double cx, double cy, double outer, double inner, int points, double turn) {
  std::vector<Pt> pts;
  for (int i = 0; i < points * 2; ++i) {
    const double a = turn + i * kPi / points;
    const double r = i % 2 ? inner : outer;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  Mask m(kCell, kCell);
  AddPolygon(m, pts);
  return m;
}

Sprite HitBurst(int frame) {
  Sprite s(kCell, kCell);
  if (frame == 0) {
    // A small gold twinkle.
    PaintBevel(s, Star(24, 24, 9, 3, 4, -kPi / 2), pal::kSpark, 1);
    Mask dot(kCell, kCell);
    AddCircle(dot, 24, 24, 2);
    s.Fill(dot, pal::kWhite);
  } else if (frame == 1) {
    PaintBevel(s, Star(24, 24, 20, 8, 8, 0), kFlameMid, 2);
    PaintBevel(s, Star(24, 24, 11, 5, 8, kPi / 8), pal::kSpark, 1);
    Mask dot(kCell, kCell);
    AddCircle(dot, 24, 24, 4);
    s.Fill(dot, pal::kWhite);
  } else {
    // Bits flying apart.
    Mask bits(kCell, kCell);
    for (int k = 0; k < 8; ++k) {
      const double a = k * kPi / 4 + kPi / 8;
      AddLine(bits, {24 + 13 * std::cos(a), 24 + 13 * std::sin(a)}, {24 + 20 * std::cos(a), 24 + 20 * std::sin(a)},
              2.2);
    }
    s.Fill(bits, kFlameMid.base);
  }
  s.Outline(kFlameOuter.line);
  return s;
}

Sprite Clink(int frame) {
  Sprite s(kCell, kCell);
  const double reach = 8 + frame * 6;
  Mask rays(kCell, kCell);
  for (int k = 0; k < 6; ++k) {
    const double a = k * kPi / 3 - kPi / 2;
    AddLine(rays, {24 + (reach - 7) * std::cos(a), 24 + (reach - 7) * std::sin(a)},
            {24 + reach * std::cos(a), 24 + reach * std::sin(a)}, frame == 2 ? 1.4 : 2.0);
  }
  PaintBevel(s, rays, kClink, 1);
  if (frame < 2) PaintBevel(s, Star(24, 24, 8 - frame * 2, 2.5, 4, kPi / 4), kClink, 1);
  s.Outline(kClink.line);
  return s;
}

Sprite Gust(int frame) {
  Sprite s(kCell, kCell);
  Mask m(kCell, kCell);
  const double shift = frame * 8;
  AddArc(m, 14 + shift, 12, 12, 15, 0.2, 2.2, 0.3);
  AddArc(m, 34 - shift, 30, 10, 12.5, 0.4, 2.4, 0.3);
  PaintBevel(s, m, kWind, 1);
  return s;
}

}  // namespace

bool WriteDragonFire(const std::string& outDir) {
  Sheet sheet(4, 5, kCell, kCell, pal::kKeyMagenta);
  for (int f = 0; f < 4; ++f) sheet.Put(f, 0, Flame(f));
  sheet.Put(0, 1, Fireball(0));
  sheet.Put(1, 1, Fireball(1));
  sheet.Put(2, 1, MouthGlow());
  for (int f = 0; f < 3; ++f) {
    sheet.Put(f, 2, HitBurst(f));
    sheet.Put(f, 3, Clink(f));
  }
  sheet.Put(0, 4, Gust(0));
  sheet.Put(1, 4, Gust(1));
  return sheet.Write(outDir + "bmp/boss01/dragon_fire.bmp");
}

}  // namespace art
