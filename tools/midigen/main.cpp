// midigen FOLDER: writes the test song and the game's songs into
// FOLDER/music (testsong.mid, title.mid, field.mid ...).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "songs.h"
#include "test_song.h"

namespace {

bool WriteSong(const std::filesystem::path& file, const std::vector<uint8_t>& song) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(song.data()), static_cast<std::streamsize>(song.size()));
  // Closing flushes the buffer, so a write that fails only then still shows in the test below.
  out.close();
  if (!out) std::fprintf(stderr, "midigen: cannot write %s\n", file.string().c_str());
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: midigen FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::path(argv[1]) / "music";
  std::error_code error;
  // The error code keeps this from throwing; if the folder is missing afterwards, opening the
  // files fails and WriteSong reports it.
  std::filesystem::create_directories(folder, error);
  bool ok = WriteSong(folder / "testsong.mid", midigen::ComposeTestSong());
  for (const midigen::SongFile& song : midigen::kSongFiles) {
    // WriteSong stands left of `&&` so that later songs are still written after one has failed.
    ok = WriteSong(folder / song.name, song.compose()) && ok;
  }
  // 1 means a file could not be written, 2 a wrong command line.
  return ok ? 0 : 1;
}
