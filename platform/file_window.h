#pragma once
// Reading a file of small records one after another (the packs' entries)
// through a buffer: a read that lies in the bytes already held is served
// from memory, any other one fills the buffer afresh from its offset. A walk
// over millions of entries then costs one read of the file per buffer, not
// one per entry. Works on any seekable stream, a memory stream included.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace platform {

class FileWindow {
 public:
  // The most bytes held at once; a smaller file is held whole.
  static constexpr size_t kDefaultBytes = 256 * 1024;
  FileWindow() = default;
  explicit FileWindow(size_t capacity) : capacity_(capacity == 0 ? 1 : capacity) {}

  // Up to `bytes` bytes of `file` (fileSize bytes long) from `offset`, at
  // most the buffer's capacity: a pointer valid until the next call, with
  // the count in `got` (short at the end of the file, or when the file has
  // shrunk). nullptr and 0 past the end or when a read fails.
  const uint8_t* Bytes(std::FILE* file, uint64_t fileSize, uint64_t offset, size_t bytes, size_t& got);
  // Exactly `bytes` bytes from `offset` into out; a request larger than the
  // buffer is read directly. False when the file ends first or a read
  // fails.
  bool Read(std::FILE* file, uint64_t fileSize, uint64_t offset, void* out, size_t bytes);
  // Forgets the bytes held (for a file that was written meanwhile).
  void Clear();

 private:
  size_t capacity_ = kDefaultBytes;
  std::vector<uint8_t> held_;
  uint64_t start_ = 0;  // file offset of held_[0]
};

}  // namespace platform
