#pragma once
// What one 8 x 8 tile shows, as chosen by the map builder for a cell and
// drawn by the tile painters. Equal keys share one tile of the sheet.
#include <compare>
#include <cstdint>

#include "map_materials.h"

namespace art::map {

// Neighbour bits: set when the neighbour in that direction counts as part of
// the same area. A diagonal bit is kept only when both sides next to it are
// set, so one bit pattern stands for each distinct outline.
enum : uint8_t {
  kN = 1,
  kE = 2,
  kS = 4,
  kW = 8,
  kNE = 16,
  kSE = 32,
  kSW = 64,
  kNW = 128,
  kAllSides = 255
};

enum class TileFamily : uint8_t { Ground, Terrain, Prop };

struct TileKey {
  TileFamily family = TileFamily::Ground;
  uint8_t kind = 0;     // a Ground, Terrain or Prop value
  uint8_t variant = 0;  // decorative variation, chosen from the cell's position
  uint8_t mask = 0;     // neighbour bits (ground overlays, bridges, terrain)
  int8_t face = -1;     // terrain: row of the front face counted from its top; -1 = top surface
  uint8_t part = 0;     // prop: cell inside the block, y * width + x
  uint8_t under = 0;    // the Ground that shows where a shape leaves part of the cell
  uint8_t shade = 0;    // ground: 1 when an obstacle just north casts a shadow on it

  auto operator<=>(const TileKey&) const = default;
  bool Solid() const { return family != TileFamily::Ground; }
};

// Variants of a wall's front face.
enum : uint8_t {
  kWallPlain = 0,
  kWallWindow = 1,
  kWallBannerLeft = 2,
  kWallBannerRight = 3,
  kWallCracked = 4
};

inline uint8_t ReduceMask(uint8_t mask) {
  if (!(mask & kN) || !(mask & kE)) mask &= ~kNE;
  if (!(mask & kS) || !(mask & kE)) mask &= ~kSE;
  if (!(mask & kS) || !(mask & kW)) mask &= ~kSW;
  if (!(mask & kN) || !(mask & kW)) mask &= ~kNW;
  return mask;
}

// Decorative variants: the first `common` of `count` are used most of the
// time, the others in `rarePercent` of the cells.
struct VariantSet {
  int count;
  int common;
  int rarePercent = 20;
};
VariantSet GroundVariants(Ground ground);
VariantSet TerrainVariants(Terrain terrain);
int PropVariants(Prop prop);

}  // namespace art::map
