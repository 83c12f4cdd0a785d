// Walkable ground: grass and its variants, flowers, earth, stone and castle
// floors, the carpet and wooden bridges.
#include <cmath>

#include "tile_paint.h"
#include "tile_palette.h"
#include "tile_patterns.h"
#include "tile_shape.h"

namespace art::tile {
namespace {

using map::Ground;
using map::TileKey;

void Fill(Canvas& tile, Rgb c) { tile.FillRect(0, 0, 8, 8, c); }

// Grass, with a few rarer looks: a tuft, clover, a pebble.
void PaintGrass(Canvas& tile, int variant) {
  Fill(tile, pal::kGrass);
  Stamp(tile, kGrassPatterns[variant % 8],
        {{'l', pal::kGrassLight},
         {'h', pal::kGrassHigh},
         {'d', pal::kGrassDark},
         {'w', pal::kPetalWhite},
         {'y', pal::kFlowerCentre},
         {'P', pal::kStoneHigh},
         {'Q', pal::kStoneLight},
         {'p', pal::kStone}});
}

// Meadow: grass with small flowers of one colour pair per variant.
const Rgb kMeadowPetals[4][2] = {
    {pal::kPetalWhite, pal::kPetalYellow},
    {pal::kPetalPink, pal::kPetalWhite},
    {pal::kPetalYellow, pal::kPetalBlue},
    {pal::kPetalRed, pal::kPetalWhite},
};

void PaintMeadow(Canvas& tile, int variant) {
  Fill(tile, pal::kGrass);
  const Rgb* petals = kMeadowPetals[variant % 4];
  Stamp(tile, kMeadowPatterns[variant % 4],
        {{'l', pal::kGrassLight},
         {'d', pal::kGrassDark},
         {'a', petals[0]},
         {'b', petals[1]},
         {'c', pal::kFlowerCentre}});
}

void PaintTallGrass(Canvas& tile, int variant) {
  Fill(tile, pal::kGrassDark);
  Stamp(tile, kTallGrassPatterns[variant % 3],
        {{'l', pal::kGrassLight}, {'h', pal::kGrassHigh}, {'d', pal::kGrassShadow}});
}

void PaintForestFloor(Canvas& tile, int variant) {
  Fill(tile, pal::kForestFloor);
  Stamp(tile, kForestFloorPatterns[variant % 5],
        {{'l', pal::kForestFloorLight},
         {'d', pal::kForestFloorDark},
         {'b', pal::kBarkDark},
         {'B', pal::kBark},
         {'r', pal::kPetalRed},
         {'w', pal::kPetalWhite},
         {'s', pal::kSand}});
}

// Flower beds: round blooms on leaves, in patches of one colour.
void PaintFlowerBed(Canvas& tile, int variant) {
  static const Rgb kPetals[4][2] = {{pal::kPetalRed, pal::kPetalShade},
                                    {pal::kPetalYellow, Rgb{216, 160, 40}},
                                    {pal::kPetalBlue, Rgb{64, 88, 192}},
                                    {pal::kPetalPink, Rgb{200, 96, 160}}};
  Fill(tile, pal::kLeafDark);
  const Rgb* petal = kPetals[(variant / 2) % 4];
  const Rgb centre = petal[0] == pal::kPetalYellow ? pal::kPetalWhite : pal::kFlowerCentre;
  Stamp(
      tile, kFlowerBedPatterns[variant & 1],
      {{'P', petal[0]}, {'s', petal[1]}, {'c', centre}, {'l', pal::kLeaf}, {'L', pal::kLeafLight}});
}

// Earth and sand share their look: a fill with specks, and edges where the
// ground beside them reaches in.
struct Overlay {
  Rgb dark, base, light;
};
const Overlay kDirt{pal::kDirtDark, pal::kDirt, pal::kDirtLight};
const Overlay kSandOverlay{pal::kSandDark, pal::kSand, pal::kSandLight};

void PaintOverlay(const TileKey& key, const Overlay& look, Canvas& tile) {
  Fill(tile, look.base);
  Stamp(tile, kSpeckPatterns[key.variant % 5],
        {{'l', look.light}, {'d', look.dark}, {'b', look.dark}});
  if (key.mask == map::kAllSides) return;
  const Canvas under = UnderGround(key);
  const EdgeStyle style{3.0f, 1.0f, 0.6f};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      // A ragged border: some pixels of the ground beside reach one step in.
      const float ragged = (Hash(x, y, 5) % 3 == 0) ? 0.7f : 0.0f;
      const float d = EdgeDistance(key.mask, x, y, style) - ragged;
      if (d < 1.2f)
        tile.Set(x, y, under.Get(x, y));
      else if (d < 2.2f)
        tile.Set(x, y, look.dark);
    }
}

// Cobbles: rounded stones four pixels square, each row offset by half a
// stone. `missing` leaves out some stones whole inside the tile (rubble);
// `moss` grows moss in some joints.
void PaintCobble(Canvas& tile, int variant, bool missing, bool moss) {
  static const Rgb kTones[3] = {pal::kPave, pal::Mix(pal::kPave, pal::kPaveLight, 40),
                                pal::Mix(pal::kPave, pal::kPaveDark, 30)};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const int shift = (y / 4) % 2 ? 2 : 0;
      const int u = (x + shift) % 4, v = y % 4;
      const int stone = (x + shift) / 4 + (y / 4) * 3;  // stones 1 and 4 lie inside the tile
      const bool joint = u == 3 || v == 3 || (u == 0 && v == 0);
      Rgb c = kTones[Hash(stone, variant, 9) % 3];
      if (v == 0 || u == 0)
        c = pal::kPaveLight;
      else if (v == 2 || u == 2)
        c = pal::Mix(c, pal::kPaveDark, 50);
      if (joint) c = pal::kPaveMortar;
      // Rubble loses one or both of the stones that lie whole inside the tile.
      const bool gone =
          (stone == 1 && (variant == 2 || variant >= 4)) || (stone == 4 && variant >= 3);
      if (missing && gone) {
        c = joint ? pal::Mix(pal::kDirtDark, pal::kPaveDark, 50)
                  : pal::Mix(pal::kDirt, pal::kPave, 45);
        if (variant >= 4 && v <= 1 && u == 1) c = pal::kGrassLight;  // a weed
        if (variant >= 4 && v == 2 && u == 1) c = pal::kGrass;
      }
      if (moss && joint && Hash(x, y, variant) % 3 == 0) c = pal::kMoss;
      tile.Set(x, y, c);
    }
}

