#pragma once
// File names as the game writes them ("BMP\en.BMP", "bmp\Ya.bmp"): a
// backslash separates folders and letter case is ignored in each component.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Turns a game file name into a path that exists on this file system when
// some spelling of it does: backslashes become slashes and each component is
// matched case-insensitively against the folder's entries (an exact match
// wins). When nothing matches, the name with slashes is returned unchanged.
std::string ResolvePath(const std::string& name);

// The folder holding the running executable, ending in "/".
std::string ExecutableDir();

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out);

}  // namespace platform
