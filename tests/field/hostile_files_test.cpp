// Data files that are not files: a folder, a named pipe or a huge sparse
// file under a data file's name is a file that does not open, and its layer
// keeps its empty start.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "actors/party/party.h"
#include "field/stage.h"
#include "field_fixture.h"

namespace {

enum class Hostile { Folder, Pipe, HugeSparseFile };

struct HostileCase {
  const char* fileName;
  Hostile kind;
};

void PrintTo(const HostileCase& c, std::ostream* os) {
  const char* kinds[] = {"folder", "pipe", "4 GiB sparse file"};
  *os << c.fileName << " as a " << kinds[static_cast<int>(c.kind)];
}

long PeakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

class HostileDataFile : public FieldFolder, public ::testing::WithParamInterface<HostileCase> {
 protected:
  void Place(const HostileCase& c) {
    const std::filesystem::path path = folder_ / c.fileName;
    switch (c.kind) {
      case Hostile::Folder:
        std::filesystem::create_directory(path);
        break;
      case Hostile::Pipe:
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        break;
      case Hostile::HugeSparseFile:
        Write(c.fileName, "1 2 3 4 5 6 7 8 ");
        ASSERT_EQ(truncate(path.c_str(), 4ll * 1024 * 1024 * 1024), 0);
        break;
    }
  }
};

TEST_P(HostileDataFile, DoesNotOpenAndItsLayerStaysEmpty) {
  const HostileCase& c = GetParam();
  // Every other data file is good, so each layer shows whether it was read.
  for (const char* name : {"stagedata.txt", "map01_data.txt", "map01_zk.txt", "map01_teki.txt"}) {
    if (std::string(name) != c.fileName) Write(name, "1");
  }
  Place(c);
  // A read that blocks on the pipe ends the test here instead of hanging it.
  alarm(60);
  const long residentBefore = PeakResidentKiB();
  LoadStageData();
  LoadMap();
  alarm(0);
  // Nothing near the file's size was taken in.
  EXPECT_LT(PeakResidentKiB() - residentBefore, 64 * 1024);

  const std::string name = c.fileName;
  const int32_t stage = name == "stagedata.txt" ? 0 : 1;
  EXPECT_EQ(StageData[0], stage);
  EXPECT_EQ(StageData[3], stage);
  EXPECT_EQ(RoomX, stage);
  EXPECT_EQ(TileMap[215][287], name == "map01_data.txt" ? 0 : 1);
  EXPECT_EQ(CollisionMap[215][287], name == "map01_zk.txt" ? 0 : 1);
  EXPECT_EQ(SpawnMap[215][287], name == "map01_teki.txt" ? 0 : 1);
  // Code 1 places the princess only when the spawn layer was read.
  EXPECT_EQ(player.life, name == "map01_teki.txt" ? 0 : 18);
}

INSTANTIATE_TEST_SUITE_P(
    EveryDataFile, HostileDataFile,
    ::testing::ValuesIn([] {
      std::vector<HostileCase> cases;
      for (const char* name : {"stagedata.txt", "map01_data.txt", "map01_zk.txt", "map01_teki.txt"}) {
        for (Hostile kind : {Hostile::Folder, Hostile::Pipe, Hostile::HugeSparseFile}) {
          cases.push_back({name, kind});
        }
      }
      return cases;
    }()));

}  // namespace
