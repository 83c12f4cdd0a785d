// Number files: one decimal integer in a text file in the program folder.
#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

#include "el/system/el_system.h"
#include "platform/files.h"

namespace {

// A number file path is held to 259 bytes; a longer one is a file that does
// not open (never a cut path, which would name another file).
constexpr size_t kPathBytes = 259;
// A number file is a few bytes; of a larger file only this much is read, as
// the number stands at its start.
constexpr size_t kNumberReadBytes = 4096;

// The program folder (base folder applied) joined with the name, or "".
std::string NumberFilePath(const std::string& fileName) {
  const std::string dir = elSystem::GetProgramDir(1);
  if (dir.empty() || fileName.empty()) return "";
  const std::string path = dir + fileName;
  if (path.size() > kPathBytes) return "";
  return platform::ResolvePath(path);
}

bool IsBlank(uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Reads like "%d": blanks skipped, an optional sign, then digits. A value
// beyond the 32-bit range is held at its end; no digits give 0.
int32_t ParseNumber(const std::vector<uint8_t>& text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > kMax + 1) value = kMax + 1;  // enough to know it is out of range
  }
  if (negative) value = -value;
  if (value > kMax) return static_cast<int32_t>(kMax);
  if (value < kMin) return static_cast<int32_t>(kMin);
  return static_cast<int32_t>(value);
}

}  // namespace

namespace elSystem {

int WriteNumber(const std::string& fileName, int32_t value) {
  const std::string path = NumberFilePath(fileName);
  if (path.empty()) return -1;
  FILE* file = std::fopen(path.c_str(), "w");
  if (!file) return -1;
  const bool written = std::fprintf(file, "%d", static_cast<int>(value)) > 0;
  const bool closed = std::fclose(file) == 0;
  return written && closed ? 0 : -1;
}

int32_t ReadNumber(const std::string& fileName) {
  const std::string path = NumberFilePath(fileName);
  if (path.empty()) return 0;
  uint64_t size = 0;
  std::FILE* file = platform::OpenRegularFile(path, size);
  if (!file) return 0;
  std::vector<uint8_t> text(static_cast<size_t>(std::min<uint64_t>(size, kNumberReadBytes)));
  text.resize(std::fread(text.data(), 1, text.size(), file));
  std::fclose(file);
  return ParseNumber(text);
}

}  // namespace elSystem
