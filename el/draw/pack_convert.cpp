// Building a picture pack from every BMP file of a folder: each picture is
// read at 8 bits per channel and stored reduced to 15 bits, with black as 0
// and every other colour kept apart from it.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "el/draw/draw_layer.h"
#include "el/system/el_system.h"
#include "platform/files.h"
#include "platform/pixels.h"

namespace elDraw {

namespace {

constexpr size_t kMaxPackPath = 255;

bool EndsWithBmp(const std::string& name) {
  if (name.size() < 4) return false;
  return UpperCaseAscii(name.substr(name.size() - 4)) == ".BMP";
}

// The folder's BMP files (any letter case), sorted by name byte by byte so
// a pack's entry order does not depend on the file system.
std::vector<std::string> ListBitmaps(const std::string& folderPath) {
  std::vector<std::string> names;
  DIR* folder = opendir(folderPath.empty() ? "." : folderPath.c_str());
  if (folder == nullptr) return names;
  while (const dirent* entry = readdir(folder)) {
    const std::string name = entry->d_name;
    if (!EndsWithBmp(name)) continue;
    struct stat st{};
    if (stat((folderPath + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    names.push_back(name);
  }
  closedir(folder);
  std::sort(names.begin(), names.end());
  return names;
}

// One pixel at 8 bits per channel (0x00RRGGBB) as a pack stores it.
uint16_t StoredPixel(uint32_t rgb) {
  if ((rgb & 0xFFFFFF) == 0) return 0;
  uint32_t red = ((rgb >> 16) & 0xFF) >> 3;
  uint32_t green = ((rgb >> 8) & 0xFF) >> 3;
  uint32_t blue = (rgb & 0xFF) >> 3;
  if (red == 0 && green == 0 && blue == 0) blue = 1;
  return static_cast<uint16_t>((red << 10) | (green << 5) | blue);
}

void Put16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

// Appends the picture of this name (relative to the program folder) to the
// pack file; false when the picture did not load or the pack could not be
// written.
bool AppendEntry(const std::string& packFile, const std::string& relativeName) {
  platform::Image image;
  const int object = LoadObjectFullColour(relativeName, 1, image);
  if (object == 0) return false;
  const size_t slash = relativeName.rfind('\\');
  const std::string storedName = slash == std::string::npos ? relativeName : relativeName.substr(slash + 1);

  std::vector<uint8_t> entry;
  entry.reserve(4 + storedName.size() + 1 + image.rgb.size() * 2);
  Put16(entry, static_cast<uint32_t>(image.width));
  Put16(entry, static_cast<uint32_t>(image.height));
  entry.insert(entry.end(), storedName.begin(), storedName.end());
  entry.push_back(0);
  for (const uint32_t rgb : image.rgb) Put16(entry, StoredPixel(rgb));

  bool written = false;
  if (!packFile.empty()) {
    // A pipe or device named like a pack is refused without waiting on it.
    if (std::FILE* file = platform::AppendRegularFile(packFile)) {
      written = std::fwrite(entry.data(), 1, entry.size(), file) == entry.size();
      written = std::fclose(file) == 0 && written;
    }
  }
  ReleaseObject(object);
  return written;
}

}  // namespace

int Convert(const std::string& packName, const std::string& folder, int fresh) {
  constexpr const char* kName = "elDraw::Convert";
  if (platform::GetDesktopDepth() <= 16) return elSystem::ReportError(kName, "画面をフルカラーにして下さい");
  const std::string dir = elSystem::GetProgramDir(0);
  // A pack path that does not fit is a pack that cannot be written.
  const std::string packPath = dir + packName;
  const std::string packFile =
      dir.empty() || packPath.size() > kMaxPackPath ? std::string() : platform::ResolvePath(packPath);
  // Only a file is deleted: a folder of that name stays, and the appends
  // into it then fail.
  if (fresh && !packFile.empty()) unlink(packFile.c_str());

  std::string folderPath;
  if (!dir.empty()) {
    folderPath = platform::ResolvePath(folder.empty() ? dir : dir + folder);
    if (!folderPath.empty() && folderPath.back() != '/') folderPath.push_back('/');
  }
  const std::vector<std::string> files = dir.empty() ? std::vector<std::string>() : ListBitmaps(folderPath);
  bool complete = true;
  for (const std::string& file : files) {
    const std::string relative = UpperCaseAscii(folder.empty() ? file : folder + "\\" + file);
    if (!AppendEntry(packFile, relative)) complete = false;
  }
  return complete ? 1 : 0;
}

}  // namespace elDraw
