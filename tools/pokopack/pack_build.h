#pragma once
// What the commands that build a pack (`pictures`, `sounds`) share: their
// arguments, PACK FOLDER [--fresh], and where the library is told to work.
// The folder becomes the program folder, so each file is named by its file
// name alone, and the pack is named relative to it.
#include <filesystem>
#include <string>

#include "tools/pokopack/commands.h"

namespace pokopack {

struct PackBuild {
  std::string packArgument;    // PACK as given, for messages
  std::string folderArgument;  // FOLDER as given, for messages
  bool fresh = false;
  std::filesystem::path folder;  // FOLDER, absolute
  std::filesystem::path pack;    // PACK, absolute
  std::string programDir;        // folder with a trailing "/"
  std::string packName;          // pack relative to folder
};

// Reads the arguments and works out the paths. 0 when the build can go on;
// otherwise the exit status (2: the usage text was printed; 1: the folder is
// none, the pack is a folder, or the paths are longer than the library takes),
// with the reason on standard error.
int PreparePackBuild(const Arguments& args, const std::string& usage, PackBuild& build);

}  // namespace pokopack
