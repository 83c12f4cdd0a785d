/*
 * Assembles the world in memory, then writes its tile sheet and its map files. Nothing is written
 * unless assembly succeeds, and a step that fails is reported on stderr and ends the run with
 * false.
 */
#include "world.h"

#include <cstdio>

#include "map_files.h"
#include "world_assemble.h"

namespace art {

bool WriteWorld(const std::string& outDir, const std::string& mapSourceDir) {
  World world;
  std::string error;
  if (!AssembleWorld(mapSourceDir, world, error)) {
    std::fprintf(stderr, "artgen: map source: %s\n", error.c_str());
    return false;
  }
  const std::string sheetPath = outDir + "BMP/m_cp.bmp";
  if (!world.sheet.image.WriteBmp(sheetPath)) {
    std::fprintf(stderr, "artgen: %s: cannot write the tile sheet\n", sheetPath.c_str());
    return false;
  }
  map::MapLayers layers;
  layers.startRoomX = world.source.startRoomX;
  layers.startRoomY = world.source.startRoomY;
  layers.bossRoom = world.source.bossRoom;
  layers.tiles = world.sheet.numbers;
  layers.collision.assign(world.built.solid.begin(), world.built.solid.end());
  layers.spawns.assign(world.built.spawns.begin(), world.built.spawns.end());
  // The sheet is already on disk by now, so a failure here leaves the new image beside whatever
  // map files exist.
  if (!map::WriteMapFiles(outDir, layers, error)) {
    std::fprintf(stderr, "artgen: %s\n", error.c_str());
    return false;
  }
  return true;
}

}  // namespace art
