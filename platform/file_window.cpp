/*
 * Serves reads from one run of held bytes, which start_ and held_ describe. Read checks the range
 * and copies what Bytes finds or loads. The run is not tied to a stream, so Clear must come before
 * switching files.
 */
#include "platform/file_window.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// `bytes` bytes from `offset` into out; the count read.
size_t ReadFrom(std::FILE* file, uint64_t offset, uint8_t* out, size_t bytes) {
  if (fseeko(file, static_cast<off_t>(offset), SEEK_SET) != 0) return 0;
  return std::fread(out, 1, bytes, file);
}

}  // namespace

const uint8_t* FileWindow::Bytes(std::FILE* file, uint64_t fileSize, uint64_t offset, size_t bytes, size_t& got) {
  got = 0;
  if (file == nullptr || offset >= fileSize) return nullptr;
  bytes = static_cast<size_t>(std::min<uint64_t>({bytes, capacity_, fileSize - offset}));
  // The middle test keeps the subtraction after it from wrapping. With 50 bytes held from 100, 10
  // bytes at 140 fit; 11 cause a refill from 140.
  const bool held = offset >= start_ && offset - start_ <= held_.size() && bytes <= held_.size() - (offset - start_);
  if (!held) {
    const size_t fill = static_cast<size_t>(std::min<uint64_t>(capacity_, fileSize - offset));
    held_.resize(fill);
    // Cut to the count read, so a short read never exposes the zero filling.
    held_.resize(ReadFrom(file, offset, held_.data(), fill));
    start_ = offset;
    if (held_.empty()) return nullptr;
  }
  const size_t at = static_cast<size_t>(offset - start_);
  got = std::min(bytes, held_.size() - at);
  return got == 0 ? nullptr : held_.data() + at;
}

bool FileWindow::Read(std::FILE* file, uint64_t fileSize, uint64_t offset, void* out, size_t bytes) {
  if (bytes == 0) return offset <= fileSize;
  if (file == nullptr || offset > fileSize || bytes > fileSize - offset) return false;
  // Leaves the held bytes untouched.
  if (bytes > capacity_) return ReadFrom(file, offset, static_cast<uint8_t*>(out), bytes) == bytes;
  size_t got = 0;
  const uint8_t* p = Bytes(file, fileSize, offset, bytes, got);
  if (p == nullptr || got != bytes) return false;
  std::memcpy(out, p, bytes);
  return true;
}

void FileWindow::Clear() {
  held_.clear();
  start_ = 0;
}

}  // namespace platform
