#pragma once
// Turns the character picture of the map into its three layers: what each
// cell shows (a tile key), whether it is solid, and what spawns there.
#include <string>
#include <vector>

#include "map_source.h"
#include "tile_key.h"

namespace art::map {

struct BuiltMap {
  // All three are kMapRows x kMapCols, row by row.
  std::vector<TileKey> tiles;
  std::vector<uint8_t> solid;
  std::vector<uint8_t> spawns;
};

// Fails, with "<file>:<line>:<column>: ..." in `error`, when a prop's block
// in the source is incomplete, when the princess or a member is missing,
// doubled or outside the start room, or when an enemy kind has more than
// the game's 100 places.
bool BuildMap(const MapSource& source, BuiltMap& out, std::string& error);

}  // namespace art::map
