// Shapes on the back buffer: lines of several pen widths turning round a
// centre, rectangles with their outlines, a hollow and two hatched stars,
// a Bezier wave, and an inverted band sweeping over the tiles.
#include <cmath>

#include "el/draw/el_draw.h"
#include "showcase.h"

namespace {

constexpr float kPi = 3.14159265f;

int Round(float v) { return static_cast<int>(std::lround(v)); }

// A five-pointed star round (cx, cy), turned by `turn` radians.
void Star(int cx, int cy, float radius, float turn, elPoint out[10]) {
  for (int i = 0; i < 10; ++i) {
    const float r = i % 2 == 0 ? radius : radius * 0.45f;
    const float a = turn + static_cast<float>(i) * kPi / 5.0f - kPi / 2.0f;
    out[i] = elPoint{cx + Round(r * std::cos(a)), cy + Round(r * std::sin(a))};
  }
}

void Draw(int frame) {
  DrawTileBackdrop();
  const float t = static_cast<float>(frame) / 60.0f;

  // Lines: pen widths 1 to 9 round one centre.
  Caption(20, 20, "Line: pen widths 1, 3, 5, 7, 9");
  for (int i = 0; i < 5; ++i) {
    const float a = t * 0.6f + static_cast<float>(i) * 2.0f * kPi / 5.0f;
    const uint32_t colour = 0x0000FF | (static_cast<uint32_t>(i * 50) << 8);
    elDraw::Line(140, 170, 140 + Round(100 * std::cos(a)), 170 + Round(100 * std::sin(a)), colour, 1 + 2 * i);
  }

  // Rectangles: fills right- and bottom-exclusive, outlines of 1, 3 and 6.
  Caption(300, 20, "Rectangle: outline 1, 3, 6");
  const int grow = Round(20 * std::sin(t * 2.0f));
  elDraw::Rectangle(300, 60, 380 + grow, 140, 0x40A0FF, 0xFFFFFF, 1);
  elDraw::Rectangle(400, 60, 480, 140 + grow, 0x60FF60, 0x006000, 3);
  elDraw::Rectangle(500, 60, 580, 140, 0xFF8040, 0x400000, 6);

  // Polygons: hollow, hatched on a painted background, hatched over the tiles.
  Caption(20, 290, "Polygon: hollow, hatch on a background, hatch over the picture");
  elPoint star[10];
  const char* kModes[] = {"fill 0", "fill 1", "fill 2"};
  for (int mode = 0; mode < 3; ++mode) {
    Star(110 + mode * 200, 420, 90, t * 0.5f * static_cast<float>(mode + 1), star);
    elDraw::Polygon(star, 10, 0xFFFFFF, 0x803000, mode == 0 ? 3 : 1, mode);
    Caption(80 + mode * 200, 520, kModes[mode]);
  }

  // A Bezier wave of two pieces whose control points swing.
  Caption(620, 290, "Bezier: 7 points");
  const int swing = Round(70 * std::sin(t * 1.5f));
  const elPoint wave[] = {{620, 420}, {650, 420 - swing}, {690, 420 - swing}, {710, 420},
                          {730, 420 + swing}, {770, 420 + swing}, {790, 420}};
  elDraw::Bezier(wave, 7, 0x00FFFF, 3);

  // InvertRect: a band sweeping across the right-hand side.
  Caption(620, 20, "InvertRect");
  const int band = 620 + Round(70 * (1.0f + std::sin(t * 1.2f)));
  elDraw::InvertRect(band, 60, band + 30, 240);

  // Single pixels: a dotted spiral.
  Caption(300, 170, "SetPixelRGB");
  elDraw::Rectangle(380, 170, 500, 285, 0x301010, 0x808080, 1);
  for (int i = 0; i < 400; ++i) {
    const float a = static_cast<float>(i) * 0.12f + t;
    const float r = static_cast<float>(i) * 0.13f;
    elDraw::SetPixelRGB(440 + Round(r * std::cos(a)), 228 + Round(r * std::sin(a)), 0xFFFFFF);
  }
}

}  // namespace

extern const ShowcasePage ShapesPage = {"shapes", nullptr, Draw, nullptr, 90};
