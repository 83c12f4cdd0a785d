/*
 * Turns the finished layers into whitespace-separated decimal text and writes the stage file
 * first, then the tile, collision and spawn layers. The first file that fails ends the run, and
 * files written before it stay on disk.
 */
#include "map_files.h"

#include <filesystem>
#include <fstream>

#include "map_source.h"

namespace art::map {
namespace {

bool WriteText(const std::string& path, const std::string& text, std::string& error) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << text;
  // Closing before the test flushes buffered data, so a write that fails only at that point is
  // still reported.
  f.close();
  if (!f) {
    error = path + ": cannot write the file";
    return false;
  }
  return true;
}

}  // namespace

std::string LayerText(const std::vector<int>& values, int columns) {
  std::string text;
  text.reserve(values.size() * 4);
  for (size_t i = 0; i < values.size(); ++i) {
    text += std::to_string(values[i]);
    // The last value of a row gets the line break: with 3 columns, index 2 gives 3 % 3 == 0.
    // `columns` must not be zero.
    text += (i + 1) % columns == 0 ? '\n' : ' ';
  }
  return text;
}

bool WriteMapFiles(const std::string& outDir, const MapLayers& layers, std::string& error) {
  std::error_code ec;
  // An error here is not reported on its own; if the folder is missing, opening the first file
  // fails instead.
  std::filesystem::create_directories(outDir, ec);
  // The fourth stage value is not used by the game.
  const std::string stage = std::to_string(layers.startRoomX) + " " +
                            std::to_string(layers.startRoomY) + " " +
                            std::to_string(layers.bossRoom) + " 0\n";
  return WriteText(outDir + kStageDataFile, stage, error) &&
         WriteText(outDir + kTileLayerFile, LayerText(layers.tiles, kMapCols), error) &&
         WriteText(outDir + kCollisionLayerFile, LayerText(layers.collision, kMapCols), error) &&
         WriteText(outDir + kSpawnLayerFile, LayerText(layers.spawns, kMapCols), error);
}

}  // namespace art::map
