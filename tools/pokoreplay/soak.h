#pragma once
// Random play for a soak: keys held for random stretches, chosen by a
// generator of the soak's own (the game's generator is left to the game).
#include <cstdint>
#include <string>

struct SoakOptions {
  double seconds = 20;
  unsigned seed = 1;
  double maxGrowthMb = -1;  // fail when resident memory grows more; < 0: never
  std::string dataFolder;
  std::string pictureFolder;
  std::string recordPath;  // "" or a session file the random play is recorded to
};

// Plays until `seconds` of real time have passed, printing resident memory
// every 10 000 frames. Returns the exit status: 0, or 1 when memory grew
// past the limit.
int RunSoak(const SoakOptions& options);
