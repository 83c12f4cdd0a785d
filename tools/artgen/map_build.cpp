#include "map_build.h"

#include <array>

namespace art::map {
namespace {

constexpr int kCells = kMapCols * kMapRows;

// A fixed integer hash of a cell position, so decoration is the same on
// every run and looks scattered rather than striped.
uint32_t CellHash(int c, int r, uint32_t salt) {
  uint32_t h = static_cast<uint32_t>(c) * 0x9E3779B1u ^ static_cast<uint32_t>(r) * 0x85EBCA77u ^
               salt * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

uint8_t Pick(VariantSet set, uint32_t h) {
  if (set.count <= set.common || static_cast<int>(h % 100) >= set.rarePercent)
    return static_cast<uint8_t>((h / 100) % set.common);
  return static_cast<uint8_t>(set.common + (h / 100) % (set.count - set.common));
}

bool Inside(int c, int r) { return c >= 0 && r >= 0 && c < kMapCols && r < kMapRows; }
int Index(int c, int r) { return r * kMapCols + c; }

constexpr std::array<std::array<int, 3>, 8> kNeighbours = {{
    {0, -1, kN},
    {1, 0, kE},
    {0, 1, kS},
    {-1, 0, kW},
    {1, -1, kNE},
    {1, 1, kSE},
    {-1, 1, kSW},
    {-1, -1, kNW},
}};

// Counts grounds to find the most common one; ties go to the lower value.
class GroundTally {
 public:
  void Add(Ground g) { ++count_[static_cast<size_t>(g)]; }
  Ground MostCommon(Ground fallback) const {
    int best = -1;
    for (size_t g = 0; g < count_.size(); ++g)
      if (count_[g] > 0 && (best < 0 || count_[g] > count_[best])) best = static_cast<int>(g);
    return best < 0 ? fallback : static_cast<Ground>(best);
  }

 private:
  std::array<int, static_cast<size_t>(Ground::Count)> count_{};
};

struct PropCell {
  int instance = -1;  // index into props, -1 when the cell holds no prop
  uint8_t part = 0;
};

struct PropInstance {
  Prop prop;
  int col, row;
  Ground under = Ground::Grass;
};

class Builder {
 public:
  explicit Builder(const MapSource& source) : source_(source) {
    material_.resize(kCells);
    for (int r = 0; r < kMapRows; ++r)
      for (int c = 0; c < kMapCols; ++c) material_[Index(c, r)] = source.At(c, r);
    propCells_.resize(kCells);
    ground_.assign(kCells, Ground::Grass);
  }

  bool FindProps(std::string& error);
  void ResolveGrounds();
  void MakeLayers(BuiltMap& out) const;

 private:
  bool IsTerrain(int c, int r, Terrain t) const {
    if (!Inside(c, r)) return true;  // areas run on past the map's edge
    const Material m = material_[Index(c, r)];
    return m.category == Category::Terrain && m.id == static_cast<uint8_t>(t);
  }
  bool IsSolid(int c, int r) const {
    if (!Inside(c, r)) return true;
    const int i = Index(c, r);
    const Material m = material_[i];
    if (m.category == Category::Terrain) return true;
    if (m.category != Category::Prop) return false;
    const PropInstance& p = props_[propCells_[i].instance];
    const PropShape& shape = ShapeOf(p.prop);
    return shape.SolidAt(propCells_[i].part % shape.width, propCells_[i].part / shape.width);
  }
  // Most common ground among the walkable neighbours that pass `accept`;
  // ties go to the lower Ground value, no candidate gives `fallback`.
  template <typename Accept>
  Ground MajorityGround(int c, int r, Accept accept, Ground fallback) const {
    GroundTally tally;
    for (const auto& [dx, dy, bit] : kNeighbours) {
      (void)bit;
      const int x = c + dx, y = r + dy;
      if (Inside(x, y) && !IsSolid(x, y) && accept(ground_[Index(x, y)]))
        tally.Add(ground_[Index(x, y)]);
    }
    return tally.MostCommon(fallback);
  }
  // Row of the front face a terrain cell lies in, from the face's top, or
  // -1 for a cell of the top surface.
  int FaceRow(int c, int r, Terrain t) const;
  bool PlainFace(int c, int r, Terrain t) const;
  TileKey GroundKey(int c, int r) const;
  TileKey TerrainKey(int c, int r, Terrain t) const;
  TileKey PropKey(int c, int r) const;

  const MapSource& source_;
  std::vector<Material> material_;
  std::vector<PropCell> propCells_;
  std::vector<PropInstance> props_;
  std::vector<Ground> ground_;
};

bool Builder::FindProps(std::string& error) {
  for (int r = 0; r < kMapRows; ++r) {
    for (int c = 0; c < kMapCols; ++c) {
      const int i = Index(c, r);
      if (material_[i].category != Category::Prop || propCells_[i].instance >= 0) continue;
      // Blocks are taken whole in reading order, so the first unclaimed cell
      // of a prop character is always the top-left corner of a block.
      const Prop prop = static_cast<Prop>(material_[i].id);
      const PropShape& shape = ShapeOf(prop);
      const char ch = source_.cells[r][c];
      const int roomCol = c / kRoomCols, roomRow = r / kRoomRows;
      for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
          const int cx = c + x, cy = r + y;
          const bool inRoom =
              cx / kRoomCols == roomCol && cy / kRoomRows == roomRow && Inside(cx, cy);
          if (!inRoom || source_.cells[cy][cx] != ch || propCells_[Index(cx, cy)].instance >= 0) {
            error = source_.Where(c, r) + ": '" + std::string(1, ch) + "' (" +
                    std::string(MaterialName(material_[i])) + ") needs a complete block of " +
                    std::to_string(shape.width) + " x " + std::to_string(shape.height) +
                    " cells starting here, inside the room";
            return false;
          }
        }
      }
      const int instance = static_cast<int>(props_.size());
      props_.push_back({prop, c, r});
      for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x)
          propCells_[Index(c + x, r + y)] = {instance, static_cast<uint8_t>(y * shape.width + x)};
    }
  }
  return true;
}

