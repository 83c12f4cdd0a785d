#pragma once
// Helpers shared by the fuzz targets: a private scratch folder for the files
// an input is written to, and a headless drawing layer.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "el/draw/el_draw.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace fuzzing {

// A folder of this process's own, made once, ending in "/".
inline const std::string& ScratchFolder() {
  static const std::string folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "poko-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern + "/";
  }();
  return folder;
}

// Writes bytes as the file at path; aborts when it cannot, since every later
// run would then test a missing file instead of the input.
inline void WriteFileOrDie(const std::string& path, const uint8_t* data, size_t size) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file || (size > 0 && std::fwrite(data, 1, size, file) != size) || std::fclose(file) != 0) {
    std::perror(path.c_str());
    std::abort();
  }
}

// An 800 x 600 headless screen whose error reports go nowhere (a report
// would otherwise try to show a box).
inline void StartHeadlessScreen() {
  platform::UseHeadlessWindow(true);
  platform::SetMessageBoxHook([](const std::string&, const std::string&) {});
  elDraw::Screen(800, 600, 1);
}

}  // namespace fuzzing
