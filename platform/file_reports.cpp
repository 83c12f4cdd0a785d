// The missing-file lines, each said once.
#include "platform/file_reports.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <system_error>

#include "platform/program_identity.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::set<std::string>& Reported() {
  static std::set<std::string> reported;
  return reported;
}

}  // namespace

void ReportUnloadablePicture(const std::string& path) {
  std::error_code ec;
  fs::path full = fs::absolute(path, ec);
  if (ec) full = path;
  full = full.lexically_normal();
  const fs::path folder = full.parent_path();
  if (!folder.empty() && !fs::is_directory(folder, ec)) {
    if (Reported().insert(folder.string() + "/").second) {
      Report("picture folder not found: %s\n", folder.c_str());
    }
    return;
  }
  if (!Reported().insert(full.string()).second) return;
  const bool exists = fs::exists(full, ec);
  Report("%s: %s\n", exists ? "cannot read the picture" : "picture not found", full.c_str());
}

void ResetFileReportsForTesting() { Reported().clear(); }

}  // namespace platform
