#pragma once
// Geometry shared by the tile painters: how far a pixel lies from the edge
// of an area, given which neighbours belong to it, and small pixel patterns
// written as text.
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "canvas.h"

namespace art::tile {

struct EdgeStyle {
  float cornerRadius = 3.0f;  // outer corners are rounded with this radius
  float northScale = 1.0f;    // > 1 widens the edge band on the north side
  float bump = 0.0f;          // > 0 scallops straight edges, one bump per tile
};

// Distance in pixels from the centre of pixel (x, y) of a tile to the nearest
// neighbour cell outside the area (mask bits as in tile_key.h). Negative
// inside a rounded-off corner or a dip of a scalloped edge: that pixel lies
// outside the area. Large (99) when the area surrounds the tile.
float EdgeDistance(uint8_t mask, int x, int y, const EdgeStyle& style = {});

// Fills an 8 x 8 tile from an 8-line picture: each character is looked up in
// `colours` (character, colour pairs); characters not listed keep the pixel.
void Stamp(Canvas& tile, const char* const rows[8],
           std::initializer_list<std::pair<char, Rgb>> colours, int dx = 0, int dy = 0);

// A fixed hash of small integers, for pixel-level decoration.
uint32_t Hash(uint32_t a, uint32_t b, uint32_t c = 0);

}  // namespace art::tile
