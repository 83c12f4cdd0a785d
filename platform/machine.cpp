// Local time from the C library, disk space from statvfs, free memory from
// the kernel's own estimate.
#include "platform/machine.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "platform/files.h"

namespace platform {
namespace {

// Starts empty; while it holds a value, CurrentLocalTime returns that and does not read the clock.
std::optional<LocalTime> fixedTime;

constexpr uint64_t kMaxMemInfoBytes = 64 * 1024;

// "MemAvailable:   123456 kB" from /proc/meminfo, in bytes; nothing when the
// line is missing (older kernels).
std::optional<uint64_t> MemAvailableFromProc() {
  std::vector<uint8_t> data;
  if (!ReadWholeFile("/proc/meminfo", data, kMaxMemInfoBytes)) return std::nullopt;
  const std::string text(data.begin(), data.end());
  const size_t at = text.find("MemAvailable:");
  if (at == std::string::npos) return std::nullopt;
  // strtoull skips the padding spaces itself and stops at the space before "kB", or at the
  // string's terminating zero.
  const char* digits = text.c_str() + at + std::strlen("MemAvailable:");
  char* end = nullptr;
  const unsigned long long kilobytes = std::strtoull(digits, &end, 10);
  // An unmoved end means no digits were read, so the caller falls back instead of taking 0 as the
  // answer.
  if (end == digits) return std::nullopt;
  if (kilobytes > UINT64_MAX / 1024) return UINT64_MAX;
  // 123456 kB gives 126418944 bytes.
  return static_cast<uint64_t>(kilobytes) * 1024;
}

}  // namespace

LocalTime CurrentLocalTime() {
  if (fixedTime) return *fixedTime;
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  LocalTime answer;
  // On failure the caller gets LocalTime's defaults, midnight on Thursday 1 January 1970.
  if (localtime_r(&now, &parts) == nullptr) return answer;
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become 2024 and 1.
  answer.year = parts.tm_year + 1900;
  answer.month = parts.tm_mon + 1;
  answer.day = parts.tm_mday;
  answer.weekday = parts.tm_wday;
  answer.hour = parts.tm_hour;
  answer.minute = parts.tm_min;
  answer.second = parts.tm_sec;
  return answer;
}

void FixLocalTimeForTesting(std::optional<LocalTime> fixed) { fixedTime = fixed; }

std::optional<uint64_t> FreeDiskBytes(const std::string& folder) {
  struct statvfs info{};
  if (folder.empty() || statvfs(folder.c_str(), &info) != 0) return std::nullopt;
  const uint64_t blocks = info.f_bavail;
  // f_bavail is counted in f_frsize units; f_bsize stands in only when that is 0.
  const uint64_t blockSize = info.f_frsize != 0 ? info.f_frsize : info.f_bsize;
  // The zero test guards the division, and a product too large for 64 bits saturates instead of
  // wrapping.
  if (blockSize != 0 && blocks > UINT64_MAX / blockSize) return UINT64_MAX;
  return blocks * blockSize;
}

uint64_t AvailableMemoryBytes() {
  if (const std::optional<uint64_t> available = MemAvailableFromProc()) return *available;
  const long pages = sysconf(_SC_AVPHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  // sysconf returns -1 on failure, which the unsigned casts below would turn into a huge number.
  if (pages <= 0 || pageSize <= 0) return 0;
  return static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize);
}

}  // namespace platform
