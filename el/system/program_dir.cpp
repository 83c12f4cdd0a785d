// The program folder, and the base folder that can stand in for its parent
// (where number files are kept).
#include <cstdio>

#include "el/system/el_system.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace {

// Folder texts are held to 255 bytes; a longer path is refused rather
// than cut, since a cut path names another folder.
constexpr size_t kFolderBytes = 255;

std::string baseFolder;

// The first line of a file, without its line break; false when the file
// does not open or the line is longer than a folder text may be.
bool ReadFirstLine(const std::string& path, std::string& line) {
  FILE* file = std::fopen(path.c_str(), "r");
  if (!file) return false;
  line.clear();
  bool fits = true;
  for (int c = std::fgetc(file); c != EOF && c != '\n' && c != '\0'; c = std::fgetc(file)) {
    // Room for a trailing "\r" and separator, which are removed below.
    if (line.size() > kFolderBytes + 2) {
      fits = false;
      break;
    }
    line.push_back(static_cast<char>(c));
  }
  std::fclose(file);
  return fits;
}

}  // namespace

namespace elSystem {

std::string GetProgramDir(int32_t useBase) {
  std::string dir = platform::ExecutableDir();
  if (dir.empty()) return "";
  if (dir.back() != '/') dir.push_back('/');
  std::string answer = dir;
  if (useBase && !baseFolder.empty()) {
    // The program folder's own name, with its separator: "/games/run/"
    // gives "run/".
    size_t last = dir.size() - 1;
    size_t previous = last == 0 ? std::string::npos : dir.rfind('/', last - 1);
    std::string name = previous == std::string::npos ? std::string() : dir.substr(previous + 1);
    answer = baseFolder + "/" + name;
  }
  if (answer.size() > kFolderBytes) return "";
  return answer;
}

void ReadBaseFolder(const std::string& fileName) {
  baseFolder.clear();
  std::string folder = platform::UserConfigFolder();
  if (folder.empty()) return;
  std::string path = folder.back() == '/' ? folder + fileName : folder + "/" + fileName;
  std::string line;
  if (!ReadFirstLine(path, line)) return;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (!line.empty() && (line.back() == '/' || line.back() == '\\')) line.pop_back();
  if (line.size() > kFolderBytes) return;
  baseFolder = line;
}

const std::string& GetBaseFolder() { return baseFolder; }

}  // namespace elSystem
