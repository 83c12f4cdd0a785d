/*
 * Chooses the painter from the key's family alone; kind and the other fields are left for that
 * painter to read.
 */
#include "tile_paint.h"

namespace art::tile {

void PaintTile(const map::TileKey& key, Canvas& tile) {
  switch (key.family) {
    case map::TileFamily::Ground:
      PaintGround(key, tile);
      break;
    case map::TileFamily::Terrain:
      PaintTerrain(key, tile);
      break;
    case map::TileFamily::Prop:
      PaintProp(key, tile);
      break;
  }
}

}  // namespace art::tile
