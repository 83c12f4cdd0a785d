#pragma once
// The map's readable source: a stage file naming the nine room files, a
// legend binding characters to materials, and one text picture per room
// (72 lines of 96 characters, one character per 8 x 8 cell).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "map_materials.h"

namespace art::map {

inline constexpr int kRoomCols = 96;
inline constexpr int kRoomRows = 72;
inline constexpr int kRoomsAcross = 3;
inline constexpr int kMapCols = kRoomCols * kRoomsAcross;  // 288
inline constexpr int kMapRows = kRoomRows * kRoomsAcross;  // 216

inline constexpr const char* kStageFile = "stage.txt";
inline constexpr const char* kLegendFile = "legend.txt";

struct MapSource {
  int startRoomX = 0;
  int startRoomY = 0;
  int bossRoom = 0;  // the dragon's room is (bossRoom, bossRoom)
  std::array<std::optional<Material>, 128> legend{};
  std::array<std::string, kRoomsAcross * kRoomsAcross> roomFiles;  // [row * 3 + column]
  std::vector<std::string> cells;  // kMapRows strings of kMapCols characters

  Material At(int col, int row) const;
  // "<room file>:<line>:<column>" of a map cell, for messages.
  std::string Where(int col, int row) const;
};

// Reads the whole source from `dir`. On the first fault it returns false and
// sets `error` to "<file>:<line>: <what is wrong>".
bool ReadMapSource(const std::string& dir, MapSource& out, std::string& error);

// The parts on their own, for a room or legend held in memory. `file` only
// names the text in messages.
bool ParseLegend(const std::string& text, const std::string& file,
                 std::array<std::optional<Material>, 128>& legend, std::string& error);
bool ParseRoom(const std::string& text, const std::string& file,
               const std::array<std::optional<Material>, 128>& legend,
               std::vector<std::string>& rows, std::string& error);

}  // namespace art::map
