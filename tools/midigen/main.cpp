// midigen FOLDER: writes the test song to FOLDER/music/testsong.mid.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "test_song.h"

// Composes the test song in memory, then writes it out in binary, replacing an earlier file. Exit
// status 2 means wrong arguments, 1 that the folder or the file could not be written.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: midigen FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::path(argv[1]) / "music";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::filesystem::path file = folder / "testsong.mid";
  const std::vector<uint8_t> song = midigen::ComposeTestSong();
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(song.data()), static_cast<std::streamsize>(song.size()));
  // Closing flushes the buffered bytes, so a write that fails only here still sets the stream
  // state tested below.
  out.close();
  if (error || !out) {
    std::fprintf(stderr, "midigen: cannot write %s\n", file.string().c_str());
    return 1;
  }
  return 0;
}