void Builder::ResolveGrounds() {
  for (int i = 0; i < kCells; ++i)
    if (material_[i].category == Category::Ground)
      ground_[i] = static_cast<Ground>(material_[i].id);
  // A prop stands on the ground most common around its block.
  for (PropInstance& p : props_) {
    const PropShape& shape = ShapeOf(p.prop);
    GroundTally tally;
    for (int y = p.row - 1; y <= p.row + shape.height; ++y)
      for (int x = p.col - 1; x <= p.col + shape.width; ++x)
        if (Inside(x, y) && material_[Index(x, y)].category == Category::Ground)
          tally.Add(static_cast<Ground>(material_[Index(x, y)].id));
    p.under = tally.MostCommon(Ground::Grass);
    for (int y = 0; y < shape.height; ++y)
      for (int x = 0; x < shape.width; ++x) ground_[Index(p.col + x, p.row + y)] = p.under;
  }
  // A spawn marker stands on the ground around it.
  for (int r = 0; r < kMapRows; ++r)
    for (int c = 0; c < kMapCols; ++c) {
      const int i = Index(c, r);
      if (material_[i].category != Category::Spawn) continue;
      GroundTally tally;
      for (const auto& [dx, dy, bit] : kNeighbours) {
        (void)bit;
        if (Inside(c + dx, r + dy) && material_[Index(c + dx, r + dy)].category == Category::Ground)
          tally.Add(static_cast<Ground>(material_[Index(c + dx, r + dy)].id));
      }
      ground_[i] = tally.MostCommon(Ground::Grass);
    }
}

