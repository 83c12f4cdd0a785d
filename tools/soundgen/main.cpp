// Writes the showcase's sounds into one folder (created if missing).
// Usage: soundgen <folder>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "sounds.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen <folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  // With an error_code the call reports failure instead of throwing. The code is not read here: a
  // folder that could not be made shows up as a failed write below.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  struct Named {
    const char* name;
    soundgen::Pcm (*make)();
  };
  const Named sounds[] = {{"tone.wav", soundgen::Tone},
                          {"noise.wav", soundgen::Noise},
                          {"chord.wav", soundgen::Chord},
                          {"melody.wav", soundgen::Melody}};
  // One failed file does not stop the rest. The exit code is 1 if at least one write failed, and 2
  // is kept for wrong usage.
  bool ok = true;
  for (const Named& sound : sounds) {
    const std::string path = (folder / sound.name).string();
    if (!soundgen::WriteWav(path, sound.make())) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
