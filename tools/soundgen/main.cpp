// Writes the showcase's sounds and the game's sound effects into one folder
// (created if missing).
// Usage: soundgen <folder>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "effects.h"
#include "sounds.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen <folder>\n");
    // Exit code 2 marks wrong usage; the end of main returns 1 if a write failed and 0 otherwise.
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  // Passing an error_code keeps filesystem failures from throwing; the code isn't read, so
  // reporting is left to the writes.
  std::filesystem::create_directories(folder, error);
  struct Named {
    const char* name;
    soundgen::Pcm (*make)();
  };
  const Named sounds[] = {{"tone.wav", soundgen::Tone},
                          {"noise.wav", soundgen::Noise},
                          {"chord.wav", soundgen::Chord},
                          {"melody.wav", soundgen::Melody}};
  bool ok = true;
  // A failed write clears `ok` without stopping the loops, so the remaining sounds are still
  // attempted.
  const auto write = [&](const char* name, soundgen::Pcm (*make)()) {
    const std::string path = (folder / name).string();
    if (!soundgen::WriteWav(path, make())) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
      ok = false;
    }
  };
  for (const Named& sound : sounds) write(sound.name, sound.make);
  for (const soundgen::NamedEffect& effect : soundgen::kEffects) write(effect.file, effect.make);
  return ok ? 0 : 1;
}
