// The generated map, read back from the program folder as the game reads it,
// against what the game needs of it: sizes, a solid outer ring, doorways the
// princess can cross, a boss room her party can enter, spawns clear of walls
// and doorways.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "tools/artgen/tile_layout.h"

namespace {

constexpr int kCols = 288, kRows = 216, kRoomCols = 96, kRoomRows = 72;
constexpr int kRoomW = kRoomCols * 8, kRoomH = kRoomRows * 8;

std::string ProgramFile(const std::string& name) {
  return std::string(POKO_PROGRAM_DIR) + "/" + name;
}

// Every whitespace-separated token of a data file; `clean` is false when one
// is not a plain decimal integer (the game would stop reading there).
std::vector<long long> ReadInts(const std::string& path, bool& clean) {
  std::ifstream f(path, std::ios::binary);
  std::vector<long long> values;
  clean = static_cast<bool>(f);
  for (std::string token; f >> token;) {
    const size_t digits = token[0] == '-' ? 1 : 0;
    if (token.size() == digits ||
        token.find_first_not_of("0123456789", digits) != std::string::npos) {
      clean = false;
      break;
    }
    values.push_back(std::stoll(token));
  }
  return values;
}

struct Sheet {
  int width = 0, height = 0;
  std::vector<uint8_t> bytes;
  size_t Stride() const { return (static_cast<size_t>(width) * 3 + 3) & ~size_t{3}; }
  std::array<int, 3> Pixel(int x, int y) const {  // r, g, b of a bottom-up 24-bit BMP
    const size_t at =
        54 + static_cast<size_t>(height - 1 - y) * Stride() + static_cast<size_t>(x) * 3;
    return {bytes[at + 2], bytes[at + 1], bytes[at]};
  }
};

struct World {
  std::vector<long long> stage, tiles, collision, spawns;
  bool clean = true;
  Sheet sheet;

  bool Solid(int c, int r) const {
    return c < 0 || r < 0 || c >= kCols || r >= kRows || collision[r * kCols + c] != 0;
  }
  bool SolidPixel(int x, int y) const { return x < 0 || y < 0 || Solid(x / 8, y / 8); }
  bool FreeBox(int c0, int r0, int c1, int r1) const {
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c)
        if (Solid(c, r)) return false;
    return true;
  }
  int Spawn(int c, int r) const { return static_cast<int>(spawns[r * kCols + c]); }
  int StartRoom() const { return static_cast<int>(stage[1] * 3 + stage[0]); }
};

const World& TheWorld() {
  static const World world = [] {
    World w;
    bool ok = true;
    w.stage = ReadInts(ProgramFile("stagedata.txt"), ok);
    w.clean = w.clean && ok;
    w.tiles = ReadInts(ProgramFile("map01_data.txt"), ok);
    w.clean = w.clean && ok;
    w.collision = ReadInts(ProgramFile("map01_zk.txt"), ok);
    w.clean = w.clean && ok;
    w.spawns = ReadInts(ProgramFile("map01_teki.txt"), ok);
    w.clean = w.clean && ok;
    std::ifstream f(ProgramFile("BMP/m_cp.bmp"), std::ios::binary);
    w.sheet.bytes.assign(std::istreambuf_iterator<char>(f), {});
    if (w.sheet.bytes.size() >= 54) {
      auto le32 = [&](size_t at) {
        return static_cast<int32_t>(w.sheet.bytes[at] | w.sheet.bytes[at + 1] << 8 |
                                    w.sheet.bytes[at + 2] << 16 | w.sheet.bytes[at + 3] << 24);
      };
      w.sheet.width = le32(18);
      w.sheet.height = le32(22);
    }
    return w;
  }();
  return world;
}

// The princess's wall probes, relative to her body centre (X, Y) in map
// pixels: six along the top (at Y) and the bottom (Y + 24), three on each
// side (X - 24, X + 24) at Y + 4, 12 and 20.
bool PrincessFits(const World& w, int X, int Y) {
  for (int dx = -20; dx <= 20; dx += 8)
    if (w.SolidPixel(X + dx, Y) || w.SolidPixel(X + dx, Y + 24)) return false;
  for (int dy = 4; dy <= 20; dy += 8)
    if (w.SolidPixel(X - 24, Y + dy) || w.SolidPixel(X + 24, Y + dy)) return false;
  return true;
}

