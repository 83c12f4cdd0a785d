// Props: objects of a fixed size (trees, bushes, rocks, pillars, a statue, a
// fountain, a well, crates). Each is drawn whole, on the ground it stands
// on, and then cut into the tiles of its block. Only the block's solid cells
// are drawn on, so the walkable cells around a shape show plain ground.
#include <cmath>
#include <map>
#include <tuple>

#include "tile_paint.h"
#include "tile_palette.h"
#include "tile_shape.h"

namespace art::tile {
namespace {

using map::Prop;
using map::PropShape;

// The canvas a prop is drawn on, sized in whole cells and filled with ground first. Drawing goes
// through Put, which drops pixels outside the solid cells, so the shapes below may overrun their
// block.
class Picture {
 public:
  Picture(const PropShape& shape, map::Ground under)
      : shape_(shape), canvas_(shape.width * 8, shape.height * 8) {
    // One ground tile is painted and repeated. It is the same plain look UnderGround gives other
    // tiles, so the prop's open cells match them.
    Canvas ground(8, 8);
    PaintGroundBase(under, ground);
    for (int cy = 0; cy < shape.height; ++cy)
      for (int cx = 0; cx < shape.width; ++cx) canvas_.Paste(ground, cx * 8, cy * 8);
  }
  int Width() const { return canvas_.Width(); }
  int Height() const { return canvas_.Height(); }
  // The sign tests must come before the division: -1 / 8 is 0 in C++, so a pixel just left of the
  // block would otherwise count as column 0.
  bool Allowed(int x, int y) const {
    return x >= 0 && y >= 0 && x < Width() && y < Height() && shape_.SolidAt(x / 8, y / 8);
  }
  void Put(int x, int y, Rgb c) {
    if (Allowed(x, y)) canvas_.Set(x, y, c);
  }
  // Unlike Put, this does no clipping of its own; Shadow asks Allowed first.
  Rgb Get(int x, int y) const { return canvas_.Get(x, y); }
  const Canvas& Image() const { return canvas_; }

