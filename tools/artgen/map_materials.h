#pragma once
// What one character of the map source can stand for. The legend file binds
// characters to these materials by name; the tile painters know how to draw
// each of them.
#include <cstdint>
#include <optional>
#include <string_view>

namespace art::map {

// Walkable ground.
enum class Ground : uint8_t {
  Grass,
  Meadow,
  TallGrass,
  ForestFloor,
  FlowerBed,
  Path,
  Sand,
  Cobble,
  Rubble,
  Flagstone,
  CastleFloor,
  Carpet,
  Bridge,
  Count
};

// Solid areas of any shape, drawn with edges that follow their outline.
enum class Terrain : uint8_t { Water, Forest, Wall, RuinWall, Cliff, Hedge, Count };

// Solid objects of a fixed size (see PropShape).
enum class Prop : uint8_t {
  Tree,
  Pine,
  Bush,
  Rock,
  Boulder,
  Stump,
  Pillar,
  Statue,
  Fountain,
  Well,
  Crate,
  Throne,
  Count
};

enum class Category : uint8_t { Ground, Terrain, Prop, Spawn };

struct Material {
  Category category = Category::Ground;
  uint8_t id = 0;  // a Ground, Terrain or Prop value, or the spawn code 1-8
  bool operator==(const Material&) const = default;
};

// Spawn codes of the spawn layer.
inline constexpr uint8_t kSpawnPrincess = 1;
inline constexpr uint8_t kSpawnStriker = 5;  // codes 2-4 are the members, 5-8 the enemies

std::optional<Material> MaterialByName(std::string_view name);
std::string_view MaterialName(Material material);

// A prop covers a block of width x height cells of its character in the
// source. `footprint` has one row per cell row: 'X' marks a solid cell that
// shows the object, '.' a walkable cell that shows the ground around it.
struct PropShape {
  int width;
  int height;
  const char* footprint;
  bool SolidAt(int x, int y) const { return footprint[y * width + x] == 'X'; }
};
const PropShape& ShapeOf(Prop prop);

// How many rows of a terrain's mass show its front face (walls, cliffs and
// the like are seen slightly from the south); 0 for flat terrain.
int FaceHeight(Terrain terrain);

}  // namespace art::map
