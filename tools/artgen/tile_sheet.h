#pragma once
// Gathers the distinct tiles a map uses into the tile sheet and gives every
// cell its tile number.
#include <string>
#include <vector>

#include "canvas.h"
#include "tile_key.h"

namespace art::tile {

struct TileSheet {
  Canvas image{8, 8};
  std::vector<int> numbers;  // one per cell, in the order of the keys given
};

// Ground tiles are numbered from 0, plain grass first; obstacle tiles from
// the next whole row of the sheet on. Fails when a painted tile holds a pixel
// the black key would hide.
bool MakeTileSheet(const std::vector<map::TileKey>& cells, TileSheet& out, std::string& error);

}  // namespace art::tile
