// The ending's picture, 400 x 260 on a magenta key: the castle hall's
// throne on its dais between two banners, drawn where the dragon stood.
#include <vector>

#include "figure_math.h"
#include "palette.h"
#include "sprite_dragon.h"
#include "sprite_shapes.h"
#include "sprite_sheet.h"
#include "sprites_internal.h"

namespace art {
namespace {

constexpr int kW = 400, kH = 260;
constexpr Tone kCushion{{255, 150, 170}, {214, 40, 72}, {150, 20, 52}, {80, 10, 32}};

// A banner hanging from a pole with a swallowtail, a gold heart on it.
void Banner(Sprite& s, double cx, const Tone& cloth) {
  Mask pole(kW, kH), cap(kW, kH), flag(kW, kH), trim(kW, kH), heart(kW, kH);
  AddRect(pole, cx - 3, 14, cx + 3, 236);
  AddCircle(cap, cx, 12, 6);
  AddPolygon(flag, {{cx - 28, 28}, {cx + 28, 28}, {cx + 28, 156}, {cx, 138}, {cx - 28, 156}});
  AddRect(trim, cx - 32, 24, cx + 32, 32);
  AddHeart(heart, cx, 66, 26, 24);
  PaintBevel(s, pole, pal::kWood, 1);
  PaintBevel(s, cap, pal::kGold, 1);
  PaintBevel(s, flag, cloth, 2);
  PaintBevel(s, trim, pal::kGold, 1);
  // Folds: darker and lighter stripes down the cloth.
  for (int k = -1; k <= 1; k += 2) {
    Mask fold(kW, kH), shine(kW, kH);
    AddLine(fold, {cx + k * 14, 36}, {cx + k * 14, 140}, 2.5);
    AddLine(shine, {cx + k * 9, 36}, {cx + k * 9, 136}, 1.2);
    s.Fill(fold, cloth.shade);
    s.Fill(shine, cloth.light);
  }
  PaintBevel(s, heart, pal::kGold, 1);
  // Gold hem along the tails.
  Mask hem(kW, kH);
  AddLine(hem, {cx - 27, 154}, {cx, 137}, 2);
  AddLine(hem, {cx, 137}, {cx + 27, 154}, 2);
  s.Fill(hem, pal::kGold.base);
}

Sprite Throne() {
  Sprite s(kW, kH);
  Mask lower(kW, kH), upper(kW, kH);
  AddRect(lower, 56, 214, 344, 252);
  AddRect(upper, 92, 190, 308, 220);
  PaintBevel(s, lower, pal::kStone, 2);
  PaintBevel(s, upper, pal::kStone, 2);
  // The joints between the steps' blocks, staggered row to row.
  for (int x = 92; x < 344; x += 40) {
    for (int y = 216; y < 251; ++y) s.Set(x, y, pal::kStone.shade);
  }
  for (int x = 112; x < 308; x += 40) {
    for (int y = 192; y < 219; ++y) s.Set(x, y, pal::kStone.shade);
  }
  for (int x = 57; x < 343; ++x) s.Set(x, 233, pal::kStone.shade);
  // The carpet runs up the steps.
  Mask carpet(kW, kH);
  AddRect(carpet, 170, 190, 230, 252);
  PaintBevel(s, carpet, kCushion, 1);

  Mask back(kW, kH), inner(kW, kH), seat(kW, kH), cushion(kW, kH);
  AddRect(back, 150, 70, 250, 178);
  AddEllipse(back, 200, 72, 50, 38);
  AddRect(inner, 164, 80, 236, 160);
  AddEllipse(inner, 200, 82, 36, 26);
  AddRect(seat, 140, 150, 260, 190);
  AddRect(cushion, 152, 146, 248, 164);
  PaintBevel(s, back, pal::kGold, 2);
  PaintBevel(s, inner, kCushion, 2);
  PaintBevel(s, seat, pal::kGold, 2);
  PaintBevel(s, cushion, kCushion, 1);
  // The back's tufting: buttons in a diamond grid, a line of gold carving
  // round the cushion.
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4 - row % 2; ++col) {
      const int bx = 176 + col * 16 + (row % 2) * 8, by = 92 + row * 16;
      s.Set(bx, by, kCushion.shade);
      s.Set(bx + 1, by, kCushion.shade);
      s.Set(bx, by - 1, kCushion.light);
    }
  }
  Mask carving(kW, kH);
  AddArc(carving, 200, 82, 40, 42, kPi, 2 * kPi);
  s.Fill(carving, pal::kGold.shade);
  for (int y = 82; y < 162; ++y) {
    s.Set(159, y, pal::kGold.shade);
    s.Set(241, y, pal::kGold.shade);
  }
  for (int side = -1; side <= 1; side += 2) {
    Mask arm(kW, kH), knob(kW, kH);
    AddRect(arm, 200 + side * 62 - 10, 120, 200 + side * 62 + 10, 188);
    AddCircle(knob, 200 + side * 62, 118, 11);
    PaintBevel(s, arm, pal::kGold, 1);
    PaintBevel(s, knob, pal::kRuby, 2);
  }
  // A sapphire set in the top of the back, a crown over it.
  Mask gem(kW, kH), crown(kW, kH);
  AddCircle(gem, 200, 64, 9);
  AddPolygon(crown, {{180, 40}, {186, 24}, {193, 34}, {200, 18}, {207, 34}, {214, 24}, {220, 40}});
  PaintBevel(s, crown, pal::kGold, 1);
  PaintBevel(s, gem, pal::kSapphire, 2);
  s.Set(197, 60, pal::kWhite);
  s.Set(198, 60, pal::kWhite);
  Banner(s, 40, pal::kSapphire);
  Banner(s, 360, pal::kSapphire);
  s.Outline(pal::kInk);
  return s;
}

}  // namespace

bool WriteEndingHall(const std::string& outDir) {
  Sheet sheet(1, 1, kW, kH, pal::kKeyMagenta);
  sheet.Put(0, 0, Throne());
  return sheet.Write(outDir + "bmp/ending_hall.bmp");
}

}  // namespace art
