#pragma once
// The game's world: the tile sheet and the map's data files, made from the
// map source (see data/map/).
#include <string>

namespace art {

// Writes "BMP/m_cp.bmp" and the data files "stagedata.txt", "map01_data.txt",
// "map01_zk.txt" and "map01_teki.txt" into `outDir` (which ends in "/").
// A fault in the source is reported on stderr with its file and line, and
// the result is false.
bool WriteWorld(const std::string& outDir, const std::string& mapSourceDir);

// A debugging aid: the whole map drawn from its tiles (2304 x 1728 pixels)
// with a marker on every spawn, written as a BMP.
bool WriteWorldPreview(const std::string& bmpPath, const std::string& mapSourceDir);

}  // namespace art
