// Writes every picture and data file the game loads into one program folder.
// Usage: artgen <program folder> <map source folder>
//        artgen --icon <bmp path>   (writes the window icon only)
//        artgen --desktop-icons <folder>
//                                   (the icon at several sizes, as an icon theme holds them)
//        artgen --preview <bmp path> <map source folder>
//                                   (the whole map with its spawns, for map authors)
#include <cstdio>
#include <string>

#include "sprites.h"
#include "world.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--icon") return art::WriteIcon(argv[2]) ? 0 : 1;
  if (argc == 3 && std::string(argv[1]) == "--desktop-icons") return art::WriteDesktopIcons(argv[2]) ? 0 : 1;
  if (argc == 4 && std::string(argv[1]) == "--preview")
    return art::WriteWorldPreview(argv[2], argv[3]) ? 0 : 1;
  if (argc != 3) {
    std::fprintf(stderr, "usage: artgen <program folder> <map source folder>\n"
                         "       artgen --icon <bmp path>\n"
                         "       artgen --desktop-icons <folder>\n"
                         "       artgen --preview <bmp path> <map source folder>\n");
    return 2;
  }
  const std::string out = std::string(argv[1]) + "/";
  bool ok = art::WriteSprites(out);
  ok = art::WriteWorld(out, argv[2]) && ok;
  return ok ? 0 : 1;
}
