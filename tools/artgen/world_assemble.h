#pragma once
// Everything the world is made of, from the map source to the numbered tiles.
#include <string>

#include "map_build.h"
#include "map_source.h"
#include "tile_sheet.h"

namespace art {

struct World {
  map::MapSource source;
  map::BuiltMap built;
  tile::TileSheet sheet;
};

// Reads and builds the map in `mapSourceDir` and paints its tile sheet.
bool AssembleWorld(const std::string& mapSourceDir, World& world, std::string& error);

}  // namespace art
