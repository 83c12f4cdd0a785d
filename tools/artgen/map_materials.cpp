/*
 * Holds two constant tables and the lookups over them. One table pairs each material name with a
 * category and id and is searched in both directions; the other holds the prop footprints and is
 * indexed directly by the Prop value. The footprints are checked for length at compile time, so
 * the lookups do no checking of their own at run time.
 */
#include "map_materials.h"

#include <array>
#include <string>

namespace art::map {
namespace {

struct Named {
  std::string_view name;
  Material material;
};

// These helpers pack an enum value into the id byte, so the name table follows the enums if their
// order changes.
constexpr Material G(Ground g) { return {Category::Ground, static_cast<uint8_t>(g)}; }
constexpr Material T(Terrain t) { return {Category::Terrain, static_cast<uint8_t>(t)}; }
constexpr Material P(Prop p) { return {Category::Prop, static_cast<uint8_t>(p)}; }
// Takes the raw spawn code, so the numbers in the table must stay in step with kSpawnPrincess and
// kSpawnStriker.
constexpr Material S(uint8_t code) { return {Category::Spawn, code}; }

// Names and materials each occur once, so a name looked up and turned back gives the same name.
// The order of entries has no effect on the result.
constexpr std::array kNames = {
    Named{"grass", G(Ground::Grass)},
    Named{"meadow", G(Ground::Meadow)},
    Named{"tall_grass", G(Ground::TallGrass)},
    Named{"forest_floor", G(Ground::ForestFloor)},
    Named{"flower_bed", G(Ground::FlowerBed)},
    Named{"path", G(Ground::Path)},
    Named{"sand", G(Ground::Sand)},
    Named{"cobble", G(Ground::Cobble)},
    Named{"rubble", G(Ground::Rubble)},
    Named{"flagstone", G(Ground::Flagstone)},
    Named{"castle_floor", G(Ground::CastleFloor)},
    Named{"carpet", G(Ground::Carpet)},
    Named{"bridge", G(Ground::Bridge)},
    Named{"water", T(Terrain::Water)},
    Named{"forest", T(Terrain::Forest)},
    Named{"wall", T(Terrain::Wall)},
    Named{"ruin_wall", T(Terrain::RuinWall)},
    Named{"cliff", T(Terrain::Cliff)},
    Named{"hedge", T(Terrain::Hedge)},
    Named{"tree", P(Prop::Tree)},
    Named{"pine", P(Prop::Pine)},
    Named{"bush", P(Prop::Bush)},
    Named{"rock", P(Prop::Rock)},
    Named{"boulder", P(Prop::Boulder)},
    Named{"stump", P(Prop::Stump)},
    Named{"pillar", P(Prop::Pillar)},
    Named{"statue", P(Prop::Statue)},
    Named{"fountain", P(Prop::Fountain)},
    Named{"well", P(Prop::Well)},
    Named{"crate", P(Prop::Crate)},
    Named{"throne", P(Prop::Throne)},
    Named{"princess", S(1)},
    Named{"member0", S(2)},
    Named{"member1", S(3)},
    Named{"member2", S(4)},
    Named{"striker", S(5)},
    Named{"archer", S(6)},
    Named{"chaser", S(7)},
    Named{"blocker", S(8)},
};

// Rows must follow the order of the Prop enum, because ShapeOf uses the value as the index.
// Footprint rows are joined without separators: for the tree, column 2 of row 5 is index 5 * 6 + 2
// = 32, an 'X' in the trunk, while column 0 of that row is walkable.
constexpr std::array<PropShape, static_cast<size_t>(Prop::Count)> kShapes = {{
    {6, 7, ".XXXX.XXXXXXXXXXXXXXXXXX.XXXX...XX....XX.."},        // tree
    {4, 6, ".XX.XXXXXXXXXXXXXXXX.XX."},                          // pine
    {2, 2, "XXXX"},                                              // bush
    {2, 2, "XXXX"},                                              // rock
    {4, 3, ".XX.XXXXXXXX"},                                      // boulder
    {2, 2, "XXXX"},                                              // stump
    {2, 5, "XXXXXXXXXX"},                                        // pillar
    {4, 6, ".XX..XX..XX..XX.XXXXXXXX"},                          // statue
    {8, 6, ".XXXXXX.XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.XXXXXX."},  // fountain
    {4, 4, ".XX.XXXXXXXX.XX."},                                  // well
    {2, 2, "XXXX"},                                              // crate
    {4, 5, "XXXXXXXXXXXXXXXXXXXX"},                              // throne
}};

// Compares only lengths, such as 6 x 7 = 42 for the tree. Rows in the wrong order would still
// pass.
constexpr bool ShapesAreWellFormed() {
  for (const PropShape& s : kShapes)
    if (std::char_traits<char>::length(s.footprint) != static_cast<size_t>(s.width * s.height))
      return false;
  return true;
}
static_assert(ShapesAreWellFormed(), "every footprint needs width x height cells");

}  // namespace

// The match is exact and case-sensitive; an unknown or empty name gives nullopt.
std::optional<Material> MaterialByName(std::string_view name) {
  for (const Named& n : kNames)
    if (n.name == name) return n.material;
  return std::nullopt;
}

// The view points at a string literal, so it stays valid for the whole run. A pair outside the
// table, such as spawn code 9, gives "?".
std::string_view MaterialName(Material material) {
  for (const Named& n : kNames)
    if (n.material == material) return n.name;
  return "?";
}

// `prop` must be a real prop; Count would index one past the end.
const PropShape& ShapeOf(Prop prop) { return kShapes[static_cast<size_t>(prop)]; }

// Water takes the default and has no front face.
int FaceHeight(Terrain terrain) {
  switch (terrain) {
    case Terrain::Wall:
      return 4;
    case Terrain::RuinWall:
      return 2;
    case Terrain::Cliff:
      return 3;
    case Terrain::Forest:
      return 1;
    case Terrain::Hedge:
      return 1;
    default:
      return 0;
  }
}

}  // namespace art::map
