#pragma once
// Layout of the tile sheet "BMP/m_cp.bmp": 8 x 8 tiles, numbered 80 to a
// row. Walkable ground tiles come first, from tile 0 (plain grass, what a
// cell shows when no map is loaded); the tiles that show obstacles follow
// from the next whole row on. So every walkable cell's tile number is below
// every solid cell's.
namespace art::tiles {

inline constexpr int kSize = 8;
inline constexpr int kPerRow = 80;
inline constexpr int kSheetWidth = kSize * kPerRow;  // 640

}  // namespace art::tiles