// Flagstones: square slabs of 2 x 2 tiles, each row of slabs offset by
// half a slab. Variant bits: the tile's quarter of its slab (1, 2) and the
// slab's shade (4 and 8; shade 3 is a chipped slab).
void PaintFlagstone(Canvas& tile, int variant) {
  static const Rgb kTones[3] = {pal::kPave, pal::Mix(pal::kPave, pal::kPaveLight, 35),
                                pal::Mix(pal::kPave, pal::kPaveDark, 25)};
  const int qx = variant & 1, qy = (variant >> 1) & 1, shade = (variant >> 2) & 3;
  const Rgb base = kTones[shade % 3];
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const int X = qx * 8 + x, Y = qy * 8 + y;
      Rgb c = Hash(X, Y, shade) % 9 == 0 ? pal::Mix(base, pal::kPaveDark, 30) : base;
      if (X == 15 || Y == 15)
        c = pal::kPaveMortar;
      else if (X == 0 || Y == 0)
        c = pal::Mix(base, pal::kPaveLight, 60);
      else if (X == 14 || Y == 14)
        c = pal::Mix(base, pal::kPaveDark, 60);
      else if (shade == 3 && X + Y >= 24 && X + Y <= 25)
        c = pal::kPaveDark;  // a chip off a corner
      tile.Set(x, y, c);
    }
}

// Castle floor: polished slabs of 2 x 2 tiles, light and dark in a checker.
void PaintCastleFloor(Canvas& tile, int variant) {
  const int qx = variant & 1, qy = (variant >> 1) & 1;
  const bool dark = (variant >> 2) & 1, cracked = (variant >> 3) & 1;
  const Rgb base = dark ? pal::kSlate : pal::kMarble;
  const Rgb high = dark ? pal::kSlateHigh : pal::kMarbleHigh;
  const Rgb shade = dark ? pal::kSlateShade : pal::kMarbleShade;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const int X = qx * 8 + x, Y = qy * 8 + y;
      Rgb c = base;
      if (X == 15 || Y == 15)
        c = pal::kMortar;
      else if (X == 0 || Y == 0)
        c = high;
      else if (X == 14 || Y == 14)
        c = shade;
      else if ((X == 2 && Y >= 2 && Y < 5) || (Y == 2 && X >= 2 && X < 5))
        c = high;  // sheen
      tile.Set(x, y, c);
    }
  if (cracked) {
    Stamp(tile, kSlabCrack, {{'s', pal::kMortar}});
  }
}

