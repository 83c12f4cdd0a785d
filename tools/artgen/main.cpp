// Writes every picture and data file the game loads into one program folder.
// Usage: artgen <program folder> <map source folder>
#include <cstdio>
#include <string>

#include "sprites.h"
#include "world.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: artgen <program folder> <map source folder>\n");
    return 2;
  }
  const std::string out = std::string(argv[1]) + "/";
  bool ok = art::WriteSprites(out);
  ok = art::WriteWorld(out, argv[2]) && ok;
  return ok ? 0 : 1;
}