// Where the princess can walk from her spawn, on a 4-pixel grid of body
// centres that keep every probe free.
struct Reach {
  static constexpr int kStep = 4, kW = kCols * 8 / kStep, kH = kRows * 8 / kStep;
  std::vector<uint8_t> seen = std::vector<uint8_t>(kW * kH, 0);
  bool At(int X, int Y) const {
    return X >= 0 && Y >= 0 && X < kCols * 8 && Y < kRows * 8 && seen[(Y / kStep) * kW + X / kStep];
  }
};

const Reach& PrincessReach() {
  static const Reach reach = [] {
    Reach r;
    const World& w = TheWorld();
    std::queue<std::pair<int, int>> open;
    for (int row = 0; row < kRows; ++row)
      for (int col = 0; col < kCols; ++col)
        if (w.Spawn(col, row) == 1)
          open.push({(col * 8 + 8) / Reach::kStep, (row * 8 + 12) / Reach::kStep});
    while (!open.empty()) {
      const auto [i, j] = open.front();
      open.pop();
      if (i < 0 || j < 0 || i >= Reach::kW || j >= Reach::kH || r.seen[j * Reach::kW + i]) continue;
      if (!PrincessFits(w, i * Reach::kStep, j * Reach::kStep)) continue;
      r.seen[j * Reach::kW + i] = 1;
      open.push({i + 1, j});
      open.push({i - 1, j});
      open.push({i, j + 1});
      open.push({i, j - 1});
    }
    return r;
  }();
  return reach;
}

// A doorway: a run of cells along the edge between two rooms that is open
// on both sides. `across` tells a left-right crossing from an up-down one.
struct Doorway {
  int roomA, roomB;  // left or upper room, right or lower room
  bool across;
  int first, last;  // rows (across) or columns, in map cells
};

std::vector<Doorway> FindDoorways(const World& w) {
  std::vector<Doorway> doors;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      for (int across = 0; across < 2; ++across) {
        if ((across && i == 2) || (!across && j == 2)) continue;
        const int length = across ? kRoomRows : kRoomCols;
        int start = -1;
        for (int k = 0; k <= length; ++k) {
          bool open = false;
          if (k < length) {
            const int c = across ? (i + 1) * kRoomCols - 1 : i * kRoomCols + k;
            const int r = across ? j * kRoomRows + k : (j + 1) * kRoomRows - 1;
            open = across ? !w.Solid(c, r) && !w.Solid(c + 1, r)
                          : !w.Solid(c, r) && !w.Solid(c, r + 1);
          }
          if (open && start < 0) start = k;
          if (!open && start >= 0) {
            const int base = across ? j * kRoomRows : i * kRoomCols;
            doors.push_back({j * 3 + i, across ? j * 3 + i + 1 : (j + 1) * 3 + i, across != 0,
                             base + start, base + k - 1});
            start = -1;
          }
        }
      }
    }
  return doors;
}

TEST(WorldFiles, HoldExactlyTheValuesTheGameReads) {
  const World& w = TheWorld();
  EXPECT_TRUE(w.clean) << "a data file holds something other than plain integers";
  ASSERT_EQ(w.stage.size(), 4u);
  EXPECT_GE(w.stage[0], 0);
  EXPECT_LE(w.stage[0], 2);
  EXPECT_GE(w.stage[1], 0);
  EXPECT_LE(w.stage[1], 2);
  EXPECT_GE(w.stage[2], 0);  // the boss room (b, b)
  EXPECT_LE(w.stage[2], 2);
  EXPECT_EQ(w.stage[3], 0);
  for (const auto* layer : {&w.tiles, &w.collision, &w.spawns}) ASSERT_EQ(layer->size(), 62208u);
  for (long long v : w.collision) ASSERT_TRUE(v == 0 || v == 1);
  for (long long v : w.spawns) ASSERT_TRUE(v >= 0 && v <= 8);
}

