// Blending copies of the princess over the tile backdrop, their levels
// sweeping with the frame number.
#include <cmath>
#include <cstdio>

#include "el/draw/el_draw.h"
#include "showcase.h"

namespace {

// 0..1 and back once every two seconds at 60 frames.
float Sweep(int frame) { return 0.5f - 0.5f * std::cos(static_cast<float>(frame) * 3.14159265f / 60.0f); }

void Draw(int frame) {
  DrawTileBackdrop();
  const ShowcasePictures& p = Pictures();
  // The pose changes every 8 frames and starts over after four, so a full cycle takes 32 frames:
  // frame 20 gives 20 / 8 % 4 = 2.
  const CellRect cell = PrincessCell(frame / 8 % 4, 0);
  const float t = Sweep(frame);
  // The cast cuts the fraction off, so the level stays within 0..31: at frame 30 t is 0.5 and 15.5
  // becomes 15, and 31 comes only at the very top of the sweep.
  const int level = static_cast<int>(t * 31.0f);

  struct Shown {
    const char* label;
    // One signature for every entry, so the loop below can call them all alike. Each lambda takes
    // t or level as its call needs and leaves the other unnamed. None may capture, or it would no
    // longer convert to this plain function pointer.
    int (*draw)(int x, int y, int object, const CellRect& c, float t, int level);
  };
  static const Shown kShown[] = {
      {"DrawHalf", [](int x, int y, int o, const CellRect& c, float, int) {
         return elDraw::DrawHalf(x, y, o, c.left, c.top, c.right, c.bottom); }},
      {"DrawAlpha", [](int x, int y, int o, const CellRect& c, float t, int) {
         return elDraw::DrawAlpha(x, y, t, o, c.left, c.top, c.right, c.bottom); }},
      {"DrawAlphaRGB", [](int x, int y, int o, const CellRect& c, float t, int) {
         // The first two strengths run against each other while the third stays put: t = 0.25
         // gives 0.25, 0.75 and 0.5.
         return elDraw::DrawAlphaRGB(x, y, t, 1.0f - t, 0.5f, o, c.left, c.top, c.right, c.bottom); }},
      {"DrawFade", [](int x, int y, int o, const CellRect& c, float, int l) {
         return elDraw::DrawFade(x, y, l, o, c.left, c.top, c.right, c.bottom); }},
      {"DrawFadeRGB", [](int x, int y, int o, const CellRect& c, float, int l) {
         return elDraw::DrawFadeRGB(x, y, l, 31 - l, 31, o, c.left, c.top, c.right, c.bottom); }},
      {"DrawAlphaGradient", [](int x, int y, int o, const CellRect& c, float t, int) {
         return elDraw::DrawAlphaGradient(x, y, t, t, t, 1, 20, 3, o, c.left, c.top, c.right, c.bottom); }},
      {"DrawFadeGradient", [](int x, int y, int o, const CellRect& c, float, int l) {
         return elDraw::DrawFadeGradient(x, y, l, l, l, 0, 10, 2, o, c.left, c.top, c.right, c.bottom); }},
      {"DrawAdd", [](int x, int y, int o, const CellRect& c, float, int) {
         return elDraw::DrawAdd(x, y, o, c.left, c.top, c.right, c.bottom); }},
      {"DrawAddLevel", [](int x, int y, int o, const CellRect& c, float t, int) {
         return elDraw::DrawAddLevel(x, y, t, o, c.left, c.top, c.right, c.bottom); }},
      {"DrawSubtract", [](int x, int y, int o, const CellRect& c, float, int) {
         return elDraw::DrawSubtract(x, y, o, c.left, c.top, c.right, c.bottom); }},
  };
  char text[96];
  std::snprintf(text, sizeof text, "alpha and strength %.2f, level %d", static_cast<double>(t), level);
  Caption(20, 20, text);
  int index = 0;
  for (const Shown& shown : kShown) {
    // The place in the table alone decides the place on screen, five to a row. Index 7 lands in
    // column 2 of the second row, at x = 20 + 2 * 156 = 332 and y = 60 + 250 = 310.
    const int x = 20 + (index % 5) * 156;
    const int y = 60 + (index / 5) * 250;
    shown.draw(x + 20, y + 20, p.princessEffect, cell, t, level);
    Caption(x, y + 130, shown.label);
    ++index;
  }
}

}  // namespace

// A const at namespace scope is private to its file unless declared extern.
extern const ShowcasePage BlendsPage = {"blends", nullptr, Draw, nullptr, 45};