 private:
  // Held by reference, so the shape has to outlive all drawing on this picture.
  const PropShape& shape_;
  Canvas canvas_;
};

// Filled by position, so the order of the fields matters to every table below. Ball picks among
// the inner four by light, Block by distance from the edges, and both lay the outline over the
// result.
struct Tones {
  Rgb outline, dark, base, light, high;
};
const Tones kLeaves{pal::kLeafOutline, pal::kLeafDark, pal::kLeaf, pal::kLeafLight, pal::kLeafHigh};
// The ordinary leaves moved one step lighter under the same outline, with a new highlight at the
// top.
const Tones kSpringLeaves{pal::kLeafOutline, pal::kLeaf, pal::kLeafLight, pal::kLeafHigh,
                          Rgb{200, 232, 128}};
const Tones kPineNeedles{Rgb{16, 64, 64}, pal::kPineDark, pal::kPine, pal::kPineLight,
                         Rgb{112, 192, 136}};
const Tones kGreyStone{pal::kStoneOutline, pal::kStoneDark, pal::kStone, pal::kStoneLight,
                       pal::kStoneHigh};
const Tones kBrownRock{pal::kRockOutline, pal::kRockDark, pal::kRock, pal::kRockLight,
                       pal::kRockHigh};
const Tones kMarbleTones{pal::kStoneDark, pal::kMarbleShade, pal::kMarble, pal::kMarbleHigh,
                         Rgb{252, 252, 244}};
const Tones kBarkTones{pal::kWoodDark, pal::kBarkDark, pal::kBark, pal::kBarkLight,
                       pal::kWoodLight};
// Outline and dark are the same colour here, so the shaded right side of a gold block merges with
// its outline.
const Tones kGoldTones{pal::kGoldDark, pal::kGoldDark, pal::kGold, Rgb{248, 216, 120},
                       pal::kPetalWhite};

// A filled ellipse lit from the upper left, with an outline ring.
void Ball(Picture& p, float cx, float cy, float rx, float ry, const Tones& t) {
  for (int y = static_cast<int>(cy - ry) - 1; y <= cy + ry + 1; ++y)
    for (int x = static_cast<int>(cx - rx) - 1; x <= cx + rx + 1; ++x) {
      // Measures from the pixel's centre in units of the radii, so the rim lies at r = 1 whatever
      // the ellipse's proportions.
      const float nx = (x + 0.5f - cx) / rx, ny = (y + 0.5f - cy) / ry;
      const float r = std::hypot(nx, ny);
      if (r > 1.0f) continue;
      // The ring is about 1.2 pixels wide along the shorter radius and wider along the longer:
      // radii 6 and 2.5 give edge 0.52, so nearly 3 pixels at the sides. A radius below 1.2 would
      // leave nothing but outline.
      const float edge = 1.0f - 1.2f / std::min(rx, ry);
      // y grows downwards, so negative sums face the upper left. That rim gets about -0.64 (high),
      // the centre 0 (base) and the lower right 1.34 (dark).
      const float light = (nx + ny) * 0.7f + r * 0.35f;
      Rgb c = light < -0.45f ? t.high : light < 0.0f ? t.light : light < 0.55f ? t.base : t.dark;
      if (r > edge) c = t.outline;
      p.Put(x, y, c);
    }
}

// Darkens the ground under an object.
void Shadow(Picture& p, float cx, float cy, float rx, float ry) {
  // Blends with what is already there, so it has to run before the object is drawn; afterwards it
  // would darken the object too.
  for (int y = static_cast<int>(cy - ry); y <= cy + ry; ++y)
    for (int x = static_cast<int>(cx - rx); x <= cx + rx; ++x) {
      const float nx = (x + 0.5f - cx) / rx, ny = (y + 0.5f - cy) / ry;
      if (nx * nx + ny * ny <= 1.0f && p.Allowed(x, y))
        p.Put(x, y, pal::Mix(p.Get(x, y), pal::kShadow, 40));
    }
}

// An upright box lit from the left: outline, light left edge, dark right.
void Block(Picture& p, int x0, int y0, int w, int h, const Tones& t) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      Rgb c = t.base;
      if (x == x0 + 1) c = t.light;
      // These tests run from weakest to strongest, the outline last. A block 16 wide gets light at
      // offset 1, dark at 13 and 14 and outline at 15; in one 3 wide the single inner column turns
      // dark.
      if (x >= x0 + w - 3) c = t.dark;
      if (y == y0 + 1) c = t.high;
      if (x == x0 || x == x0 + w - 1 || y == y0 || y == y0 + h - 1) c = t.outline;
      p.Put(x, y, c);
    }
}

void Trunk(Picture& p, int cx, int top, int bottom, int halfWidth) {
  for (int y = top; y <= bottom; ++y) {
    // The last three rows widen by 1, 2 and 3 pixels on each side. For the tree, with halfWidth 5
    // and bottom 53, row 51 is 12 pixels wide and row 53 is 16.
    const int flare = y > bottom - 3 ? (y - (bottom - 3)) : 0;  // roots
    for (int x = cx - halfWidth - flare; x < cx + halfWidth + flare; ++x) {
      const int u = x - (cx - halfWidth - flare), w = 2 * (halfWidth + flare);
      Rgb c = u < 2 ? pal::kBarkLight : u >= w - 3 ? pal::kBarkDark : pal::kBark;
      if (u == 0 || u == w - 1 || y == bottom) c = pal::kWoodDark;
      if (u > 1 && u < w - 3 && (y * 3 + u) % 7 == 0) c = pal::kBarkDark;
      p.Put(x, y, c);
    }
  }
}

