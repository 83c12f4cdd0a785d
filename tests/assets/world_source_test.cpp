// The map source reader: a well-formed room is read, and malformed rooms,
// legends and stage files are refused with the file and line named.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tools/artgen/map_source.h"

namespace {

std::array<std::optional<art::map::Material>, 128> TestLegend() {
  std::array<std::optional<art::map::Material>, 128> legend;
  std::string error;
  EXPECT_TRUE(art::map::ParseLegend("# test\n'.' grass\n'#' wall\n'1' princess\n", "legend.txt",
                                    legend, error))
      << error;
  return legend;
}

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
  foreign.replace(97 * 30, 3, "\xE3\x81\x82");  // a UTF-8 character on line 31
  const struct {
    std::string text, where;
  } cases[] = {
      {longRow, "room.txt:5:"},
      {Room(70, 96), "room.txt:71:"},
      {Room(73, 96), "room.txt:73:"},
      {unknown, "room.txt:21:"},
      {foreign, "room.txt:31:"},
      {Room(72, 95), "room.txt:1:"},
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
  EXPECT_FALSE(art::map::ParseLegend("'.' grass\n'.' water\n", "legend.txt", legend, error));
  EXPECT_NE(error.find("legend.txt:2:"), std::string::npos) << error;

  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "world_test_source";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "legend.txt") << "'.' grass\n";
  std::ofstream(dir / "stage.txt") << "start 0 0\nboss 2\nroom 0 0 missing.txt\n";
  art::map::MapSource source;
  EXPECT_FALSE(art::map::ReadMapSource(dir.string(), source, error));
  EXPECT_NE(error.find("stage.txt:3:"), std::string::npos) << "eight rooms are not named: " << error;
  std::ofstream stage(dir / "stage.txt");
  for (int place = 0; place < 9; ++place)
    stage << "room " << place % 3 << " " << place / 3 << " missing.txt\n";
  stage << "start 0 0\nboss 1\n";
  stage.close();
  EXPECT_FALSE(art::map::ReadMapSource(dir.string(), source, error));
  EXPECT_NE(error.find("missing.txt"), std::string::npos) << error;
  EXPECT_NE(error.find("stage.txt:1"), std::string::npos) << error;
  std::filesystem::remove_all(dir);
}

}  // namespace
