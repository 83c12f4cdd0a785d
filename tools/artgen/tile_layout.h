#pragma once
// Layout of the tile sheet "BMP/m_cp.bmp": 8 x 8 tiles, numbered 80 to a
// row. Walkable ground tiles come first, from tile 0 (plain grass, what a
// cell shows when no map is loaded). Every tile from kFirstSolidTile on shows
// an obstacle, so a cell is solid exactly when its tile number is at least
// kFirstSolidTile.
namespace art::tiles {

inline constexpr int kSize = 8;
inline constexpr int kPerRow = 80;
inline constexpr int kSheetWidth = kSize * kPerRow;  // 640
inline constexpr int kFirstSolidTile = 5 * kPerRow;  // ground fills the first five rows

}  // namespace art::tiles
