// The whole map as one picture, drawn from the tile sheet the way the game
// draws its rooms, with the spawns marked: a debugging aid for map authors.
#include <cstdio>

#include "map_source.h"
#include "tile_layout.h"
#include "world.h"
#include "world_assemble.h"

namespace art {
namespace {

void Frame(Canvas& c, int x, int y, int w, int h, Rgb colour) {
  c.FillRect(x, y, w, 1, colour);
  c.FillRect(x, y + h - 1, w, 1, colour);
  c.FillRect(x, y, 1, h, colour);
  c.FillRect(x + w - 1, y, 1, h, colour);
}

// Markers in map pixels. Actors are drawn 16 px left of and 12 px above the
// map pixel of their position; the boxes below show what they cover there.
void MarkSpawn(Canvas& c, int col, int row, int code) {
  static const Rgb kColours[9] = {{},
                                  {255, 96, 192},
                                  {64, 224, 255},
                                  {64, 224, 255},
                                  {64, 224, 255},
                                  {255, 48, 48},
                                  {255, 160, 32},
                                  {176, 64, 255},
                                  {200, 200, 200}};
  const Rgb colour = kColours[code];
  const Rgb white{255, 255, 255};
  if (code == 1) {
    const int cx = col * 8 + 8, cy = row * 8 + 12;  // body centre
    Frame(c, cx - 24, cy, 49, 25, colour);          // feet box the wall probes test
    c.FillRect(cx - 3, cy - 3, 7, 7, colour);
    Frame(c, cx - 4, cy - 4, 9, 9, white);
  } else if (code <= 4) {
    const int x = col * 8 - 16, y = row * 8 - 12;  // sprite cell
    Frame(c, x + 8, y + 12, 49, 45, colour);
    c.FillRect(x + 26, y + 26, 5, 5, colour);
  } else {
    const int x = col * 8 - 16, y = row * 8 - 12;
    Frame(c, x, y, 48, 48, colour);
    Frame(c, x + 1, y + 1, 46, 46, colour);
    c.FillRect(x + 20, y + 20, 8, 8, colour);
    Frame(c, x + 19, y + 19, 10, 10, white);
  }
}

}  // namespace

bool WriteWorldPreview(const std::string& bmpPath, const std::string& mapSourceDir) {
  World world;
  std::string error;
  if (!AssembleWorld(mapSourceDir, world, error)) {
    std::fprintf(stderr, "artgen: map source: %s\n", error.c_str());
    return false;
  }
  using map::kMapCols;
  using map::kMapRows;
  Canvas view(kMapCols * 8, kMapRows * 8);
  for (int r = 0; r < kMapRows; ++r)
    for (int c = 0; c < kMapCols; ++c) {
      const int n = world.sheet.numbers[r * kMapCols + c];
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
          view.Set(
              c * 8 + x, r * 8 + y,
              world.sheet.image.Get((n % tiles::kPerRow) * 8 + x, (n / tiles::kPerRow) * 8 + y));
        }
    }
  for (int i = 1; i < map::kRoomsAcross; ++i) {
    for (int t = 0; t < view.Height(); t += 4) view.Set(i * map::kRoomCols * 8, t, {255, 255, 0});
    for (int t = 0; t < view.Width(); t += 4) view.Set(t, i * map::kRoomRows * 8, {255, 255, 0});
  }
  for (int r = 0; r < kMapRows; ++r)
    for (int c = 0; c < kMapCols; ++c) {
      const int code = world.built.spawns[r * kMapCols + c];
      if (code >= 1 && code <= 8) MarkSpawn(view, c, r, code);
    }
  if (!view.WriteBmp(bmpPath)) {
    std::fprintf(stderr, "artgen: %s: cannot write the preview\n", bmpPath.c_str());
    return false;
  }
  return true;
}

}  // namespace art
