#pragma once
// The hand-drawn 8 x 8 pixel patterns of the tile painters, one character
// per pixel: '.' keeps what is under it; each painter says which colour
// every other character stands for.

namespace art::tile {

extern const char* const kGrassPatterns[8][8];
extern const char* const kMeadowPatterns[4][8];
extern const char* const kTallGrassPatterns[3][8];
extern const char* const kForestFloorPatterns[5][8];
extern const char* const kFlowerBedPatterns[2][8];
extern const char* const kSpeckPatterns[5][8];
extern const char* const kSlabCrack[8];
extern const char* const kCarpetMotif[8];
extern const char* const kWaterPatterns[6][8];

}  // namespace art::tile