void DrawTree(Picture& p, int variant) {
  const Tones& leaves = variant == 1 ? kSpringLeaves : kLeaves;
  // Painted back to front: shadow, trunk, then crown. The trunk starts at row 30, behind the
  // lowest clumps, so no gap shows between them.
  Shadow(p, 24, 53, 12, 3);
  Trunk(p, 24, 30, 53, 5);
  // Centre x, centre y and radius. Later clumps cover earlier ones, outline included, which makes
  // the crown look layered.
  static const float kClumps[][3] = {{15, 11, 10}, {33, 11, 10}, {24, 8, 10},
                                     {10, 21, 10}, {38, 21, 10}, {24, 19, 11},
                                     {16, 29, 9},  {32, 29, 9},  {24, 30, 9}};
  for (const auto& c : kClumps) Ball(p, c[0], c[1], c[2], c[2], leaves);
  if (variant == 2) {
    static const int kFruit[][2] = {{13, 15}, {29, 9}, {36, 24}, {20, 27}, {30, 33}, {9, 24}};
    for (const auto& f : kFruit) {
      p.Put(f[0], f[1], pal::kPetalRed);
      p.Put(f[0] + 1, f[1], pal::kPetalRed);
      p.Put(f[0], f[1] + 1, pal::kPetalShade);
      p.Put(f[0] + 1, f[1] + 1, pal::kPetalRed);
      p.Put(f[0], f[1] - 1, pal::kPetalWhite);
    }
  }
}

void DrawPine(Picture& p, int variant) {
  const Tones& t = kPineNeedles;
  Shadow(p, 16, 45, 9, 2.5f);
  Trunk(p, 16, 38, 46, 3);
  // Top row, bottom row and half width at the bottom. Each tier starts above the bottom of the one
  // before and is painted over it, so the boughs overlap.
  static const int kTiers[][3] = {{1, 14, 7}, {7, 23, 11}, {14, 32, 14}, {21, 41, 16}};
  for (const auto& tier : kTiers) {
    const int top = tier[0], bottom = tier[1], half = tier[2];
    for (int y = top; y <= bottom; ++y) {
      const float grow = static_cast<float>(y - top) / (bottom - top);
      // Widens evenly from 1.5 to half: the second tier, rows 7 to 23 with half 11, is 6.25 wide
      // to each side at row 15.
      const float w = 1.5f + (half - 1.5f) * grow;
      for (int x = 0; x < 32; ++x) {
        const float dx = x + 0.5f - 16.0f;
        if (std::abs(dx) > w) continue;
        // Scalloped hem: the tier's bottom edge rises between boughs.
        const float hem = bottom - 2.0f * (0.5f + 0.5f * std::cos(dx * 1.2f));
        // The hem swings between bottom - 2 and bottom about every five pixels. In the first tier
        // it lies near 12.2 beside the centre, so row 13 stays as outline and row 14 is cut.
        if (y > hem + 1.0f) continue;
        Rgb c = dx < -w * 0.35f ? t.light : dx > w * 0.35f ? t.dark : t.base;
        if (dx < -w * 0.6f && (y % 3 == 0)) c = t.high;
        if (std::abs(dx) > w - 1.0f || y > hem) c = t.outline;
        // Snow on each tier's first rows, inside the outline. The top row gets none, since its
        // width of 1.5 leaves no pixel centre nearer than 0.5.
        if (variant == 1 && y < top + 3 && std::abs(dx) < w - 1.0f) c = pal::kPetalWhite;
        p.Put(x, y, c);
      }
    }
  }
}

void DrawBush(Picture& p, int variant) {
  Ball(p, 5, 8, 5, 5, kLeaves);
  Ball(p, 11, 8, 5, 5, kLeaves);
  Ball(p, 8, 10, 6.5f, 5.5f, kLeaves);
  if (variant == 1) {
    static const int kBerries[][2] = {{5, 7}, {10, 6}, {8, 11}, {12, 10}};
    for (const auto& b : kBerries) {
      p.Put(b[0], b[1], pal::kPetalBlue);
      p.Put(b[0], b[1] - 1, pal::kPetalWhite);
    }
  }
}

void DrawRock(Picture& p, int variant) {
  Ball(p, 8, 9, 7.5f, 6.5f, kGreyStone);
  p.Put(9, 8, pal::kStoneDark);
  p.Put(10, 9, pal::kStoneDark);
  p.Put(10, 10, pal::kStoneDark);
  if (variant == 1)
    for (int x = 4; x < 11; ++x) p.Put(x, 4 + (x % 2), pal::kMoss);
}