TEST(WorldMap, OuterRingIsSolid) {
  const World& w = TheWorld();
  ASSERT_EQ(w.collision.size(), 62208u);
  // Three rows at the top, since a member's side probes reach 16 px above its top probe.
  for (int c = 0; c < kCols; ++c)
    for (int r : {0, 1, 2, kRows - 1}) EXPECT_TRUE(w.Solid(c, r)) << "cell " << c << "," << r;
  for (int r = 0; r < kRows; ++r)
    for (int c : {0, kCols - 1}) EXPECT_TRUE(w.Solid(c, r)) << "cell " << c << "," << r;
}

TEST(WorldMap, TilesComeFromTheSheetAndShowWhereCellsAreSolid) {
  const World& w = TheWorld();
  ASSERT_EQ(w.tiles.size(), 62208u);
  ASSERT_EQ(w.sheet.width % 8, 0);
  ASSERT_GT(w.sheet.height, 0);
  ASSERT_GE(w.sheet.bytes.size(), 54 + w.sheet.Stride() * static_cast<size_t>(w.sheet.height))
      << "the tile sheet ends before its last row";
  const std::set<long long> used(w.tiles.begin(), w.tiles.end());
  EXPECT_TRUE(used.count(0)) << "tile 0, what an unloaded map shows, should be used ground";
  for (long long n : used) {
    ASSERT_GE(n, 0);
    ASSERT_LT(n % art::tiles::kPerRow, w.sheet.width / 8) << "tile " << n;
    ASSERT_LT(n / art::tiles::kPerRow, w.sheet.height / 8) << "tile " << n;
    // Every pixel drawn, none dark enough for the black key to hide.
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        const auto p = w.sheet.Pixel(static_cast<int>(n % art::tiles::kPerRow) * 8 + x,
                                     static_cast<int>(n / art::tiles::kPerRow) * 8 + y);
        ASSERT_TRUE(p[0] >= 8 || p[1] >= 8 || p[2] >= 8)
            << "tile " << n << " pixel " << x << "," << y;
      }
  }
  // Walkable ground first in the sheet, obstacles after: no tile serves both.
  long long lastGround = -1, firstSolid = 1LL << 40;
  for (size_t i = 0; i < w.tiles.size(); ++i) {
    if (w.collision[i] != 0)
      firstSolid = std::min(firstSolid, w.tiles[i]);
    else
      lastGround = std::max(lastGround, w.tiles[i]);
  }
  EXPECT_LT(lastGround, firstSolid)
      << "some tile shows walkable ground in one cell and an obstacle in another";
}

TEST(WorldMap, DoorwaysAreWideAndClearOnBothSides) {
  const World& w = TheWorld();
  const std::vector<Doorway> doors = FindDoorways(w);
  ASSERT_FALSE(doors.empty());
  for (const Doorway& d : doors) {
    SCOPED_TRACE("doorway between rooms " + std::to_string(d.roomA) + " and " +
                 std::to_string(d.roomB) + " at " + std::to_string(d.first) + "-" +
                 std::to_string(d.last));
    if (d.across) {
      EXPECT_GE(d.last - d.first + 1, 6);
      const int edge = (d.roomA % 3 + 1) * kRoomCols;  // first column of the right room
      // Leaving needs 93-95 of the left room, arriving 90-95 and 0-5.
      EXPECT_TRUE(w.FreeBox(edge - 6, d.first, edge + 5, d.last));
    } else {
      EXPECT_GE(d.last - d.first + 1, 8);
      const int edge = (d.roomA / 3 + 1) * kRoomRows;  // first row of the lower room
      EXPECT_TRUE(w.FreeBox(d.first, edge - 4, d.last, edge + 7));
    }
  }
}

// Rooms linked by doorways, and how many doorways each is from the start.
std::map<int, int> RoomDistances(const World& w) {
  std::map<int, int> distance{{w.StartRoom(), 0}};
  const std::vector<Doorway> doors = FindDoorways(w);
  for (bool grew = true; grew;) {
    grew = false;
    for (const Doorway& d : doors)
      for (auto [from, to] : {std::pair{d.roomA, d.roomB}, std::pair{d.roomB, d.roomA}})
        if (distance.count(from) && !distance.count(to)) {
          distance[to] = distance[from] + 1;
          grew = true;
        }
  }
  return distance;
}

