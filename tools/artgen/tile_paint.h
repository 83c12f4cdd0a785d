#pragma once
// The tile painters: each draws the 8 x 8 picture a tile key stands for.
#include "canvas.h"
#include "tile_key.h"

namespace art::tile {

// Any tile.
void PaintTile(const map::TileKey& key, Canvas& tile);

// By family (tile_ground.cpp, tile_terrain.cpp, tile_props.cpp).
void PaintGround(const map::TileKey& key, Canvas& tile);
void PaintTerrain(const map::TileKey& key, Canvas& tile);
void PaintProp(const map::TileKey& key, Canvas& tile);

// The plain look of a ground, for what shows around shapes on other tiles.
void PaintGroundBase(map::Ground ground, Canvas& tile);
// The same for the ground a key names as lying beside its shape.
Canvas UnderGround(const map::TileKey& key);

// Terrain painters (tile_terrain.cpp, tile_leaves.cpp, tile_stone.cpp).
void PaintWater(const map::TileKey& key, Canvas& tile);
void PaintForest(const map::TileKey& key, Canvas& tile);
void PaintHedge(const map::TileKey& key, Canvas& tile);
void PaintStone(const map::TileKey& key, Canvas& tile);

}  // namespace art::tile
