#pragma once
// Small marks drawn over rendered figures: dizzy stars, electric sparks,
// sweat drops and speed lines.
#include <cstdint>

#include "sprite_image.h"

namespace art {

// A tiny deterministic random source (the same numbers every run).
class Dice {
 public:
  explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
  uint32_t Next();
  // A number in [lo, hi).
  double Range(double lo, double hi);

 private:
  uint32_t state_;
};

// A five-pointed star of outer radius r, outlined.
void DrawStar(Sprite& s, double cx, double cy, double r, double turn = 0);
// Three stars circling a point (a flat ring around a dazed head).
void DrawDizzyStars(Sprite& s, double cx, double cy, double ringW, double ringH, double phase);
// Crackling zigzags around a point, inside radius r.
void DrawSparks(Sprite& s, double cx, double cy, double r, int count, uint32_t seed);
// One zigzag bolt from (x0, y0) to (x1, y1).
void DrawBolt(Sprite& s, double x0, double y0, double x1, double y1, int kinks, double jitter,
              Dice& dice, bool thick = false);
// A drop of sweat beside a head.
void DrawSweat(Sprite& s, double cx, double cy);
// Short lines trailing from a point, against the direction (dx, dy).
void DrawSpeedLines(Sprite& s, double cx, double cy, double dx, double dy, double spread,
                    double length, int count, uint32_t seed);

}  // namespace art
