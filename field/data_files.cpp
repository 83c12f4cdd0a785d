// Telling a user who started the game in the wrong folder where it looked.
#include "field/data_files.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/files.h"

namespace {

// The report below spells these names out again, so a change here has to be made there too.
constexpr const char* kDataFiles[] = {"map01_data.txt", "map01_zk.txt", "map01_teki.txt", "stagedata.txt"};

}  // namespace

std::string MissingDataFilesReport() {
  std::error_code ec;
  for (const char* name : kDataFiles) {
    // One file found is enough for an empty report. A lookup that fails with an error counts as
    // not found.
    if (std::filesystem::exists(platform::ResolvePath(name), ec)) return std::string();
  }
  // A successful call clears ec, so errors left by the loop above do not reach the test below.
  std::string folder = std::filesystem::current_path(ec).string();
  if (ec) folder = "the current folder";
  return "pokopoko: none of the data files map01_data.txt, map01_zk.txt, map01_teki.txt, stagedata.txt is in " +
         folder + "; the map is empty";
}

void ReportMissingDataFiles() {
  const std::string report = MissingDataFilesReport();
  if (!report.empty()) std::fprintf(stderr, "%s\n", report.c_str());
}