void PaintCarpet(const TileKey& key, Canvas& tile) {
  Fill(tile, pal::kCarpet);
  Stamp(tile, kCarpetMotif, {{'l', pal::kCarpetLight}, {'d', pal::kCarpetDark}});
  if (key.mask == map::kAllSides) return;
  const Canvas under = UnderGround(key);
  const EdgeStyle style{1.0f, 1.0f, 0.0f};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const float d = EdgeDistance(key.mask, x, y, style);
      if (d < 1.0f)
        tile.Set(x, y, under.Get(x, y));
      else if (d < 2.0f)
        tile.Set(x, y, pal::kGold);
      else if (d < 3.0f)
        tile.Set(x, y, pal::kCarpetDark);
    }
}

// Bridges: boards across the walkway, with a rail along each side that
// borders water. Variant 0 runs east-west, 1 north-south.
void PaintBridge(const TileKey& key, Canvas& tile) {
  const bool northSouth = key.variant & 1;
  // Work in walkway coordinates: `a` along the walkway, `b` across it.
  const bool railLow = northSouth ? !(key.mask & map::kW) : !(key.mask & map::kN);
  const bool railHigh = northSouth ? !(key.mask & map::kE) : !(key.mask & map::kS);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const int a = northSouth ? y : x, b = northSouth ? x : y;
      Rgb c = (a / 4) % 2 ? pal::kWood : pal::Mix(pal::kWood, pal::kWoodLight, 40);
      if (a % 4 == 3)
        c = pal::kWoodDark;
      else if (a % 4 == 0 && (b == 2 || b == 5))
        c = pal::kWoodLight;  // nail heads
      if (railLow && b <= 1) c = b == 0 ? pal::kWoodDark : pal::kWoodLight;
      if (railHigh && b >= 6) c = b == 7 ? pal::kWoodDark : pal::kWood;
      tile.Set(x, y, c);
    }
}

void AddShade(Canvas& tile) {
  static const int kDepth[3] = {45, 30, 15};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 8; ++x)
      tile.Set(x, y, pal::Mix(tile.Get(x, y), pal::kShadow, kDepth[y]));
}

void PaintGroundVariant(Ground g, const TileKey& key, Canvas& tile) {
  switch (g) {
    case Ground::Grass:
      PaintGrass(tile, key.variant);
      break;
    case Ground::Meadow:
      PaintMeadow(tile, key.variant);
      break;
    case Ground::TallGrass:
      PaintTallGrass(tile, key.variant);
      break;
    case Ground::ForestFloor:
      PaintForestFloor(tile, key.variant);
      break;
    case Ground::FlowerBed:
      PaintFlowerBed(tile, key.variant);
      break;
    case Ground::Path:
      PaintOverlay(key, kDirt, tile);
      break;
    case Ground::Sand:
      PaintOverlay(key, kSandOverlay, tile);
      break;
    case Ground::Cobble:
      PaintCobble(tile, key.variant, false, key.variant >= 4);
      break;
    case Ground::Rubble:
      PaintCobble(tile, key.variant, true, key.variant == 0 || key.variant == 5);
      break;
    case Ground::Flagstone:
      PaintFlagstone(tile, key.variant);
      break;
    case Ground::CastleFloor:
      PaintCastleFloor(tile, key.variant);
      break;
    case Ground::Carpet:
      PaintCarpet(key, tile);
      break;
    case Ground::Bridge:
      PaintBridge(key, tile);
      break;
    case Ground::Count:
      break;
  }
}

}  // namespace

void PaintGround(const map::TileKey& key, Canvas& tile) {
  PaintGroundVariant(static_cast<map::Ground>(key.kind), key, tile);
  if (key.shade) AddShade(tile);
}

void PaintGroundBase(map::Ground ground, Canvas& tile) {
  map::TileKey key;
  key.kind = static_cast<uint8_t>(ground);
  key.mask = map::kAllSides;
  PaintGroundVariant(ground, key, tile);
}

Canvas UnderGround(const map::TileKey& key) {
  Canvas under(8, 8);
  PaintGroundBase(static_cast<map::Ground>(key.under), under);
  return under;
}

}  // namespace art::tile