TileKey Builder::GroundKey(int c, int r) const {
  const Ground g = ground_[Index(c, r)];
  TileKey key;
  key.family = TileFamily::Ground;
  key.kind = static_cast<uint8_t>(g);
  const uint32_t h = CellHash(c, r, key.kind);
  if (Inside(c, r - 1) && IsSolid(c, r - 1)) {
    const Material above = material_[Index(c, r - 1)];
    const bool tall =
        above.category == Category::Prop || FaceHeight(static_cast<Terrain>(above.id)) > 0;
    key.shade = tall ? 1 : 0;
  }
  switch (g) {
    case Ground::Path:
    case Ground::Sand:
    case Ground::Carpet: {
      // Overlays blend into the ground beside them; obstacles count as the
      // same area so that a path runs flush into a wall.
      uint8_t mask = 0;
      for (const auto& [dx, dy, bit] : kNeighbours) {
        const int x = c + dx, y = r + dy;
        if (!Inside(x, y) || IsSolid(x, y) || ground_[Index(x, y)] == g) mask |= bit;
      }
      key.mask = ReduceMask(mask);
      if (key.mask == kAllSides) {
        key.variant = Pick(GroundVariants(g), h);
      } else {
        key.under = static_cast<uint8_t>(MajorityGround(
            c, r, [&](Ground n) { return n != g; },
            g == Ground::Carpet ? Ground::CastleFloor : Ground::Grass));
      }
      break;
    }
    case Ground::Bridge: {
      uint8_t mask = 0;
      int across = 0, along = 0;
      for (int d = 0; d < 4; ++d) {
        const auto& [dx, dy, bit] = kNeighbours[d];
        const int x = c + dx, y = r + dy;
        if (Inside(x, y) && !IsSolid(x, y) && ground_[Index(x, y)] == Ground::Bridge) mask |= bit;
      }
      // The deck runs along the longer side of the bridge through this cell.
      for (int x = c; Inside(x, r) && ground_[Index(x, r)] == Ground::Bridge && !IsSolid(x, r); ++x)
        ++across;
      for (int x = c; Inside(x, r) && ground_[Index(x, r)] == Ground::Bridge && !IsSolid(x, r); --x)
        ++across;
      for (int y = r; Inside(c, y) && ground_[Index(c, y)] == Ground::Bridge && !IsSolid(c, y); ++y)
        ++along;
      for (int y = r; Inside(c, y) && ground_[Index(c, y)] == Ground::Bridge && !IsSolid(c, y); --y)
        ++along;
      key.mask = mask;
      key.variant = along > across ? 1 : 0;
      break;
    }
    case Ground::CastleFloor:
      // Large slabs of 2 x 2 tiles in a checker; now and then a cracked one.
      key.variant = static_cast<uint8_t>((c & 1) | (r & 1) << 1 | (((c >> 1) + (r >> 1)) & 1) << 2);
      if (CellHash(c >> 1, r >> 1, 99) % 100 == 0) key.variant |= 8;
      break;
    case Ground::Flagstone: {
      const int shift = (r >> 1) & 1;  // rows of slabs are offset by half a slab
      const int slab = (c + shift) >> 1;
      const uint32_t sh = CellHash(slab, r >> 1, 31) % 100;
      const int shade = sh < 4 ? 3 : static_cast<int>(sh % 3);
      key.variant = static_cast<uint8_t>(((c + shift) & 1) | (r & 1) << 1 | shade << 2);
      break;
    }
    case Ground::FlowerBed:
      // Patches of one colour, a few cells across.
      key.variant = static_cast<uint8_t>((CellHash(c / 6, r / 3, 7) % 4) * 2 + ((c + r) & 1));
      break;
    default:
      key.variant = Pick(GroundVariants(g), h);
      break;
  }
  return key;
}

int Builder::FaceRow(int c, int r, Terrain t) const {
  const int rows = FaceHeight(t);
  int below = 0;
  while (below < rows && IsTerrain(c, r + below + 1, t)) ++below;
  return below < rows ? rows - 1 - below : -1;
}

// A wall face that runs at full height under its top, with wall on both
// sides: room for a decoration centred on this column.
bool Builder::PlainFace(int c, int r, Terrain t) const {
  const int row = FaceRow(c, r, t);
  if (row < 0 || !IsTerrain(c, r - row - 1, t)) return false;
  for (int y = r - row; y < r - row + FaceHeight(t); ++y)
    if (!IsTerrain(c - 1, y, t) || !IsTerrain(c + 1, y, t)) return false;
  return true;
}

TileKey Builder::TerrainKey(int c, int r, Terrain t) const {
  TileKey key;
  key.family = TileFamily::Terrain;
  key.kind = static_cast<uint8_t>(t);
  uint8_t mask = 0;
  for (const auto& [dx, dy, bit] : kNeighbours)
    if (IsTerrain(c + dx, r + dy, t)) mask |= bit;
  mask = ReduceMask(mask);
  key.face = static_cast<int8_t>(FaceRow(c, r, t));
  if (key.face >= 0) {
    // A front face only needs to know where it ends; the forest's also
    // needs the crowns above it.
    const uint8_t keep = t == Terrain::Forest ? (kN | kE | kW | kNE | kNW) : (kN | kE | kW);
    key.mask = mask & keep;
  } else {
    key.mask = mask;
  }
  // Edge tiles may let the ground beside them show through.
  const bool edge =
      key.face < 0 ? key.mask != kAllSides : (key.mask & (kN | kE | kW)) != (kN | kE | kW);
  if (edge || (t == Terrain::Forest && key.face >= 0))
    key.under = static_cast<uint8_t>(MajorityGround(
        c, r, [](Ground) { return true; }, Ground::Grass));
  const uint32_t h = CellHash(c, r, 40 + key.kind);
  const bool inside = key.face < 0 && key.mask == kAllSides;
  switch (t) {
    case Terrain::Forest: {
      // Tree crowns sit on every other cell corner; some are a lighter green.
      const int odd = (c + r) & 1;
      const int ax = c + odd, bx = c + 1 - odd;  // the crowns' corners: (ax, r) and (bx, r + 1)
      const bool lightA = CellHash(ax, r, 61) % 100 < 22,
                 lightB = CellHash(bx, r + 1, 61) % 100 < 22;
      key.variant = static_cast<uint8_t>(odd | (lightA ? 2 : 0) | (lightB ? 4 : 0));
      break;
    }
    case Terrain::Cliff:
      if (key.face >= 0)
        key.variant = static_cast<uint8_t>(c & 1);
      else if (inside)
        key.variant = Pick(TerrainVariants(t), h);
      break;
    case Terrain::Wall:
      if (inside) {
        key.variant = Pick(TerrainVariants(t), h);
      } else if (key.face >= 0) {
        // Banners two cells wide, with an arched window between each pair.
        const int anchor = c - (c % 12 == 6 ? 1 : 0);
        if ((c % 12 == 5 || c % 12 == 6) && PlainFace(anchor, r, t) &&
            PlainFace(anchor + 1, r, t) && FaceRow(anchor, r, t) == FaceRow(anchor + 1, r, t))
          key.variant = c % 12 == 5 ? kWallBannerLeft : kWallBannerRight;
        else if (c % 12 == 11 && PlainFace(c, r, t))
          key.variant = kWallWindow;
        else if (!edge && h % 100 < 8)
          key.variant = kWallCracked;
      }
      break;
    default:
      if (inside)
        key.variant = Pick(TerrainVariants(t), h);
      else if (key.face >= 0 && !edge && h % 100 < 12)
        key.variant = 1;
      break;
  }
  return key;
}

