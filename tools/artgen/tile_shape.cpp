#include "tile_shape.h"

#include <algorithm>
#include <cmath>

#include "tile_key.h"

namespace art::tile {

float EdgeDistance(uint8_t mask, int x, int y, const EdgeStyle& style) {
  const float px = x + 0.5f, py = y + 0.5f;
  constexpr float kTwoPi = 6.2831853f;
  // How far a scalloped edge dips in at position t along it: nothing in the
  // middle of the tile, `bump` where two tiles meet.
  auto dip = [&](float t) { return style.bump * 0.5f * (1.0f + std::cos(kTwoPi * t / 8.0f)); };
  const bool n = mask & map::kN, e = mask & map::kE, s = mask & map::kS, w = mask & map::kW;
  float d = 99.0f;
  if (!n) d = std::min(d, (py - dip(px)) / style.northScale);
  if (!s) d = std::min(d, 8.0f - py - dip(px));
  if (!w) d = std::min(d, px - dip(py));
  if (!e) d = std::min(d, 8.0f - px - dip(py));
  // Inner corners: only the diagonal neighbour is missing.
  if (n && w && !(mask & map::kNW)) d = std::min(d, std::hypot(px, py / style.northScale));
  if (n && e && !(mask & map::kNE)) d = std::min(d, std::hypot(8.0f - px, py / style.northScale));
  if (s && e && !(mask & map::kSE)) d = std::min(d, std::hypot(8.0f - px, 8.0f - py));
  if (s && w && !(mask & map::kSW)) d = std::min(d, std::hypot(px, 8.0f - py));
  // Outer corners: two open sides meet, rounded off.
  const float r = style.cornerRadius;
  auto round = [&](bool openA, bool openB, float cx, float cy) {
    if (!openA || !openB) return;
    const float ux = std::abs(px - cx), uy = std::abs(py - cy);
    if (ux < r && uy < r) d = std::min(d, r - std::hypot(r - ux, r - uy));
  };
  round(!n, !w, 0.0f, 0.0f);
  round(!n, !e, 8.0f, 0.0f);
  round(!s, !e, 8.0f, 8.0f);
  round(!s, !w, 0.0f, 8.0f);
  return d;
}

void Stamp(Canvas& tile, const char* const rows[8],
           std::initializer_list<std::pair<char, Rgb>> colours, int dx, int dy) {
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const char ch = rows[y][x];
      for (const auto& [key, colour] : colours)
        if (key == ch) tile.Set(x + dx, y + dy, colour);
    }
}

uint32_t Hash(uint32_t a, uint32_t b, uint32_t c) {
  uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

}  // namespace art::tile
