#pragma once
// The adventure's saved game: written whenever a room is entered, read by
// the title screen's "continue". A short text file in the data folder:
//
//   pokopoko save 1
//   room 1 0          the room entered (column, row)
//   entry 320 240     where the princess stood on entering (screen pixels)
//   life 17
//   visited 1a3       the rooms seen so far, bit 3 * row + column
#include <cstdint>
#include <string>
#include <string_view>

struct SaveGame {
  int32_t roomX = 0, roomY = 0;
  int32_t entryX = 0, entryY = 0;
  int32_t life = 18;
  uint32_t visited = 0;
};

// The largest life a save holds.
constexpr int32_t kSaveMaxLife = 9999;
// Anything larger is not a save of this game.
constexpr size_t kSaveFileMaxBytes = 4096;
constexpr const char* kSaveFileName = "save.txt";

// The program's data folder: $XDG_DATA_HOME/pokopoko when that is an
// absolute path, else $HOME/.local/share/pokopoko; "" when neither is known.
std::string SaveFolderPath();

std::string FormatSave(const SaveGame& save);
// False, with a one-line reason, for text that is not a whole save or holds
// a value out of range (a room off the map, a life of 0 or less, the room
// not among those visited).
bool ParseSave(std::string_view text, SaveGame& save, std::string& why);

enum class SaveRead { Missing, Loaded, Damaged };
// Reads folder/save.txt through the bounded file read; a file that is there
// but cannot be read, is too large or does not parse is Damaged.
SaveRead ReadSave(const std::string& folder, SaveGame& save, std::string& why);
// Creates the folder when missing and replaces the save atomically.
bool WriteSave(const std::string& folder, const SaveGame& save, std::string& why);