TEST(WorldMap, ThePrincessCanWalkThroughEveryDoorway) {
  const World& w = TheWorld();
  const Reach& reach = PrincessReach();
  std::set<int> rooms;
  for (int Y = 0; Y < kRows * 8; Y += Reach::kStep)
    for (int X = 0; X < kCols * 8; X += Reach::kStep)
      if (reach.At(X, Y)) rooms.insert((Y / kRoomH) * 3 + X / kRoomW);
  EXPECT_EQ(rooms.size(), 9u) << "rooms reached on foot from the start";
  for (const Doorway& d : FindDoorways(w)) {
    // Some spot where her feet box straddles the edge inside the doorway.
    bool crossed = false;
    for (int k = d.first * 8; k <= d.last * 8 + 7 && !crossed; k += Reach::kStep) {
      const int edge = d.across ? (d.roomA % 3 + 1) * kRoomW : (d.roomA / 3 + 1) * kRoomH;
      crossed = d.across ? reach.At(edge, k - 12) : reach.At(k, edge - 12);
    }
    EXPECT_TRUE(crossed) << "doorway between rooms " << d.roomA << " and " << d.roomB;
  }
  EXPECT_EQ(RoomDistances(w).size(), 9u);
}

TEST(WorldMap, ThePartyArrivesInTheBossRoomClearOfWalls) {
  const World& w = TheWorld();
  const int boss = static_cast<int>(w.stage[2]) * 4;  // room (b, b)
  ASSERT_TRUE(RoomDistances(w).count(boss)) << "the boss room is not reachable";
  const int bx = boss % 3 * kRoomCols, by = boss / 3 * kRoomRows;
  int entries = 0;
  for (const Doorway& d : FindDoorways(w)) {
    if (d.roomA != boss && d.roomB != boss) continue;
    const bool fromA = d.roomB == boss;  // entering rightwards or downwards
    // Every spot along the doorway where her side (or top and bottom) probes
    // let her cross, and the members' probe box (centre -16..+32 across,
    // -12..+32 down) where she arrives.
    for (int k = d.first * 8 - 24; k <= d.last * 8 + 7; ++k) {
      if (d.across) {
        const int edge = bx + (fromA ? 0 : kRoomCols);
        bool crossing = true;
        for (int dy = 4; dy <= 20; dy += 8)
          crossing = crossing && w.FreeBox(edge - 6, (k + dy) / 8, edge + 5, (k + dy) / 8);
        if (!crossing) continue;
        ++entries;
        const int c0 = fromA ? bx : bx + 91, c1 = fromA ? bx + 6 : bx + 95;
        EXPECT_TRUE(w.FreeBox(c0, (k - 12) / 8, c1, (k + 32) / 8)) << "arriving at y " << k;
      } else {
        const int edge = by + (fromA ? 0 : kRoomRows);
        bool crossing = true;
        for (int dx = -20; dx <= 20; dx += 8)
          crossing = crossing && w.FreeBox((k + dx) / 8, edge - 4, (k + dx) / 8, edge + 7);
        if (!crossing) continue;
        ++entries;
        const int r0 = fromA ? by + 3 : by + 66, r1 = fromA ? by + 8 : by + 71;
        EXPECT_TRUE(w.FreeBox((k - 16) / 8, r0, (k + 32) / 8, r1)) << "arriving at x " << k;
      }
    }
  }
  EXPECT_GT(entries, 0) << "no doorway leads into the boss room";
}

struct SpawnAt {
  int code, col, row;
};

std::vector<SpawnAt> Spawns(const World& w) {
  std::vector<SpawnAt> all;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c)
      if (w.Spawn(c, r) != 0) all.push_back({w.Spawn(c, r), c, r});
  return all;
}

int RoomOf(const SpawnAt& s) { return (s.row / kRoomRows) * 3 + s.col / kRoomCols; }