void DrawBoulder(Picture& p, int) {
  Ball(p, 16, 14, 15.5f, 9.5f, kBrownRock);
  Ball(p, 12, 10, 8.5f, 7.5f, kBrownRock);
  Ball(p, 21, 11, 9.0f, 6.5f, kBrownRock);
  // Halving i makes the crack steep: columns 17, 17, 18, 18, 19 on rows 15 to 19.
  for (int i = 0; i < 5; ++i) p.Put(17 + i / 2, 15 + i, pal::kRockOutline);
}

void DrawStump(Picture& p, int) {
  // With the roots' flare the bottom row runs from column -1 to 16; Put trims what falls outside.
  Trunk(p, 8, 5, 14, 6);
  // The cut face goes on after the trunk to hide its flat top.
  Ball(p, 8, 5, 6.5f, 3.5f, kBarkTones);
  for (int x = 4; x < 12; ++x) p.Put(x, 5, pal::kWood);
  for (int x = 6; x < 10; ++x) p.Put(x, 4, pal::kWoodLight);
  p.Put(8, 5, pal::kWoodDark);
}

void DrawPillar(Picture& p, int) {
  Block(p, 0, 32, 16, 8, kMarbleTones);  // base
  for (int y = 6; y < 32; ++y)
    for (int x = 2; x < 14; ++x) {
      Rgb c = x < 5 ? pal::kMarbleHigh : x > 10 ? pal::kMarbleShade : pal::kMarble;
      if (x == 6 || x == 9) c = pal::kMarbleShade;  // fluting
      if (x == 2 || x == 13) c = pal::kStoneDark;
      p.Put(x, y, c);
    }
  // Drawn after the shaft, whose first row it covers, so the two meet without a gap.
  Block(p, 0, 0, 16, 7, kMarbleTones);  // capital
  for (int x = 1; x < 15; ++x) p.Put(x, 5, pal::kMarbleShade);
  for (int x = 3; x < 13; x += 3) p.Put(x, 3, pal::kGold);
}

void DrawStatue(Picture& p, int) {
  Shadow(p, 16, 45, 15, 2.5f);
  Block(p, 1, 35, 30, 13, kMarbleTones);
  Block(p, 5, 30, 22, 7, kMarbleTones);
  for (int y = 12; y < 31; ++y) {
    // The half width grows from 3 at row 12 to 6 at row 30, giving a robe that spreads towards the
    // plinth.
    const int half = 3 + (y - 12) / 6;
    for (int x = 16 - half; x < 16 + half; ++x) {
      Rgb c = x < 16 - half + 2    ? pal::kMarbleHigh
              : x >= 16 + half - 2 ? pal::kMarbleShade
                                   : pal::kMarble;
      if (x == 16 - half || x == 16 + half - 1) c = pal::kStoneDark;
      p.Put(x, y, c);
    }
  }
  Ball(p, 16, 8, 6.5f, 6.5f, kGoldTones);
}

