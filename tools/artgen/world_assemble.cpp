/*
 * Runs the three stages in order, each fed by the last; && stops at the first failure.
 */
#include "world_assemble.h"

namespace art {

bool AssembleWorld(const std::string& mapSourceDir, World& world, std::string& error) {
  return map::ReadMapSource(mapSourceDir, world.source, error) &&
         map::BuildMap(world.source, world.built, error) &&
         tile::MakeTileSheet(world.built.tiles, world.sheet, error);
}

}  // namespace art
