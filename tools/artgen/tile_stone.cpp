// Stone areas: castle walls, ruined walls and cliffs, each with a top
// surface and a front face along its southern side.
#include "tile_paint.h"
#include "tile_palette.h"
#include "tile_shape.h"

namespace art::tile {
namespace {

using map::Terrain;
using map::TileKey;

// Six colours that let one painter serve several kinds of stone. The tables below fill them by
// position, so reordering the fields would recolour everything; mortar is read only by the brick
// courses.
struct StoneLook {
  Rgb outline, dark, base, light, high, mortar;
};
const StoneLook kCastleTop{pal::kWallTopOutline, pal::kWallTopDark, pal::kWallTop,
                           pal::kWallTopLight,   pal::kWallTopHigh, pal::kWallTopDark};
const StoneLook kCastleFace{pal::kWallTopOutline, pal::kBrickDark,   pal::kBrick,
                            pal::kBrickLight,     pal::kWallTopHigh, pal::kBrickMortar};
const StoneLook kRuin{
    pal::kRuinDark,  pal::Mix(pal::kRuinDark, pal::kRuin, 50),       pal::kRuin,
    pal::kRuinLight, pal::Mix(pal::kRuinLight, pal::kStoneHigh, 50), pal::kRuinDark};
const StoneLook kCliff{pal::kRockOutline, pal::kRockDark, pal::kRock,
                       pal::kRockLight,   pal::kRockHigh, pal::kRockDark};
const StoneLook kCliffTop{pal::kRockOutline,
                          pal::Mix(pal::kRockDark, pal::kStoneDark, 40),
                          pal::Mix(pal::kRock, pal::kStone, 35),
                          pal::Mix(pal::kRockLight, pal::kStoneLight, 35),
                          pal::kRockHigh,
                          pal::kRockDark};

// The top surface, with a rim along its open sides.
void PaintTop(const TileKey& key, const StoneLook& look, Terrain t, Canvas& tile) {
  const Canvas under = UnderGround(key);
  const bool wall = t == Terrain::Wall;
  // Castle tops have straight edges and a small radius, so no pixel there gets a negative
  // distance. The others are scalloped: on an open north side, row 0 lies at about -0.27 at x 0,
  // where ground shows, and 0.47 at x 3, where the outline does.
  const EdgeStyle style{wall ? 1.5f : 3.0f, 1.0f, wall ? 0.0f : 0.8f};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const uint32_t h = Hash(x, y, key.variant + 21);
      Rgb c = look.base;
      if (wall) {
        // Big blocks with a bevel.
        c = (x == 0 || y == 0) ? look.light : (x == 7 || y == 7) ? look.dark : look.base;
        if (key.variant == 1 && (x == y + 1 || x == y) && x > 1 && x < 6) c = look.dark;
      } else if (t == Terrain::RuinWall) {
        c = h % 5 == 0 ? look.light : look.base;
        if (key.variant >= 1 && (x - 3) * (x - 3) + (y - 4) * (y - 4) < 6)
          c = (x + y) % 2 ? pal::kMoss : pal::kGrassDark;
      } else {
        // Bare rock, speckled, with a crack or a tuft of grass here and there.
        c = look.base;
        if (h % 6 == 0) c = look.light;
        if (h % 13 == 1) c = look.dark;
        if (key.variant == 1 && y >= 2 && y <= 4 && x >= 2 && x <= 5 && (x + y) % 3 != 0)
          c = y == 2 ? pal::kGrassLight : pal::kGrass;
        if (key.variant == 2 && ((x == y + 1 && x < 5) || (x == 4 && y == 4) || (x == 5 && y == 5)))
          c = look.outline;
      }
      // The rim goes over the texture chosen above. On a straight edge the pixel centres lie 0.5,
      // 1.5 and 2.5 in, giving outline, highlight and, on cliffs alone, the lighter brink.
      const float d = key.mask == map::kAllSides ? 99.0f : EdgeDistance(key.mask, x, y, style);
      if (d < 0.0f)
        c = under.Get(x, y);
      else if (d < 1.0f)
        c = look.outline;
      else if (d < 2.0f)
        c = look.high;
      else if (d < 3.0f && t == Terrain::Cliff)
        c = look.light;  // the rocky brink
      tile.Set(x, y, c);
    }
}

// Decorations hung on a castle wall's face: fy counts down the face.
bool Decoration(const TileKey& key, int x, int fy, Rgb& c) {
  if (key.variant == map::kWallWindow) {
    if (fy < 9 || fy > 22 || x < 1 || x > 6) return false;
    // Pixels cut off by the arch keep their brick: x 1, 2, 5 and 6 in row 9, x 1 and 6 in row 10.
    // The frame then steps round them.
    const bool arch = fy < 11 && (x == 1 || x == 6 || (fy == 9 && (x == 2 || x == 5)));
    if (arch) return false;
    if (x == 1 || x == 6 || fy == 22 || (fy == 9 || (fy == 10 && (x == 2 || x == 5)))) {
      c = pal::kBrickLight;  // the frame
    } else {
      c = pal::kGlass;
      if ((x == 3 && fy > 11 && fy < 15) || (x == 4 && fy == 11)) c = pal::kGlassLight;
      if (fy == 16) c = pal::kBrickLight;
    }
    return true;
  }
  if (key.variant == map::kWallBannerLeft || key.variant == map::kWallBannerRight) {
    // The banner spans two tiles, so both halves are worked out in one 16 px coordinate: x 3 is u
    // 3 on the left tile and u 11 on the right.
    const int u = key.variant == map::kWallBannerLeft ? x : x + 8;  // across the 16 px banner
    if (fy >= 2 && fy <= 3 && u >= 1 && u <= 14) {
      c = fy == 2 ? pal::kGold : pal::kGoldDark;  // the rod
      return true;
    }
    // The hem falls from 26 at u 2 to 31 at u 7 and 8, then rises to 26 again at u 13.
    const int tip = 26 + (u < 8 ? u - 2 : 13 - u);  // pointed hem
    if (fy < 4 || u < 2 || u > 13 || fy > tip) return false;
    c = pal::kBanner;
    if (u == 2 || u == 13 || fy == tip)
      c = pal::kGold;
    else if (u == 12 || fy == tip - 1)
      c = pal::kBannerDark;
    // Columns 7 and 8 both count as the centre, which keeps the diamond symmetrical across the
    // tile seam; it covers fy 12 to 18.
    const int du = u < 8 ? 7 - u : u - 8, dy = fy > 15 ? fy - 15 : 15 - fy;
    if (du + dy <= 3) c = du + dy == 3 ? pal::kGoldDark : pal::kGold;  // the emblem
    return true;
  }
  return false;
}

// One row of a front face; `rows` is the face's height.
void PaintFace(const TileKey& key, const StoneLook& look, Terrain t, int rows, Canvas& tile) {
  const bool openW = !(key.mask & map::kW), openE = !(key.mask & map::kE);
  const bool openN = !(key.mask & map::kN);
  const int bottom = rows * 8 - 1;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      // Patterns run on fy rather than y so that they continue through the stacked tiles: face 1,
      // y 2 is row 10.
      const int fy = key.face * 8 + y;  // position down the face
      Rgb c;
      if (t == Terrain::Cliff) {
        // Rounded chunks of rock stacked unevenly, 16 px to a repeat.
        struct Chunk {
          int x, y, w, h;
        };
        // The chunks cover 16 x 24 pixels without overlap, so at most one matches a pixel; rows
        // from 24 down would stay plain outline.
        static const Chunk kChunks[] = {{0, 0, 7, 10}, {7, 0, 9, 8},   {7, 8, 5, 9},  {12, 8, 4, 9},
                                        {0, 10, 7, 7}, {0, 17, 10, 7}, {10, 17, 6, 7}};
        // Odd variants show the right half of the pattern, so an even tile with an odd one to its
        // east joins into whole chunks.
        const int X = (key.variant & 1) * 8 + x;
        c = look.outline;
        for (const Chunk& k : kChunks) {
          const int u = X - k.x, v = fy - k.y;
          if (u < 0 || v < 0 || u >= k.w || v >= k.h) continue;
          const bool corner = (u == 0 || u == k.w - 1) && (v == 0 || v == k.h - 1);
          if (corner || u == k.w - 1 || v == k.h - 1) break;  // the gaps between chunks
          c = v <= 1                           ? look.high
              : u == 0                         ? look.light
              : (v >= k.h - 3 || u >= k.w - 2) ? look.dark
                                               : look.base;
          if ((u * 3 + v * 5 + k.x) % 17 == 0) c = look.dark;  // grain
          break;
        }
      } else {
        // Courses of bricks, four pixels high, each course offset by half.
        const int course = fy / 4;
        // The offset moves the upright joint from x 7 in even courses to x 3 in odd ones; the
        // fourth row of each course is the bed joint.
        const bool joint = fy % 4 == 3 || (x + (course % 2) * 4) % 8 == 7;
        c = joint ? look.mortar : (fy % 4 == 0 ? look.light : look.base);
        if (!joint && fy >= bottom - 3) c = look.dark;
        if (t == Terrain::RuinWall && !joint && fy < 4 && Hash(x, fy, 3) % 3 == 0) c = pal::kMoss;
        const bool cracked = (t == Terrain::Wall && key.variant == map::kWallCracked) ||
                             (t == Terrain::RuinWall && key.variant == 1);
        if (cracked && (x == y || x == y - 1) && !joint) c = look.outline;
        // The result can be ignored because c changes only where a decoration covers the pixel,
        // leaving brick elsewhere.
        if (t == Terrain::Wall) Decoration(key, x, fy, c);
      }
      // Edges come last so that they cut across bricks, cracks and decorations. Among them the
      // later test wins: at fy 0 an open west side turns x 0 from highlight to outline.
      if (fy == 0) c = look.high;  // the front edge of the top surface
      if (fy == 1) c = look.outline;
      if (fy == bottom) c = look.outline;
      if (openN && y == 0 && fy != 0) c = look.high;
      if (openW && x == 0)
        c = look.outline;
      else if (openW && x == 1)
        c = look.light;
      if (openE && x == 7)
        c = look.outline;
      else if (openE && x == 6)
        c = look.dark;
      tile.Set(x, y, c);
    }
}

}  // namespace

// A negative face selects the top surface; from 0 up it is the tile's row within the front face.
// Cliff has no case of its own and takes the default branch.
void PaintStone(const map::TileKey& key, Canvas& tile) {
  const Terrain t = static_cast<Terrain>(key.kind);
  const int rows = map::FaceHeight(t);
  switch (t) {
    case Terrain::Wall:
      if (key.face < 0)
        PaintTop(key, kCastleTop, t, tile);
      else
        PaintFace(key, kCastleFace, t, rows, tile);
      break;
    case Terrain::RuinWall:
      if (key.face < 0)
        PaintTop(key, kRuin, t, tile);
      else
        PaintFace(key, kRuin, t, rows, tile);
      break;
    default:
      if (key.face < 0)
        PaintTop(key, kCliffTop, t, tile);
      else
        PaintFace(key, kCliff, t, rows, tile);
      break;
  }
}

}  // namespace art::tile
