// The program folder, and the base folder that can stand in for its parent
// (where number files are kept).
#include <cstdint>
#include <vector>

#include "el/system/el_system.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace {

// Folder texts are held to 255 bytes; a longer path is refused rather
// than cut, since a cut path names another folder.
constexpr size_t kFolderBytes = 255;

std::string baseFolder;

// The base-folder file holds one line; anything this large is not one.
constexpr uint64_t kBaseFileMaxBytes = 64 * 1024;

// The first line of a file, without its line break; false when the file
// does not open or the line is longer than a folder text may be.
bool ReadFirstLine(const std::string& path, std::string& line) {
  std::vector<uint8_t> bytes;
  if (!platform::ReadWholeFile(path, bytes, kBaseFileMaxBytes)) return false;
  line.clear();
  for (uint8_t c : bytes) {
    if (c == '\n' || c == '\0') break;
    // Room for a trailing "\r" and separator, which are removed below.
    if (line.size() > kFolderBytes + 2) return false;
    line.push_back(static_cast<char>(c));
  }
  return true;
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
