// Solid areas drawn along their outline: which painter draws each, and the
// water with its banks.
#include "tile_paint.h"
#include "tile_palette.h"
#include "tile_patterns.h"
#include "tile_shape.h"

namespace art::tile {
namespace {

// The two deep pixels land at x 6 in rows 1 and 5. The remainder keeps the pattern index between 0
// and 5, and characters not listed leave this base showing.
void PaintWaterInside(Canvas& tile, int variant) {
  tile.FillRect(0, 0, 8, 8, pal::kWater);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if ((x + 2 * y) % 8 == 0 && y % 4 == 1) tile.Set(x, y, pal::kWaterDeep);
  Stamp(tile, kWaterPatterns[variant % 6],
        {{'w', pal::kWaterLight},
         {'f', pal::kFoam},
         {'l', pal::kLeafDark},
         {'L', pal::kLeafLight},
         {'p', pal::kPetalPink}});
}

}  // namespace

// Paints full water first, then lays the banks over it by distance from the nearest open side.
// Tiles with a bank use pattern 0 whatever their variant.
void PaintWater(const map::TileKey& key, Canvas& tile) {
  PaintWaterInside(tile, key.mask == map::kAllSides ? key.variant : 0);
  if (key.mask == map::kAllSides) return;
  const Canvas under = UnderGround(key);
  // Seen from the south, the far (north) bank shows more of its earth face.
  const EdgeStyle style{3.5f, 1.8f, 0.0f};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      // Dividing by 1.8 stretches the north bank: rows 0 and 1 become dark earth, 2 and 3 bank, 4
      // foam, 5 and 6 light water, where a south bank takes one row for each.
      const float d = EdgeDistance(key.mask, x, y, style);
      if (d >= 4.0f) continue;
      Rgb c;
      if (d < 0.0f)
        c = under.Get(x, y);
      else if (d < 1.0f)
        c = pal::Mix(under.Get(x, y), pal::kBankDark, 45);
      else if (d < 2.0f)
        c = pal::kBank;
      else if (d < 2.8f)
        c = pal::kFoam;
      else
        c = pal::kWaterLight;
      tile.Set(x, y, c);
    }
}

void PaintTerrain(const map::TileKey& key, Canvas& tile) {
  switch (static_cast<map::Terrain>(key.kind)) {
    case map::Terrain::Water:
      PaintWater(key, tile);
      break;
    case map::Terrain::Forest:
      PaintForest(key, tile);
      break;
    case map::Terrain::Hedge:
      PaintHedge(key, tile);
      break;
    case map::Terrain::Wall:
    case map::Terrain::RuinWall:
    case map::Terrain::Cliff:
      PaintStone(key, tile);
      break;
    // Count paints nothing and leaves the tile as it was.
    case map::Terrain::Count:
      break;
  }
}

}  // namespace art::tile
