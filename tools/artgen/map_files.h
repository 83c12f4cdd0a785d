#pragma once
// Writes the four data files the game reads from its current folder: the
// stage file and the tile, collision and spawn layers of the map.
#include <string>
#include <vector>

namespace art::map {

inline constexpr const char* kStageDataFile = "stagedata.txt";
inline constexpr const char* kTileLayerFile = "map01_data.txt";
inline constexpr const char* kCollisionLayerFile = "map01_zk.txt";
inline constexpr const char* kSpawnLayerFile = "map01_teki.txt";

struct MapLayers {
  int startRoomX = 0;
  int startRoomY = 0;
  int bossRoom = 0;
  std::vector<int> tiles;  // kMapRows x kMapCols each, row by row
  std::vector<int> collision;
  std::vector<int> spawns;
};

// The layers as text: one line per map row, values separated by spaces.
std::string LayerText(const std::vector<int>& values, int columns);

// Writes all four into `outDir` (which ends in '/'); false when a file
// cannot be written, with the reason in `error`.
bool WriteMapFiles(const std::string& outDir, const MapLayers& layers, std::string& error);

}  // namespace art::map