TileKey Builder::PropKey(int c, int r) const {
  const PropCell& cell = propCells_[Index(c, r)];
  const PropInstance& p = props_[cell.instance];
  TileKey key;
  key.family = TileFamily::Prop;
  key.kind = static_cast<uint8_t>(p.prop);
  key.part = cell.part;
  key.under = static_cast<uint8_t>(p.under);
  key.variant = static_cast<uint8_t>(CellHash(p.col, p.row, 77) % PropVariants(p.prop));
  return key;
}

void Builder::MakeLayers(BuiltMap& out) const {
  out.tiles.assign(kCells, TileKey{});
  out.solid.assign(kCells, 0);
  out.spawns.assign(kCells, 0);
  for (int r = 0; r < kMapRows; ++r) {
    for (int c = 0; c < kMapCols; ++c) {
      const int i = Index(c, r);
      const Material m = material_[i];
      out.solid[i] = IsSolid(c, r) ? 1 : 0;
      if (m.category == Category::Spawn) out.spawns[i] = m.id;
      if (m.category == Category::Terrain)
        out.tiles[i] = TerrainKey(c, r, static_cast<Terrain>(m.id));
      else if (out.solid[i])
        out.tiles[i] = PropKey(c, r);
      else
        out.tiles[i] = GroundKey(c, r);
    }
  }
}

// The spawns the game relies on: the princess and each member once, in the
// start room, and no more enemies of a kind than the game has places for.
bool CheckSpawns(const MapSource& source, const BuiltMap& map, std::string& error) {
  constexpr int kEnemySlots = 100;
  std::array<int, 9> seen{};
  const int startRoom = source.startRoomY * kRoomsAcross + source.startRoomX;
  for (int r = 0; r < kMapRows; ++r)
    for (int c = 0; c < kMapCols; ++c) {
      const int code = map.spawns[Index(c, r)];
      if (code == 0) continue;
      const std::string name(MaterialName({Category::Spawn, static_cast<uint8_t>(code)}));
      ++seen[code];
      if (code < kSpawnStriker) {
        if (seen[code] > 1) {
          error = source.Where(c, r) + ": a second " + name + "; there is only one";
          return false;
        }
        if ((r / kRoomRows) * kRoomsAcross + c / kRoomCols != startRoom) {
          error = source.Where(c, r) + ": " + name + " must start in the start room";
          return false;
        }
      } else if (seen[code] > kEnemySlots) {
        error = source.Where(c, r) + ": " + name + " number " + std::to_string(seen[code]) +
                "; the game has room for " + std::to_string(kEnemySlots);
        return false;
      }
    }
  for (int code = kSpawnPrincess; code < kSpawnStriker; ++code) {
    if (seen[code] == 0) {
      error = source.roomFiles[startRoom] + ":1: the start room has no " +
              std::string(MaterialName({Category::Spawn, static_cast<uint8_t>(code)}));
      return false;
    }
  }
  return true;
}

}  // namespace

bool BuildMap(const MapSource& source, BuiltMap& out, std::string& error) {
  Builder builder(source);
  if (!builder.FindProps(error)) return false;
  builder.ResolveGrounds();
  builder.MakeLayers(out);
  return CheckSpawns(source, out, error);
}

}  // namespace art::map
