// The screen frame drawn over everything: 800 x 600 on the black key, the
// 768 x 576 play area at (16, 12) left exactly black so the game shows
// through. The margins are a royal-blue band between gold mouldings, with
// gold studs, sapphires at the middle of each side and rubies at the corners.
// Also the two small pictures the game loads but never draws.
#include <algorithm>
#include <cmath>

#include "figure_math.h"
#include "palette.h"
#include "sprite_shapes.h"
#include "sprites_internal.h"

namespace art {
namespace {

constexpr int kW = 800, kH = 600;
constexpr int kLeft = 16, kTop = 12, kRight = 784, kBottom = 588;  // play area, right/bottom exclusive

constexpr Rgb kField{44, 36, 104};
constexpr Rgb kFieldDot{70, 58, 142};
constexpr Rgb kFieldDark{32, 26, 78};

bool InPlay(int x, int y) { return x >= kLeft && x < kRight && y >= kTop && y < kBottom; }

// How far a margin pixel lies outside the play area (1 = touching it).
int InnerDistance(int x, int y) {
  int dx = std::max({kLeft - x, x - (kRight - 1), 0});
  int dy = std::max({kTop - y, y - (kBottom - 1), 0});
  return std::max(dx, dy);
}

void Jewel(Sprite& s, double cx, double cy, double r, const Tone& stone) {
  Mask setting(kW, kH), gem(kW, kH);
  AddCircle(setting, cx, cy, r + 1.5);
  AddCircle(gem, cx, cy, r);
  PaintBevel(s, setting, pal::kGold);
  PaintBevel(s, gem, stone, 1);
  s.Set(static_cast<int>(cx - r * 0.4), static_cast<int>(cy - r * 0.4), pal::kWhite);
}

void Stud(Sprite& s, double cx, double cy) {
  Mask m(kW, kH);
  AddPolygon(m, {{cx, cy - 3.5}, {cx + 3.5, cy}, {cx, cy + 3.5}, {cx - 3.5, cy}});
  PaintBevel(s, m, pal::kGold);
}

}  // namespace

bool WriteFrame(const std::string& outDir) {
  Sprite s(kW, kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      if (InPlay(x, y)) continue;
      int outer = std::min({x, y, kW - 1 - x, kH - 1 - y});
      int inner = InnerDistance(x, y);
      bool farSide = x >= kRight || y >= kBottom;  // right and bottom bands face away from the light
      Rgb c;
      if (outer == 0 || inner == 1) c = pal::kInk;
      else if (outer <= 2) c = farSide ? pal::kGold.shade : (outer == 1 ? pal::kGold.light : pal::kGold.base);
      else if (inner <= 3) c = farSide ? (inner == 2 ? pal::kGold.light : pal::kGold.base) : pal::kGold.shade;
      else if (outer == 3 || inner == 4) c = kFieldDark;
      else c = ((x + y) % 4 == 0 && (x - y) % 8 == 0) ? kFieldDot : kField;
      s.Set(x, y, c);
    }
  // Studs along each band, jewels at the middles and the corners.
  for (int x = 40; x < kW - 30; x += 32)
    if (std::abs(x - kW / 2) > 20) {
      Stud(s, x + 0.5, kTop / 2.0);
      Stud(s, x + 0.5, kH - kTop / 2.0);
    }
  for (int y = 40; y < kH - 30; y += 32)
    if (std::abs(y - kH / 2) > 20) {
      Stud(s, kLeft / 2.0, y + 0.5);
      Stud(s, kW - kLeft / 2.0, y + 0.5);
    }
  Jewel(s, kW / 2.0, kTop / 2.0, 3.5, pal::kSapphire);
  Jewel(s, kW / 2.0, kH - kTop / 2.0, 3.5, pal::kSapphire);
  Jewel(s, kLeft / 2.0, kH / 2.0, 3.5, pal::kSapphire);
  Jewel(s, kW - kLeft / 2.0, kH / 2.0, 3.5, pal::kSapphire);
  const double corners[4][2] = {{8, 6}, {kW - 8, 6}, {8, kH - 6}, {kW - 8, kH - 6}};
  for (const auto& c : corners) Jewel(s, c[0], c[1], 4.0, pal::kRuby);

  Canvas out(kW, kH, pal::kKeyBlack);
  s.StampInto(out, 0, 0);
  // Nothing above may spill into the play area.
  out.FillRect(kLeft, kTop, kRight - kLeft, kBottom - kTop, pal::kKeyBlack);
  return out.WriteBmp(outDir + "BMP/waku.BMP");
}

bool WriteUnusedPictures(const std::string& outDir) {
  // A soft shadow disc and a ring, the size of an enemy.
  Sprite shadow(48, 48), ring(48, 48);
  Mask disc(48, 48), band(48, 48);
  AddEllipse(disc, 24, 24, 16, 8);
  shadow.Fill(disc, {40, 32, 64});
  AddArc(band, 24, 24, 14, 18, 0, 2 * kPi);
  PaintBevel(ring, band, pal::kGold);
  Canvas a(48, 48, pal::kKeyBlack), b(48, 48, pal::kKeyBlack);
  shadow.StampInto(a, 0, 0);
  ring.StampInto(b, 0, 0);
  bool ok = a.WriteBmp(outDir + "BMP/en.BMP");
  return b.WriteBmp(outDir + "BMP/en1.BMP") && ok;
}

}  // namespace art