TEST(WorldSpawns, ThePrincessAndHerPartyStartTogether) {
  const World& w = TheWorld();
  std::map<int, std::vector<SpawnAt>> byCode;
  for (const SpawnAt& s : Spawns(w)) byCode[s.code].push_back(s);
  for (int code = 1; code <= 4; ++code) ASSERT_EQ(byCode[code].size(), 1u) << "spawn code " << code;
  const SpawnAt p = byCode[1][0];
  EXPECT_EQ(RoomOf(p), w.StartRoom());
  const int lc = p.col % kRoomCols, lr = p.row % kRoomRows;
  EXPECT_TRUE(lc >= 2 && lc <= 91 && lr <= 67) << "her probes must stay inside the room";
  EXPECT_TRUE(w.FreeBox(p.col - 2, p.row + 1, p.col + 4, p.row + 4));
  for (int code = 2; code <= 4; ++code) {
    const SpawnAt m = byCode[code][0];
    SCOPED_TRACE("member " + std::to_string(code - 2));
    EXPECT_EQ(RoomOf(m), w.StartRoom());
    EXPECT_TRUE(w.FreeBox(m.col - 1, m.row, m.col + 5, m.row + 5));
    // Centre to centre: the member's is 4 px further right and down.
    const double dx = 8.0 * (m.col - p.col) + 4, dy = 8.0 * (m.row - p.row) + 4;
    EXPECT_LT(std::hypot(dx, dy), 174.0) << "out of reach of her call";
  }
}

TEST(WorldSpawns, EnemiesStandInTheOpenAwayFromDoorwaysAndTheStart) {
  const World& w = TheWorld();
  const std::vector<Doorway> doors = FindDoorways(w);
  std::map<int, int> perKind;
  SpawnAt princess{};
  for (const SpawnAt& s : Spawns(w))
    if (s.code == 1) princess = s;
  for (const SpawnAt& s : Spawns(w)) {
    if (s.code < 5) continue;
    ++perKind[s.code];
    SCOPED_TRACE("enemy " + std::to_string(s.code) + " at " + std::to_string(s.col) + "," +
                 std::to_string(s.row));
    const int lc = s.col % kRoomCols, lr = s.row % kRoomRows;
    // Wholly inside its room, and not woken while a neighbour is on screen.
    EXPECT_TRUE(lc >= 4 && lc <= 90 && lr >= 3 && lr <= 66);
    EXPECT_TRUE(w.FreeBox(s.col - 2, s.row - 2, s.col + 3, s.row + 4)) << "sprite over a wall";
    for (const Doorway& d : doors)
      for (int k = d.first; k <= d.last; ++k) {
        const int c = d.across ? (d.roomA % 3 + 1) * kRoomCols : k;
        const int r = d.across ? k : (d.roomA / 3 + 1) * kRoomRows;
        EXPECT_GE(std::hypot(s.col - c, s.row - r), 12.0) << "too near a doorway";
      }
    EXPECT_GE(std::hypot(s.col - princess.col, s.row - princess.row), 20.0);
  }
  for (int code = 5; code <= 8; ++code) {
    EXPECT_GE(perKind[code], 1) << "kind " << code;
    EXPECT_LE(perKind[code], 100) << "kind " << code;
  }
}

TEST(WorldSpawns, EnemiesGrowInNumberAwayFromTheStart) {
  const World& w = TheWorld();
  const std::map<int, int> distance = RoomDistances(w);
  std::array<int, 9> enemies{};
  for (const SpawnAt& s : Spawns(w))
    if (s.code >= 5) ++enemies[RoomOf(s)];
  std::map<int, std::pair<int, int>> level;  // distance -> (enemies, rooms)
  for (auto [room, d] : distance) {
    level[d].first += enemies[room];
    level[d].second += 1;
    if (room != w.StartRoom()) {
      EXPECT_GT(enemies[room], enemies[w.StartRoom()]) << "room " << room;
    }
  }
  double previous = -1;
  for (auto [d, sum] : level) {
    const double mean = static_cast<double>(sum.first) / sum.second;
    EXPECT_GE(mean, previous) << "rooms " << d << " doorways from the start";
    previous = mean;
  }
}

}  // namespace
