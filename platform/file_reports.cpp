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

// The line for a file of this kind ("picture", "sound"); `what` names what
// inside it could not be found ("" for the file itself).
void ReportUnloadable(const char* kind, const std::string& path, const std::string& what) {
  std::error_code ec;
  fs::path full = fs::absolute(path, ec);
  if (ec) full = path;
  full = full.lexically_normal();
  const fs::path folder = full.parent_path();
  if (!folder.empty() && !fs::is_directory(folder, ec)) {
    if (Reported().insert(folder.string() + "/").second) {
      Report("%s folder not found: %s\n", kind, folder.c_str());
    }
    return;
  }
  if (!Reported().insert(full.string() + '\n' + what).second) return;
  if (!fs::exists(full, ec)) {
    Report("%s not found: %s\n", kind, full.c_str());
  } else if (what.empty()) {
    Report("cannot read the %s: %s\n", kind, full.c_str());
  } else {
    Report("cannot read the %s %s from %s\n", kind, what.c_str(), full.c_str());
  }
}

}  // namespace

void ReportUnloadablePicture(const std::string& path) { ReportUnloadable("picture", path, ""); }

void ReportUnloadableSound(const std::string& path, const std::string& entry) {
  ReportUnloadable("sound", path, entry.empty() ? entry : "\"" + entry + "\"");
}

void ResetFileReportsForTesting() { Reported().clear(); }

}  // namespace platform
