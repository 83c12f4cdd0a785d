// The stunning field the mage casts: 250 x 250 on the black key, centred on
// (125, 125). A crackling ring of lightning, bolts running out from the
// middle, and a sparse glow between them so the ground shows through.
#include <cmath>

#include "figure_math.h"
#include "palette.h"
#include "sprite_marks.h"
#include "sprite_shapes.h"
#include "sprites_internal.h"

namespace art {
namespace {

constexpr int kSize = 250;
constexpr double kCentre = 125;

// A closed ring of lightning around the centre.
void LightningRing(Sprite& s, double radius, double jitter, int segments, bool thick, Dice& dice) {
  std::vector<Pt> pts;
  for (int i = 0; i < segments; ++i) {
    double a = i * 2 * kPi / segments;
    double r = radius + dice.Range(-jitter, jitter);
    pts.push_back({kCentre + r * std::cos(a), kCentre + r * std::sin(a)});
  }
  for (int i = 0; i < segments; ++i) {
    Pt a = pts[i], b = pts[(i + 1) % segments];
    DrawBolt(s, a.x, a.y, b.x, b.y, 2, 1.0, dice, thick);
  }
}

}  // namespace

bool WriteShockField(const std::string& outDir) {
  Sprite s(kSize, kSize);
  Dice dice(4242);

  // The glow: a sparse lattice of dots, denser and paler toward the rim.
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      double r = std::hypot(x + 0.5 - kCentre, y + 0.5 - kCentre);
      if (r > 114) continue;
      bool sparse = (x % 4 == 0) && (y % 4 == 0) && ((x + y) % 8 == 0);
      bool rim = r > 96 && (x + y) % 2 == 0 && (y % 2 == 0);
      bool inner = r < 30 && (x + y) % 3 == 0 && (x % 2 == 0);
      if (rim) s.Set(x, y, {110, 170, 255});
      else if (sparse || inner) s.Set(x, y, {64, 104, 214});
    }

  // Bolts from the middle out to the rim, with a fork on each.
  const int kBolts = 9;
  for (int i = 0; i < kBolts; ++i) {
    double a = i * 2 * kPi / kBolts + dice.Range(-0.2, 0.2);
    double r0 = 18, r1 = dice.Range(96, 112);
    double x1 = kCentre + r1 * std::cos(a), y1 = kCentre + r1 * std::sin(a);
    DrawBolt(s, kCentre + r0 * std::cos(a), kCentre + r0 * std::sin(a), x1, y1, 9, 6, dice, i % 3 == 0);
    double fr = dice.Range(45, 75), fa = a + (i % 2 ? 0.35 : -0.35);
    double bx = kCentre + fr * std::cos(a), by = kCentre + fr * std::sin(a);
    DrawBolt(s, bx, by, bx + 26 * std::cos(fa), by + 26 * std::sin(fa), 4, 3, dice);
  }
  // The rim: a bright crackling ring and a fainter inner one.
  LightningRing(s, 116, 4.5, 56, true, dice);
  LightningRing(s, 104, 3.0, 40, false, dice);
  LightningRing(s, 20, 2.5, 12, false, dice);
  // Loose sparks flying off the ring.
  for (int i = 0; i < 14; ++i) {
    double a = dice.Range(0, 2 * kPi), r = dice.Range(112, 121);
    double x = kCentre + r * std::cos(a), y = kCentre + r * std::sin(a);
    DrawBolt(s, x, y, x + 4 * std::cos(a + 0.8), y + 4 * std::sin(a + 0.8), 2, 1.2, dice);
  }

  Canvas out(kSize, kSize, pal::kKeyBlack);
  s.StampInto(out, 0, 0);
  return out.WriteBmp(outDir + "BMP/biribiri.bmp");
}

}  // namespace art
