/*
 * Reads and writes the best time as a two-line text, a header and a frame count. A kept file
 * passes through ParseBestTime, which turns whatever it does not accept into 0, and KeepBestTime
 * reads that 0 as "nothing kept yet". So a damaged file does not block a new time: the next valid
 * one replaces it.
 */
#include "shell/adventure/best_time.h"

#include <sys/stat.h>

#include <cstdio>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/files.h"
#include "shell/text_words.h"

namespace {

constexpr std::string_view kHeader = "pokopoko best 1\n";
constexpr size_t kMaxBytes = 256;
// Ninety-nine hours at 60 frames a second, 21,384,000 frames, which still fits an int32_t.
constexpr int32_t kMaxFrames = 60 * 60 * 60 * 99;

}  // namespace

int32_t ParseBestTime(std::string_view text) {
  if (text.substr(0, kHeader.size()) != kHeader) return 0;
  text.remove_prefix(kHeader.size());
  constexpr std::string_view kKey = "frames ";
  if (text.substr(0, kKey.size()) != kKey) return 0;
  text.remove_prefix(kKey.size());
  // The number, then the file's end or one line end.
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  int32_t frames = 0;
  if (!ParseWhole(text, frames) || frames <= 0 || frames > kMaxFrames) return 0;
  return frames;
}

std::string FormatBestTime(int32_t frames) {
  return std::string(kHeader) + "frames " + std::to_string(frames) + "\n";
}

int32_t ReadBestTime(const std::string& folder) {
  if (folder.empty()) return 0;
  const std::string path = folder + "/" + kBestTimeFileName;
  // lstat does not follow a symbolic link, so a link at this path is not a regular file and counts
  // as no time.
  struct stat st{};
  if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  std::vector<uint8_t> bytes;
  if (!platform::ReadWholeFile(path, bytes, kMaxBytes)) return 0;
  return ParseBestTime(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool KeepBestTime(const std::string& folder, int32_t frames) {
  if (folder.empty() || frames <= 0 || frames > kMaxFrames) return false;
  const int32_t kept = ReadBestTime(folder);
  // An equal time is not written again; only fewer frames replace a kept one.
  if (kept > 0 && kept <= frames) return false;
  std::string why;
  if (!platform::MakeFolders(folder, why) ||
      !platform::ReplaceFileAtomically(folder, kBestTimeFileName, FormatBestTime(frames), why)) {
    std::fprintf(stderr, "pokopoko: the best time cannot be kept in %s: %s\n", folder.c_str(), why.c_str());
    return false;
  }
  return true;
}
