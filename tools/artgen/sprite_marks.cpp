/*
 * Draws small marks in screen pixels over a finished sprite. Each mark is rasterised into a mask
 * of the target's size, painted and outlined on a sprite of its own, and then combined with the
 * target, so its outline does not run around the figure. Randomness comes from a Dice seeded by
 * the caller, so the order of draws is part of the picture.
 */
#include "sprite_marks.h"

#include <cmath>
#include <vector>

#include "figure_math.h"
#include "palette.h"
#include "sprite_shapes.h"

namespace art {

uint32_t Dice::Next() {
  // xorshift32
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

// Uses one draw and has 100000 steps: for 5 to 8, a remainder of 50000 gives 6.5.
double Dice::Range(double lo, double hi) { return lo + (hi - lo) * (Next() % 100000) / 100000.0; }

void DrawStar(Sprite& s, double cx, double cy, double r, double turn) {
  std::vector<Pt> pts;
  for (int i = 0; i < 10; ++i) {
    // Ten corners 36 degrees apart, alternately outer and inner. Screen y grows downwards, so
    // starting at -90 degrees makes an unturned star point up.
    double a = -kPi / 2 + turn + i * kPi / 5;
    double rr = (i % 2) ? r * 0.45 : r;
    pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
  }
  Mask m(s.Width(), s.Height());
  AddPolygon(m, pts);
  AddCircle(m, cx, cy, r * 0.35);
  Sprite star(s.Width(), s.Height());
  PaintBevel(star, m, pal::kSpark);
  star.Outline(pal::kInk);
  s.Over(star);
}

void DrawDizzyStars(Sprite& s, double cx, double cy, double ringW, double ringH, double phase) {
  for (int i = 0; i < 3; ++i) {
    double a = phase + i * 2 * kPi / 3;
    // Stars low on the ring have a larger sine and are drawn bigger, up to 3.8 against 2.6 at the
    // top, so they seem nearer.
    DrawStar(s, cx + ringW * std::cos(a), cy + ringH * std::sin(a), 3.2 + 0.6 * std::sin(a), a);
  }
}

void DrawBolt(Sprite& s, double x0, double y0, double x1, double y1, int kinks, double jitter,
              Dice& dice, bool thick) {
  std::vector<Pt> pts{{x0, y0}};
  double nx = -(y1 - y0), ny = x1 - x0;
  double len = std::sqrt(nx * nx + ny * ny);
  // A bolt of no length keeps a zero normal, which avoids dividing by zero. Otherwise (nx, ny) is
  // the unit vector across the bolt, along which the kinks are moved.
  if (len > 0) {
    nx /= len;
    ny /= len;
  }
  for (int k = 1; k < kinks; ++k) {
    double t = static_cast<double>(k) / kinks;
    // Sharp zigzag: the kinks alternate sides.
    double off = (k % 2 ? 1 : -1) * dice.Range(jitter * 0.5, jitter);
    pts.push_back({x0 + (x1 - x0) * t + nx * off, y0 + (y1 - y0) * t + ny * off});
  }
  pts.push_back({x1, y1});
  Mask core(s.Width(), s.Height());
  for (size_t i = 0; i + 1 < pts.size(); ++i) AddLine(core, pts[i], pts[i + 1], thick ? 2.2 : 1.0);
  Sprite bolt(s.Width(), s.Height());
  bolt.Fill(core, thick ? pal::kWhite : Rgb{255, 250, 190});
  bolt.Outline(pal::kSpark.base);
  s.Over(bolt);
}

void DrawSparks(Sprite& s, double cx, double cy, double r, int count, uint32_t seed) {
  Dice dice(seed);
  for (int i = 0; i < count; ++i) {
    double a = dice.Range(0, 2 * kPi);
    // With r = 8 a bolt starts 4 to 6 pixels out and ends 5 to 8 further.
    double r0 = dice.Range(r * 0.5, r * 0.75), r1 = r0 + dice.Range(5, 8);
    double turn = dice.Range(-0.5, 0.5);
    DrawBolt(s, cx + r0 * std::cos(a), cy + r0 * std::sin(a), cx + r1 * std::cos(a + turn),
             cy + r1 * std::sin(a + turn), 4, 1.8, dice);
  }
}

void DrawSweat(Sprite& s, double cx, double cy) {
  Mask m(s.Width(), s.Height());
  AddCircle(m, cx, cy + 1.5, 1.8);
  AddPolygon(m, {{cx - 1.5, cy + 1.2}, {cx, cy - 2.5}, {cx + 1.5, cy + 1.2}});
  Sprite drop(s.Width(), s.Height());
  PaintBevel(drop, m, pal::kSapphire);
  drop.Outline(pal::kInk);
  s.Over(drop);
}

void DrawSpeedLines(Sprite& s, double cx, double cy, double dx, double dy, double spread,
                    double length, int count, uint32_t seed) {
  Dice dice(seed);
  // The direction must not be zero, since it is divided by its length.
  double l = std::sqrt(dx * dx + dy * dy);
  dx /= l;
  dy /= l;
  Sprite lines(s.Width(), s.Height());
  Mask m(s.Width(), s.Height());
  for (int i = 0; i < count; ++i) {
    // Spaces the lines evenly across the direction, then shifts each by up to a pixel: three lines
    // with spread 7 start from -7, 0 and 7. A single line is centred, without dividing by zero.
    double off = (count > 1 ? (i / (count - 1.0) - 0.5) * 2 : 0) * spread + dice.Range(-1, 1);
    double back = dice.Range(0, length * 0.3);
    double sx = cx - dy * off - dx * back, sy = cy + dx * off - dy * back;
    double len = length * dice.Range(0.6, 1.0);
    AddLine(m, {sx, sy}, {sx - dx * len, sy - dy * len}, 1.1);
  }
  lines.Fill(m, pal::kWhite);
  lines.Outline({150, 200, 255});
  // Here the figure goes over the marks, so the lines pass behind it.
  lines.Over(s);
  s = lines;
}

}  // namespace art
