// Leafy areas: the edge of the forest, a mass of tree crowns, and trimmed
// hedges.
#include <cmath>

#include "tile_paint.h"
#include "tile_palette.h"
#include "tile_shape.h"

namespace art::tile {
namespace {

using map::TileKey;

constexpr float kCrownRadius = 8.4f;
constexpr float kCrownDepthOverTrunks = 6.0f;  // crowns of the last row hang this far down

// Crown greens from shadow to highlight: most crowns, and a paler few.
const Rgb kLeaves[4] = {pal::kLeafDark, pal::kLeaf, pal::kLeafLight, pal::kLeafHigh};
const Rgb kPaleLeaves[4] = {pal::kLeaf, pal::kLeafLight, Rgb{120, 192, 80}, Rgb{176, 224, 112}};

struct Crown {
  float cx, cy;
  bool present;
};

}  // namespace

// The forest is a mass of round crowns centred on every other cell corner
// (corners where column + row is even), each drawn when the four cells
// around its centre are forest. Crowns further south are in front.
void PaintForest(const TileKey& key, Canvas& tile) {
  const uint8_t m = key.mask;
  const bool faceRow = key.face >= 0;
  const bool even = (key.variant & 1) == 0;
  const Crown crowns[2] = {
      even ? Crown{0, 0, (m & map::kN) && (m & map::kW) && (m & map::kNW)}
           : Crown{8, 0, (m & map::kN) && (m & map::kE) && (m & map::kNE)},
      even ? Crown{8, 8, !faceRow && (m & map::kS) && (m & map::kE) && (m & map::kSE)}
           : Crown{0, 8, !faceRow && (m & map::kS) && (m & map::kW) && (m & map::kSW)},
  };
  const Canvas under = UnderGround(key);
  const float edge = 1.0f - 1.3f / kCrownRadius;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      int front = -1;
      float nx = 0, ny = 0, nr = 0;
      for (int i = 0; i < 2; ++i) {
        if (!crowns[i].present) continue;
        const float dx = (px - crowns[i].cx) / kCrownRadius;
        const float depth = faceRow && py > crowns[i].cy ? kCrownDepthOverTrunks : kCrownRadius;
        const float dy = (py - crowns[i].cy) / depth;
        const float r = std::hypot(dx, dy);
        if (r <= 1.0f && (front < 0 || crowns[i].cy >= crowns[front].cy)) {
          front = i;
          nx = dx;
          ny = dy;
          nr = r;
        }
      }
      Rgb c;
      if (front >= 0) {
        // Lit from the upper left, with little clusters of leaves.
        const float light = (nx + ny) * 0.75f + nr * 0.3f;
        const int X = (even ? 0 : 8) + x, Y = y;
        const bool cluster = (X * 5 + Y * 3) % 11 == 0;
        const bool pale = key.variant & (front == 0 ? 2 : 4);
        const Rgb* tone = pale ? kPaleLeaves : kLeaves;
        c = light < -0.5f ? tone[3] : light < -0.1f ? tone[2] : light < 0.45f ? tone[1] : tone[0];
        if (cluster && light < 0.45f) c = light < -0.1f ? tone[3] : tone[2];
        if (nr > edge) c = pal::kLeafOutline;
      } else if (faceRow && (key.mask & map::kN)) {
        // Under the last crowns: trunks in the gaps, and deep shade.
        const int gap = even ? 8 : 0;  // where two crowns meet, trunks show
        const int u = x - gap;
        if (u >= -2 && u <= 1 && y < 7) {
          c = u == -2 ? pal::kBarkLight : u == 1 ? pal::kBarkDark : pal::kBark;
        } else {
          c = pal::Mix(under.Get(x, y), pal::kLeafOutline, y == 7 ? 35 : 60);
        }
      } else {
        c = under.Get(x, y);
      }
      tile.Set(x, y, c);
    }
}

void PaintHedge(const map::TileKey& key, Canvas& tile) {
  const Canvas under = UnderGround(key);
  const EdgeStyle style{2.5f, 1.0f, 0.5f};
  const uint8_t shapeMask = key.face < 0 ? key.mask : static_cast<uint8_t>(key.mask | map::kS);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const float d = key.mask == map::kAllSides ? 99.0f : EdgeDistance(shapeMask, x, y, style);
      const uint32_t h = Hash(x, y, 11);
      Rgb c = (x + y) % 2 ? pal::kLeaf : pal::kLeafLight;
      if (h % 7 == 0) c = pal::kLeafHigh;
      if (key.face >= 0) {
        // The clipped front: darker, shading towards the ground.
        c = (x + y) % 2 ? pal::kLeafDark : pal::kLeaf;
        if (h % 9 == 0) c = pal::kLeafLight;
        if (y >= 5 && (x + y) % 2) c = pal::kLeafOutline;
        if (y == 0 && (key.mask & map::kN)) c = pal::kLeafHigh;  // the trimmed top edge
        if (y == 7) c = pal::kLeafOutline;
      }
      if (d < 0.0f)
        c = under.Get(x, y);
      else if (d < 1.0f)
        c = pal::kLeafOutline;
      else if (d < 2.0f && key.face < 0 && !(key.mask & map::kN) && y < 3)
        c = pal::kLeafHigh;
      tile.Set(x, y, c);
    }
}

}  // namespace art::tile
