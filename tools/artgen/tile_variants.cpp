// How many decorative variants each look has, and how often the rarer ones
// appear. The map builder picks among them by position; the tile painters
// draw each one.
#include "tile_key.h"

namespace art::map {

VariantSet GroundVariants(Ground ground) {
  switch (ground) {
    case Ground::Grass:
      return {8, 4};
    case Ground::Meadow:
      return {4, 4};
    case Ground::TallGrass:
      return {3, 3};
    case Ground::ForestFloor:
      return {5, 3, 8};
    case Ground::Path:
    case Ground::Sand:
      return {5, 3, 15};
    case Ground::Cobble:
      return {6, 4, 6};
    case Ground::Rubble:
      return {6, 2, 35};
    default:
      return {1, 1};
  }
}

VariantSet TerrainVariants(Terrain terrain) {
  switch (terrain) {
    case Terrain::Water:
      return {6, 3, 8};
    case Terrain::Wall:
      return {2, 1, 10};
    case Terrain::RuinWall:
      return {3, 1, 30};
    case Terrain::Cliff:
      return {3, 1, 40};
    default:
      return {1, 1};
  }
}

int PropVariants(Prop prop) {
  switch (prop) {
    case Prop::Tree:
      return 3;
    case Prop::Pine:
      return 1;
    case Prop::Bush:
      return 2;
    case Prop::Rock:
      return 2;
    default:
      return 1;
  }
}

}  // namespace art::map
