#pragma once
// Flat 2D shapes rasterised into masks (a pixel is inside when its centre
// is), and painting a mask with a light-to-shade bevel.
#include <utility>
#include <vector>

#include "palette.h"
#include "sprite_image.h"

namespace art {

struct Pt {
  double x = 0, y = 0;
};

void AddEllipse(Mask& m, double cx, double cy, double rx, double ry);
void AddCircle(Mask& m, double cx, double cy, double r);
void AddRect(Mask& m, double x0, double y0, double x1, double y1);
void AddPolygon(Mask& m, const std::vector<Pt>& points);
// A stroke of round ends from a to b, `width` across.
void AddLine(Mask& m, Pt a, Pt b, double width);
// Part of a ring between radii r0 and r1, from angle a0 to a1 (radians,
// clockwise on screen from +x), the width tapering to `taper` × at both ends.
void AddArc(Mask& m, double cx, double cy, double r0, double r1, double a0, double a1,
            double taper = 1.0);
// A heart whose top dip is at (cx, top) and point at (cx, top + height).
void AddHeart(Mask& m, double cx, double top, double width, double height);

// Paints a mask: light on the edge facing the light (up-left), shade on the
// far edge, each `depth` pixels deep, base colour between.
void PaintBevel(Sprite& s, const Mask& m, const Tone& tone, int depth = 1);
// The same bevel with the light coming from the direction (lx, ly).
void PaintBevelFrom(Sprite& s, const Mask& m, const Tone& tone, int depth, int lx, int ly);

}  // namespace art