void DrawFountain(Picture& p, int) {
  const float cx = 32, cy = 21, rx = 31, ry = 16;
  // Front face of the basin below its rim.
  for (int x = 0; x < 64; ++x) {
    const float nx = (x + 0.5f - cx) / rx;
    if (std::abs(nx) >= 1.0f) continue;
    // The lower edge of the rim's ellipse in this column, so the wall below follows the curve. The
    // face starts higher, at cy, and the rim drawn later covers the surplus.
    const float rimBottom = cy + ry * std::sqrt(1 - nx * nx);
    for (int y = static_cast<int>(cy); y < rimBottom + 8; ++y) {
      // Courses are counted from the rim and so bend with it. At x = 32 rimBottom is just under
      // 37: the joint falls on row 39, and rows 43 and 44 become the bottom outline.
      Rgb c = (y - static_cast<int>(rimBottom)) % 4 == 3 ? pal::kMortar : pal::kStone;
      if (x % 8 == (y / 4 % 2) * 4) c = pal::kMortar;
      if (y >= static_cast<int>(rimBottom + 7)) c = pal::kStoneOutline;
      if (std::abs(nx) > 0.97f) c = pal::kStoneOutline;
      p.Put(x, y, c);
    }
  }
  Ball(p, cx, cy, rx, ry, kGreyStone);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) {
      // The water is smaller than the rim and sits one pixel lower, leaving 5 pixels of stone at
      // the back but 3 in front, as if seen from above.
      const float nx = (x + 0.5f - cx) / (rx - 5), ny = (y + 0.5f - cy - 1) / (ry - 4);
      const float r = std::hypot(nx, ny);
      if (r > 1.0f) continue;
      // Deep blue along the far edge reads as shade under the rim; the next line adds scattered
      // glints and one ripple ring.
      Rgb c = r > 0.9f && ny < 0 ? pal::kWaterDeep : pal::kWater;
      if ((x + y * 3) % 17 == 0 || (r > 0.45f && r < 0.52f)) c = pal::kWaterLight;
      p.Put(x, y, c);
    }
  Block(p, 29, 12, 7, 12, kGreyStone);  // the spout's column
  Ball(p, 32, 12, 6, 2.5f, kGreyStone);
  static const int kSpray[][2] = {{32, 2}, {31, 3}, {33, 3}, {30, 5}, {34, 5},  {28, 7}, {36, 7},
                                  {27, 9}, {37, 9}, {32, 4}, {32, 6}, {26, 11}, {38, 11}};
  for (const auto& s : kSpray) {
    p.Put(s[0], s[1], pal::kFoam);
    p.Put(s[0], s[1] + 1, pal::kWaterLight);
  }
}

void DrawWell(Picture& p, int) {
  const float cx = 16, cy = 14, rx = 14, ry = 10;
  for (int x = 2; x < 30; ++x) {
    const float nx = (x + 0.5f - cx) / rx;
    if (std::abs(nx) >= 1.0f) continue;
    const float rimBottom = cy + ry * std::sqrt(1 - nx * nx);
    for (int y = static_cast<int>(cy); y < rimBottom + 6; ++y) {
      // Courses are three rows high and every other one shifts its upright joints by three pixels:
      // on row 24 they fall where x % 6 is 0, on row 27 where it is 3.
      Rgb c = (x + (y / 3) * 3) % 6 == 0 || y % 3 == 2 ? pal::kStoneDark : pal::kStone;
      if (y >= static_cast<int>(rimBottom + 5) || std::abs(nx) > 0.95f) c = pal::kStoneOutline;
      p.Put(x, y, c);
    }
  }
  Ball(p, cx, cy, rx, ry, kGreyStone);
  // A second, smaller ball in dark blues turns the stone disc into a rim around the water.
  Ball(p, cx, cy, 8.5f, 5.5f,
       Tones{pal::kStoneOutline, Rgb{24, 40, 96}, Rgb{32, 56, 120}, Rgb{40, 72, 144},
             pal::kWaterLight});
  // The frame that holds the rope.
  Block(p, 3, 1, 3, 16, kBarkTones);
  Block(p, 26, 1, 3, 16, kBarkTones);
  // The beam follows the posts to cover their tops. The rope then starts right below it at row 5,
  // and the bucket, drawn last, hides the rope's end.
  Block(p, 3, 1, 26, 4, kBarkTones);
  for (int y = 5; y < 12; ++y) p.Put(16, y, pal::kSandLight);
  Block(p, 14, 11, 5, 4, kBarkTones);  // the bucket
}

void DrawCrate(Picture& p, int) {
  const Tones wood{pal::kWoodDark, pal::kWood, pal::kWoodLight,
                   pal::Mix(pal::kWoodLight, pal::kSandLight, 50), pal::kSandLight};
  Block(p, 0, 0, 16, 6, wood);
  // Starts on the lid's last row, so lid and front share one outline instead of showing two.
  Block(p, 0, 5, 16, 11,
        Tones{pal::kWoodDark, pal::kWoodDark, pal::kWood, pal::kWoodLight, pal::kWoodLight});
  for (int i = 0; i < 9; ++i) {
    // Multiplying before dividing keeps the slope: i * 6 / 9 runs from 0 to 5, while i / 9 would
    // be 0 throughout. The two lines cross as braces.
    p.Put(3 + i, 7 + i * 6 / 9, pal::kWoodDark);
    p.Put(12 - i, 7 + i * 6 / 9, pal::kWoodDark);
  }
}

