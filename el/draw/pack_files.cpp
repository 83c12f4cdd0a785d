// Loading pictures from a pack: a plain run of entries (width, height, a
// zero-terminated upper-case name, then width x height 15-bit pixels), read
// without trusting any size in the file.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "el/draw/draw_layer.h"
#include "el/system/el_system.h"
#include "platform/file_window.h"
#include "platform/files.h"

namespace elDraw {

namespace {

constexpr size_t kMaxNameLength = 30;
constexpr size_t kMaxPackPath = 255;      // bytes, without the terminating 0
constexpr size_t kMaxStoredName = 128;    // 127 bytes of text and the 0
constexpr int kCopyTries = 10;
constexpr const char* kNameTooLong = "ファイル名またはリソース名が長すぎます";
constexpr const char* kNoPack = "パックファイル名が指定されていません";
constexpr const char* kNotFound = "BMPファイルを読み込めません";
constexpr const char* kCopyFailed = "サーフェース間で展開できません";

// The program folder + pack name; "" until SetPackFile, and "" when that
// path is too long, so the pack then counts as one that does not open.
std::string packPath;

struct PackEntry {
  uint16_t width = 0;
  uint16_t height = 0;
};

uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Reads up to `size` bytes at `offset`; the count read (short at the end
// of the file), or 0 on an error.
size_t ReadAt(std::FILE* file, uint64_t offset, uint8_t* buffer, size_t size) {
  const int fd = fileno(file);
  size_t done = 0;
  while (done < size) {
    const ssize_t got = pread(fd, buffer + done, size - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  return done;
}

// Walks the pack from its start to the entry of this (upper-case) name and
// gives the offset of its first pixel. False when no entry before the first
// damaged one has the name, or when that entry's pixels run past the file.
// The entries are read through a buffer, so a pack of many small entries
// costs one read of the file per buffer, not one per entry.
bool FindEntry(std::FILE* file, uint64_t fileSize, const std::string& wanted, PackEntry& found,
               uint64_t& pixelOffset) {
  platform::FileWindow window;
  uint64_t at = 0;
  while (at < fileSize) {
    size_t got = 0;
    const uint8_t* header = window.Bytes(file, fileSize, at, 4 + kMaxStoredName, got);
    if (!header || got < 4) return false;
    const PackEntry entry{ReadU16(header), ReadU16(header + 2)};
    const uint8_t* name = header + 4;
    const uint8_t* end = static_cast<const uint8_t*>(std::memchr(name, 0, got - 4));
    if (!end) return false;  // cut off by the end of the file, or too long
    const uint64_t pixels = at + 4 + static_cast<uint64_t>(end - name) + 1;
    const uint64_t pixelBytes = uint64_t{entry.width} * entry.height * 2;
    if (pixels > fileSize || pixelBytes > fileSize - pixels) return false;
    if (wanted.size() == static_cast<size_t>(end - name) && std::memcmp(name, wanted.data(), wanted.size()) == 0) {
      found = entry;
      pixelOffset = pixels;
      return true;
    }
    at = pixels + pixelBytes;
  }
  return false;
}

// A 15-bit pack pixel in the back buffer's layout; on 5-6-5 the lowest green
// bit stays 0.
uint16_t PackPixelToScreen(uint16_t stored) {
  const uint32_t red = (stored >> 10) & 0x1F;
  const uint32_t green = (stored >> 5) & 0x1F;
  const uint32_t blue = stored & 0x1F;
  return static_cast<uint16_t>((red << PixelFormat.redShift5) | (green << PixelFormat.greenShift5) |
                               (blue << PixelFormat.blueShift5));
}

enum class ReadResult { Ok, NotLocked, Short };

// Reads the entry's pixels from the file into the surface, a block of rows
// at a time. The file may have shrunk since its size was taken: a short
// read is reported.
ReadResult ReadPixels(std::FILE* file, uint64_t offset, const PackEntry& entry, platform::Surface& surface) {
  constexpr size_t kBlockBytes = 256 * 1024;
  int pitch = 0;
  uint16_t* pixels = platform::Lock(surface, pitch);
  if (!pixels) return ReadResult::NotLocked;
  const size_t rowBytes = static_cast<size_t>(entry.width) * 2;
  const int rowsPerBlock = static_cast<int>(std::max<size_t>(1, kBlockBytes / rowBytes));
  std::vector<uint8_t> block(rowBytes * static_cast<size_t>(std::min<int>(rowsPerBlock, entry.height)));
  ReadResult result = ReadResult::Ok;
  for (int y = 0; y < entry.height && result == ReadResult::Ok;) {
    const int rows = std::min(rowsPerBlock, entry.height - y);
    const size_t bytes = rowBytes * static_cast<size_t>(rows);
    if (ReadAt(file, offset, block.data(), bytes) != bytes) {
      result = ReadResult::Short;
      break;
    }
    offset += bytes;
    for (int r = 0; r < rows; ++r, ++y) {
      const uint8_t* in = block.data() + rowBytes * static_cast<size_t>(r);
      uint16_t* out = pixels + static_cast<size_t>(y) * (pitch / 2);
      for (int x = 0; x < entry.width; ++x) out[x] = PackPixelToScreen(ReadU16(in + 2 * x));
    }
  }
  platform::Unlock(surface);
  return result;
}

// Copies the filled temporary surface onto the result, restoring lost
// surfaces between tries.
bool CopyFromTemporary(int resultObject, int temporaryObject, const PackEntry& entry) {
  for (int tries = 0; tries < kCopyTries; ++tries) {
    platform::Surface* result = ObjectTable[resultObject].surface;
    platform::Surface* temporary = ObjectTable[temporaryObject].surface;
    if (!result || !temporary) return false;
    const platform::BlitResult copied =
        platform::Blit(*result, 0, 0, *temporary, platform::Rect{0, 0, entry.width, entry.height}, false);
    if (copied == platform::BlitResult::Ok) return true;
    if (copied == platform::BlitResult::Lost) RestoreAll();
  }
  return false;
}

// Frees an entry whose surface may be missing.
void FreeEntry(int object) {
  ReleaseObject(object);
  ObjectTable[object].name[0] = '\0';
}

void FinishEntry(int object, const std::string& upperName, const PackEntry& found) {
  elDrawObject& entry = ObjectTable[object];
  ApplyKeySetting(entry);
  std::memcpy(entry.name, upperName.data(), upperName.size());
  entry.name[upperName.size()] = '\0';
  entry.fromPack = 1;
  entry.placement = 2;
  entry.width = found.width;
  entry.height = found.height;
}

class PackFile {
 public:
  explicit PackFile(std::FILE* file) : file_(file) {}
  ~PackFile() {
    if (file_) std::fclose(file_);
  }
  PackFile(const PackFile&) = delete;
  PackFile& operator=(const PackFile&) = delete;
  std::FILE* get() const { return file_; }

 private:
  std::FILE* file_;
};

// Opens the pack set by SetPackFile and finds `upperName` in it: the open
// file, at no particular place, or null after `op` reported that there is
// no pack or no such entry.
std::FILE* OpenPackAt(const char* op, const std::string& upperName, PackEntry& found, uint64_t& offset) {
  uint64_t size = 0;
  std::FILE* file = packPath.empty() ? nullptr : platform::OpenRegularFile(platform::ResolvePath(packPath), size);
  if (!file) {
    elSystem::ReportError(op, kNoPack);
    return nullptr;
  }
  if (!FindEntry(file, size, upperName, found, offset)) {
    std::fclose(file);
    elSystem::ReportError(op, kNotFound);
    return nullptr;
  }
  return file;
}

// The steps both loads share once the target entry holds a surface of the
// entry's size: fill a temporary picture from the file, copy it over, key
// and name the target. On failure both the target and the temporary entry
// are freed; the result says whether the target was filled.
bool FillFromPack(const char* operation, std::FILE* file, uint64_t offset, const PackEntry& found, int target,
                  const std::string& upperName) {
  const int temporary = CreateObject(found.width, found.height, 2);
  if (temporary == 0) {
    FreeEntry(target);
    return false;
  }
  const ReadResult read = ReadPixels(file, offset, found, *ObjectTable[temporary].surface);
  const bool copied = read == ReadResult::Ok && CopyFromTemporary(target, temporary, found);
  ReleaseObject(temporary);
  if (!copied) {
    FreeEntry(target);
    // A surface that cannot be locked ends the load without a message.
    if (read == ReadResult::Short) elSystem::ReportError(operation, kNotFound);
    if (read == ReadResult::Ok) elSystem::ReportError(operation, kCopyFailed);
    return false;
  }
  FinishEntry(target, upperName, found);
  return true;
}

}  // namespace

std::string UpperCaseAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

void SetPackFile(const std::string& name) {
  const std::string dir = elSystem::GetProgramDir(0);
  const std::string path = dir + name;
  packPath = dir.empty() || path.size() > kMaxPackPath ? std::string() : path;
}

int LoadPack(const std::string& name, int placement) {
  constexpr const char* kName = "elDraw::LoadPack";
  (void)placement;  // every surface lives in ordinary memory; entries record 2
  if (!IsReady()) return 0;
  if (name.size() > kMaxNameLength) return elSystem::ReportError(kName, kNameTooLong);
  const std::string upperName = UpperCaseAscii(name);
  PackEntry found;
  uint64_t offset = 0;
  PackFile pack(OpenPackAt(kName, upperName, found, offset));
  if (!pack.get()) return 0;
  const int object = CreateObject(found.width, found.height, 2);
  if (object == 0) return 0;
  return FillFromPack(kName, pack.get(), offset, found, object, upperName) ? object : 0;
}

int SwapPack(const std::string& name, int object, int placement) {
  constexpr const char* kName = "elDraw::SwapPack";
  (void)placement;
  if (!IsReady() || object < 0 || object >= kObjectCount) return 0;
  if (name.size() > kMaxNameLength) return elSystem::ReportError(kName, kNameTooLong);
  const std::string upperName = UpperCaseAscii(name);
  PackEntry found;
  uint64_t offset = 0;
  PackFile pack(OpenPackAt(kName, upperName, found, offset));
  if (!pack.get()) return 0;

  elDrawObject& entry = ObjectTable[object];
  platform::ReleaseSurface(entry.surface);
  // Until it is filled the entry holds no picture of its own: a restore
  // running meanwhile treats it as a made picture and does not reload it.
  std::strcpy(entry.name, "*");
  entry.surface = platform::CreateSurface(found.width, found.height);
  if (!entry.surface) {
    FreeEntry(object);
    return elSystem::ReportError(kName, "スプライトを作成できません");
  }
  return FillFromPack(kName, pack.get(), offset, found, object, upperName) ? object : 0;
}

}  // namespace elDraw
