// The report for a start in a folder without any of the data files.
#include "field/data_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Either data file alone is enough to silence the report, so each name is tried by itself.
TEST(DataFilesTest, SaysWhereItLookedOnlyWhenNoneIsThere) {
  const fs::path before = fs::current_path();
  const fs::path dir = fs::temp_directory_path() / ("poko_data_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::current_path(dir);
  const std::string report = MissingDataFilesReport();
  EXPECT_NE(report.find(dir.string()), std::string::npos) << report;
  EXPECT_NE(report.find("the map is empty"), std::string::npos) << report;
  EXPECT_EQ(report.find('\n'), std::string::npos);
  for (const char* name : {"stagedata.txt", "map01_teki.txt"}) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // report looks for it.
    std::ofstream(dir / name) << "1";
    EXPECT_EQ(MissingDataFilesReport(), "") << name;
    fs::remove(dir / name);
  }
  // Leaving first keeps the process from standing in a deleted directory.
  fs::current_path(before);
  fs::remove_all(dir);
}

}  // namespace
