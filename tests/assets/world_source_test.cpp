// The map source reader and builder: a well-formed source is read and built,
// and malformed rooms, legends, stage files, prop blocks and spawn lists are
// refused with the file and line named.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "tools/artgen/map_build.h"
#include "tools/artgen/map_source.h"

namespace {

// Parses the legend the room tests share. A failed parse is reported by EXPECT_TRUE but does not
// stop the caller, which still gets whatever entries were filled in. The table is indexed by
// character code, so it covers ASCII alone.
std::array<std::optional<art::map::Material>, 128> TestLegend() {
  std::array<std::optional<art::map::Material>, 128> legend;
  std::string error;
  EXPECT_TRUE(art::map::ParseLegend("# test\n'.' grass\n'#' wall\n'1' princess\n", "legend.txt",
                                    legend, error))
      << error;
  return legend;
}

// Makes the text of a room file: each row is `width` characters and a newline. At width 96 a row
// takes 97 bytes, so the character at row r, column c sits at 97 * r + c; the tests below use that
// to edit single cells.
std::string Room(int rows, int width, char fill = '.') {
  std::string text;
  for (int r = 0; r < rows; ++r) text += std::string(width, fill) + "\n";
  return text;
}

TEST(MapSourceReader, ReadsAWellFormedRoom) {
  std::vector<std::string> rows;
  std::string error;
  std::string text = Room(72, 96);
  text[97 * 10 + 5] = '#';
  ASSERT_TRUE(art::map::ParseRoom(text, "room.txt", TestLegend(), rows, error)) << error;
  ASSERT_EQ(rows.size(), 72u);
  EXPECT_EQ(rows[10][5], '#');
}

TEST(MapSourceReader, RejectsMalformedRoomsNamingFileAndLine) {
  std::string longRow = Room(72, 96);
  longRow.insert(97 * 4, "..");  // line 5 gets 98 characters
  std::string unknown = Room(72, 96);
  unknown[97 * 20 + 7] = 'Q';  // line 21
  std::string foreign = Room(72, 96);
  // Three bytes replace three bytes, so the row keeps its 96 bytes and a width check alone cannot
  // refuse it. The bytes themselves lie above 127, outside the legend table.
  foreign.replace(97 * 30, 3, "\xE3\x81\x82");  // a UTF-8 character on line 31
  const struct {
    std::string text, where;
  } cases[] = {
      {longRow, "room.txt:5:"},  {Room(70, 96), "room.txt:71:"}, {Room(73, 96), "room.txt:73:"},
      {unknown, "room.txt:21:"}, {foreign, "room.txt:31:"},      {Room(72, 95), "room.txt:1:"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> rows;
    std::string error;
    EXPECT_FALSE(art::map::ParseRoom(c.text, "room.txt", TestLegend(), rows, error));
    EXPECT_NE(error.find(c.where), std::string::npos) << error;
  }
}

TEST(MapSourceReader, RejectsABadLegendOrStage) {
  std::array<std::optional<art::map::Material>, 128> legend;
  std::string error;
  EXPECT_FALSE(art::map::ParseLegend("'.' grass\n'x' lava\n", "legend.txt", legend, error));
  EXPECT_NE(error.find("legend.txt:2:"), std::string::npos) << error;
  // Both materials are known here; the line is refused because '.' already has a meaning.
  EXPECT_FALSE(art::map::ParseLegend("'.' grass\n'.' water\n", "legend.txt", legend, error));
  EXPECT_NE(error.find("legend.txt:2:"), std::string::npos) << error;

  // Named after this process, so test runs of other builds at the same time keep apart.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("world_test_source_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "legend.txt") << "'.' grass\n";
  // Each temporary stream closes at the end of its statement, so both files are complete before
  // ReadMapSource opens them.
  std::ofstream(dir / "stage.txt") << "start 0 0\nboss 2\nroom 0 0 missing.txt\n";
  art::map::MapSource source;
  EXPECT_FALSE(art::map::ReadMapSource(dir.string(), source, error));
  EXPECT_NE(error.find("stage.txt:3:"), std::string::npos)
      << "eight rooms are not named: " << error;
  // Opening the file again empties it, so the three lines above are gone. This time all nine rooms
  // are named, place 5 as "room 2 1", which leaves the room file as the thing to fail on.
  std::ofstream stage(dir / "stage.txt");
  for (int place = 0; place < 9; ++place)
    stage << "room " << place % 3 << " " << place / 3 << " missing.txt\n";
  stage << "start 0 0\nboss 1\n";
  // The stream lives until the end of the test, so without this close the text could still be in
  // its buffer when ReadMapSource reads the file.
  stage.close();
  EXPECT_FALSE(art::map::ReadMapSource(dir.string(), source, error));
  EXPECT_NE(error.find("missing.txt"), std::string::npos) << error;
  EXPECT_NE(error.find("stage.txt:1"), std::string::npos) << error;
  // Reached even when a check above fails, because EXPECT carries on where ASSERT would return and
  // leave the folder behind.
  std::filesystem::remove_all(dir);
}

// A whole map in memory: grass inside a wall ring, with the princess and
// her party in room (0, 0), ready for a test to change.
art::map::MapSource SmallWorld() {
  art::map::MapSource source;
  std::string error;
  EXPECT_TRUE(
      art::map::ParseLegend("'.' grass\n'#' wall\n'O' tree\n'1' princess\n'2' member0\n"
                            "'3' member1\n'4' member2\n'5' striker\n",
                            "legend.txt", source.legend, error))
      << error;
  source.cells.assign(art::map::kMapRows, std::string(art::map::kMapCols, '.'));
  // Rows 0 and 215 and columns 0 and 287 are the map's edges; the literals must change along with
  // kMapRows and kMapCols.
  for (int c = 0; c < art::map::kMapCols; ++c) source.cells[0][c] = source.cells[215][c] = '#';
  for (int r = 0; r < art::map::kMapRows; ++r) source.cells[r][0] = source.cells[r][287] = '#';
  // No such files exist on disk. The names are there for BuildMap to put in its errors.
  for (int place = 0; place < 9; ++place)
    source.roomFiles[place] = "room" + std::to_string(place) + ".txt";
  // Cells are indexed row first, so '3' below stands at column 40, row 30, and '4' at column 30,
  // row 40.
  source.cells[30][30] = '1';
  source.cells[30][20] = '2';
  source.cells[30][40] = '3';
  source.cells[40][30] = '4';
  return source;
}

// Fills a rectangle whose top left cell is (col, row). The default 6 by 7 is a size BuildMap
// accepts as one tree. The rectangle must lie inside the map, since the cells are written by plain
// indexing.
void PutTree(art::map::MapSource& source, int col, int row, int width = 6, int height = 7) {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) source.cells[row + y][col + x] = 'O';
}

TEST(MapBuilder, BuildsLayersFromTheSource) {
  art::map::MapSource source = SmallWorld();
  PutTree(source, 50, 20);
  art::map::BuiltMap built;
  std::string error;
  ASSERT_TRUE(art::map::BuildMap(source, built, error)) << error;
  // Takes column then row, the reverse of source.cells, and gives the index into the row-major
  // layers.
  auto at = [&](int c, int r) { return r * art::map::kMapCols + c; };
  EXPECT_EQ(built.solid[at(0, 5)], 1);    // the wall
  EXPECT_EQ(built.solid[at(5, 5)], 0);    // grass
  EXPECT_EQ(built.solid[at(51, 20)], 1);  // the tree's crown
  EXPECT_EQ(built.solid[at(50, 20)], 0);  // the corner its round crown leaves free
  EXPECT_EQ(built.solid[at(52, 26)], 1);  // its trunk
  EXPECT_EQ(built.solid[at(50, 26)], 0);  // grass beside the trunk
  EXPECT_EQ(built.spawns[at(30, 30)], 1);
  // Member n has spawn code n + 2, so member1 gives 3.
  EXPECT_EQ(built.spawns[at(40, 30)], 3);
  // The tile drawn in a cell must agree with the solid layer, so the crown's free corner and its
  // solid neighbour are checked again here.
  EXPECT_FALSE(built.tiles[at(50, 20)].Solid());
  EXPECT_TRUE(built.tiles[at(51, 20)].Solid());
}

TEST(MapBuilder, RefusesBadPropsAndSpawnsNamingTheCell) {
  const struct {
    const char* what;
    void (*change)(art::map::MapSource&);
    const char* where;
  } cases[] = {
      {"a tree one cell short", [](art::map::MapSource& s) { PutTree(s, 50, 20, 6, 6); },
       "room0.txt:21:51:"},
      {"a tree across a room edge", [](art::map::MapSource& s) { PutTree(s, 92, 20); },
       "room0.txt:21:93:"},
      {"a second princess", [](art::map::MapSource& s) { s.cells[60][60] = '1'; },
       "room0.txt:61:61:"},
      {"a member outside the start room",
       [](art::map::MapSource& s) {
         // The member is moved, not copied, so the map still has one member1 and its room is the
         // only thing wrong.
         s.cells[30][40] = '.';
         s.cells[100][100] = '3';
       },
       "room4.txt:29:5:"},
      {"no princess", [](art::map::MapSource& s) { s.cells[30][30] = '.'; }, "room0.txt:1:"},
      {"101 strikers",
       [](art::map::MapSource& s) {
         for (int i = 0; i < 101; ++i) s.cells[100 + i / 50][100 + i % 50 * 2] = '5';
       },
       "room4.txt:31:5:"},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh world, so one change cannot cause the next refusal.
    art::map::MapSource source = SmallWorld();
    c.change(source);
    art::map::BuiltMap built;
    std::string error;
    EXPECT_FALSE(art::map::BuildMap(source, built, error)) << c.what;
    EXPECT_NE(error.find(c.where), std::string::npos) << c.what << ": " << error;
  }
}

}  // namespace