void DrawThrone(Picture& p, int) {
  const Tones velvet{pal::kCarpetDark, pal::kCarpetDark, pal::kCarpet, pal::kCarpetLight,
                     Rgb{240, 128, 128}};
  Shadow(p, 16, 37, 15, 3);
  // Built from back to front: the seat covers the foot of the back, and each velvet panel lies
  // inside its gold frame.
  Block(p, 3, 2, 26, 24, kGoldTones);  // the back
  Block(p, 6, 5, 20, 19, velvet);
  Ball(p, 16, 4, 6, 4, kGoldTones);  // its crest
  p.Put(16, 4, pal::kPetalRed);
  Block(p, 1, 20, 30, 10, kGoldTones);  // the arms and seat
  Block(p, 6, 21, 20, 8, velvet);
  Block(p, 3, 29, 5, 9, kGoldTones);  // legs
  Block(p, 24, 29, 5, 9, kGoldTones);
  // Fills columns 8 to 23, exactly the gap between the legs, with dark gold as the underside of
  // the seat.
  Block(p, 8, 29, 16, 4,
        Tones{pal::kGoldDark, pal::kGoldDark, pal::kGoldDark, pal::kGold, pal::kGold});
}

using Key = std::tuple<int, int, int>;

// Draws each combination of prop, variant and ground once and keeps it, since PaintProp asks again
// for every tile of the block. The ground belongs in the key because it is painted into the
// picture. References returned stay valid, as std::map doesn't move its entries when others are
// added.
const Canvas& PropImage(Prop prop, int variant, map::Ground under) {
  static std::map<Key, Picture> cache;
  const Key key{static_cast<int>(prop), variant, static_cast<int>(under)};
  auto it = cache.find(key);
  if (it != cache.end()) return it->second.Image();
  Picture p(map::ShapeOf(prop), under);
  switch (prop) {
    case Prop::Tree:
      DrawTree(p, variant);
      break;
    case Prop::Pine:
      DrawPine(p, variant);
      break;
    case Prop::Bush:
      DrawBush(p, variant);
      break;
    case Prop::Rock:
      DrawRock(p, variant);
      break;
    case Prop::Boulder:
      DrawBoulder(p, variant);
      break;
    case Prop::Stump:
      DrawStump(p, variant);
      break;
    case Prop::Pillar:
      DrawPillar(p, variant);
      break;
    case Prop::Statue:
      DrawStatue(p, variant);
      break;
    case Prop::Fountain:
      DrawFountain(p, variant);
      break;
    case Prop::Well:
      DrawWell(p, variant);
      break;
    case Prop::Crate:
      DrawCrate(p, variant);
      break;
    case Prop::Throne:
      DrawThrone(p, variant);
      break;
    case Prop::Count:
      break;
  }
  // The picture is moved into the cache before its image is handed out; a reference into the local
  // p would dangle on return.
  return cache.emplace(key, std::move(p)).first->second.Image();
}

}  // namespace

void PaintProp(const map::TileKey& key, Canvas& tile) {
  const Prop prop = static_cast<Prop>(key.kind);
  const PropShape& shape = map::ShapeOf(prop);
  const Canvas& image = PropImage(prop, key.variant, static_cast<map::Ground>(key.under));
  // Splits part into column and row: in a block 3 cells wide, part 5 is column 2, row 1, so the
  // tile is copied from pixel (16, 8). Get isn't guarded here, so part must be less than width *
  // height.
  const int x0 = (key.part % shape.width) * 8, y0 = (key.part / shape.width) * 8;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) tile.Set(x, y, image.Get(x0 + x, y0 + y));
}

}  // namespace art::tile
