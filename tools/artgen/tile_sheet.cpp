#include "tile_sheet.h"

#include <algorithm>
#include <map>

#include "tile_layout.h"
#include "tile_paint.h"

namespace art::tile {
namespace {

// A pixel the game's black key treats as transparent (it converts to 0 in
// 16 bits) while not being the exact black used for transparency.
bool Vanishes(Rgb c) { return c.r < 8 && c.g < 8 && c.b < 8; }

}  // namespace

bool MakeTileSheet(const std::vector<map::TileKey>& cells, TileSheet& out, std::string& error) {
  std::map<map::TileKey, int> numbers;
  numbers[map::TileKey{}] = 0;  // plain grass, also what an unloaded map shows
  for (const map::TileKey& key : cells) numbers.emplace(key, 0);

  int grounds = 0;
  for (const auto& [key, number] : numbers) grounds += key.Solid() ? 0 : 1;
  int nextGround = 0;
  int nextSolid = (grounds + tiles::kPerRow - 1) / tiles::kPerRow * tiles::kPerRow;
  for (auto& [key, number] : numbers) number = key.Solid() ? nextSolid++ : nextGround++;

  const int rows = (nextSolid + tiles::kPerRow - 1) / tiles::kPerRow;
  out.image = Canvas(tiles::kSheetWidth, rows * tiles::kSize);
  Canvas tile(tiles::kSize, tiles::kSize);
  for (const auto& [key, number] : numbers) {
    tile.FillRect(0, 0, tiles::kSize, tiles::kSize, Rgb{255, 0, 255});
    PaintTile(key, tile);
    for (int y = 0; y < tiles::kSize; ++y)
      for (int x = 0; x < tiles::kSize; ++x)
        if (Vanishes(tile.Get(x, y))) {
          error = "tile " + std::to_string(number) + " has a pixel the black key would hide";
          return false;
        }
    out.image.Paste(tile, (number % tiles::kPerRow) * tiles::kSize,
                    (number / tiles::kPerRow) * tiles::kSize);
  }

  out.numbers.resize(cells.size());
  std::transform(cells.begin(), cells.end(), out.numbers.begin(),
                 [&](const map::TileKey& key) { return numbers.at(key); });
  return true;
}

}  // namespace art::tile
