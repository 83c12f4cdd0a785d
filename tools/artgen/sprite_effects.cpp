// Small pictures on the black key: the two heart items, the arrows in four
// directions, and the flash of a striker's blow (one picture per axis, the
// same both ways, so it reads for up and down or for left and right alike).
#include <algorithm>
#include <cmath>

#include "figure_math.h"
#include "palette.h"
#include "sprite_marks.h"
#include "sprite_shapes.h"
#include "sprite_sheet.h"
#include "sprites_internal.h"

namespace art {
namespace {

// A four-pointed twinkle.
void Twinkle(Sprite& s, int cx, int cy, int arm) {
  for (int i = -arm; i <= arm; ++i) {
    Rgb c = std::abs(i) <= arm / 2 ? pal::kWhite : Rgb{255, 236, 120};
    s.Set(cx + i, cy, c);
    s.Set(cx, cy + i, c);
  }
}

Sprite HeartItem(double width, const Tone& body, const Tone* rim) {
  const int cell = 48;
  Sprite s(cell, cell);
  const double height = width * 0.92;
  const double top = (cell - height) / 2 + 1;
  if (rim) {
    Mask outer(cell, cell);
    AddHeart(outer, cell / 2.0, top - 2.5, width + 5, height + 5);
    PaintBevel(s, outer, *rim, 1);
  }
  Mask heart(cell, cell);
  AddHeart(heart, cell / 2.0, top, width, height);
  PaintBevel(s, heart, body, 2);
  // The shine on the upper left lobe.
  Mask shine(cell, cell);
  AddEllipse(shine, cell / 2.0 - width * 0.24, top + height * 0.27, width * 0.09, width * 0.13);
  s.Fill(shine, pal::kWhite);
  s.Outline(pal::kInk);
  return s;
}

Sprite Arrow() {
  Sprite s(12, 12);
  Mask shaft(12, 12), head(12, 12), feathers(12, 12);
  AddRect(shaft, 2, 5, 8, 6);
  AddPolygon(head, {{7, 2.5}, {11, 5.5}, {7, 8.5}});
  AddPolygon(feathers, {{0.5, 2.5}, {2.5, 2.5}, {4.5, 5}, {2.5, 5}});
  AddPolygon(feathers, {{0.5, 8.5}, {2.5, 8.5}, {4.5, 6}, {2.5, 6}});
  s.Fill(shaft, pal::kBowWood.base);
  PaintBevel(s, head, pal::kSteel);
  PaintBevel(s, feathers, pal::kPlume);
  s.Outline(pal::kInk);
  return s;
}

// The flash of a blow landing: a burst wider than it is tall, the same
// mirrored either way.
Sprite StrikeFlash() {
  const int w = 48, h = 32;
  const double cx = w / 2.0, cy = h / 2.0;
  Sprite s(w, h);
  auto burst = [&](double rx, double ry, double inner, int points, double turn) {
    std::vector<Pt> pts;
    for (int i = 0; i < points * 2; ++i) {
      double a = turn + i * kPi / points;
      double k = (i % 2) ? inner : 1.0;
      pts.push_back({cx + rx * k * std::cos(a), cy + ry * k * std::sin(a)});
    }
    Mask m(w, h);
    AddPolygon(m, pts);
    return m;
  };
  const Tone fire{{255, 250, 200}, {255, 190, 60}, {240, 110, 40}, {150, 40, 30}};
  PaintBevelFrom(s, burst(23, 15, 0.42, 8, 0), fire, 2, 0, -1);
  Mask mid = burst(15, 10, 0.5, 8, kPi / 8);
  s.Fill(mid, {255, 236, 130});
  Mask core(w, h);
  AddEllipse(core, cx, cy, 6.5, 4.0);
  s.Fill(core, pal::kWhite);
  // Sparks flung out to both sides.
  Mask bits(w, h);
  for (int k = -1; k <= 1; k += 2) {
    AddLine(bits, {cx + k * 14, cy - 10}, {cx + k * 18, cy - 13}, 1.2);
    AddLine(bits, {cx + k * 16, cy - 3}, {cx + k * 22, cy - 4}, 1.2);
  }
  s.Fill(bits, {255, 240, 160});
  s.Outline(fire.line);
  // Exactly symmetric, so it reads the same from either side: every
  // quadrant repeats the top-left one.
  Sprite both(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int qx = std::min(x, w - 1 - x), qy = std::min(y, h - 1 - y);
      if (s.On(qx, qy)) both.Set(x, y, s.At(qx, qy));
    }
  return both;
}

}  // namespace

bool WriteItems(const std::string& outDir) {
  Sheet sheet(2, 1, 48, 48, pal::kKeyBlack);
  Sprite small = HeartItem(24, pal::kHeart, nullptr);
  Twinkle(small, 36, 14, 2);
  sheet.Put(0, 0, small);
  constexpr Tone kRoseHeart{{255, 190, 220}, {250, 90, 150}, {196, 40, 108}, {96, 16, 56}};
  Sprite large = HeartItem(34, kRoseHeart, &pal::kGold);
  Twinkle(large, 40, 9, 3);
  Twinkle(large, 8, 36, 2);
  Twinkle(large, 41, 38, 1);
  sheet.Put(1, 0, large);
  return sheet.Write(outDir + "BMP/item.bmp");
}

bool WriteArrows(const std::string& outDir) {
  // Columns: up, right, down, left.
  Sheet sheet(4, 1, 12, 12, pal::kKeyBlack);
  Sprite right = Arrow();
  sheet.Put(0, 0, right.Turned(3));
  sheet.Put(1, 0, right);
  sheet.Put(2, 0, right.Turned(1));
  sheet.Put(3, 0, right.Turned(2));
  return sheet.Write(outDir + "bmp/Ya.bmp");
}

bool WriteStrikeFlashes(const std::string& outDir) {
  Sprite flash = StrikeFlash();
  Canvas across(48, 32, pal::kKeyBlack);
  flash.StampInto(across, 0, 0);
  Canvas upright(32, 48, pal::kKeyBlack);
  flash.Transposed().StampInto(upright, 0, 0);
  bool ok = across.WriteBmp(outDir + "BMP/g_a1.bmp");
  return upright.WriteBmp(outDir + "BMP/g_a2.bmp") && ok;
}

}  // namespace art
