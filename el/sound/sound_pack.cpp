// Reading and appending sound pack entries, bounded by the file's size.
#include "el/sound/sound_pack.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/files.h"

namespace elSound {

namespace {

// Entries are found by walking from the start of the file, because each header's sizes are all
// that tells where the next entry begins. ReadEntryHeader decodes one header, and EntryFits must
// hold before its sizes are used to move on or to read data. Headers and format records are read
// through the pack's window, sample data straight from the file. The size taken by OpenPack bounds
// these reads, so an open pack does not see entries appended later. AppendPackEntry works on a
// path with its own file handle.
bool ReadAt(PackFile& pack, uint64_t offset, void* out, size_t bytes) {
  return pack.window.Read(pack.file, pack.size, offset, out, bytes);
}

bool Read32(PackFile& pack, uint64_t offset, uint32_t& value) {
  uint8_t b[4];
  if (!ReadAt(pack, offset, b, 4)) return false;
  value = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
          (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
  return true;
}

// Low byte first, the order Read32 expects: 300 becomes 2C 01 00 00 on any machine.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

bool OpenPack(const std::string& path, PackFile& pack) {
  // The old handle is overwritten, not closed, so a pack already open must go through ClosePack
  // first.
  pack = PackFile{};
  if (path.empty()) return false;
  // A pipe or device named like a pack is refused without waiting on it.
  uint64_t size = 0;
  FILE* file = platform::OpenRegularFile(path, size);
  if (!file) return false;
  pack.file = file;
  pack.size = size;
  return true;
}

void ClosePack(PackFile& pack) {
  if (pack.file) std::fclose(pack.file);
  // With the handle null again, a second close does nothing and ReadPackBytes refuses the pack.
  pack = PackFile{};
}

bool ReadEntryHeader(PackFile& pack, uint64_t offset, PackEntry& entry) {
  entry = PackEntry{};
  entry.offset = offset;
  if (!Read32(pack, offset, entry.dataSize)) return false;
  uint64_t at = offset + 4;
  // The name and its 0 byte: 128 bytes at most, all inside the file.
  char name[kPackNameBytes + 1];
  // Cannot wrap below zero, since the four bytes before `at` were just read from inside the file.
  const uint64_t left = pack.size - at;
  const size_t window = left < sizeof name ? static_cast<size_t>(left) : sizeof name;
  if (!ReadAt(pack, at, name, window)) return false;
  size_t length = 0;
  while (length < window && name[length] != '\0') ++length;
  // No 0 byte in the window means a name over 127 bytes or a file that ends within it.
  if (length == window) return false;
  entry.name.assign(name, length);
  at += length + 1;
  if (!Read32(pack, at, entry.formatSize)) return false;
  entry.formatOffset = at + 4;
  // For an entry at 0 named A.WAV with an 18 byte record, the name starts at 4, F at 10, the
  // record at 14 and the data at 32. The sum is 64 bits wide, so a huge F cannot wrap round to a
  // small offset.
  entry.dataOffset = entry.formatOffset + entry.formatSize;
  return true;
}

bool EntryFits(const PackFile& pack, const PackEntry& entry) {
  // The first test keeps the subtraction from wrapping. With data at 32 in a file of 100 bytes, 68
  // bytes fit and 69 do not.
  return entry.dataOffset <= pack.size && entry.dataSize <= pack.size - entry.dataOffset;
}

PackFind FindPackEntry(PackFile& pack, const std::string& name, PackEntry& entry) {
  uint64_t offset = 0;
  while (offset < pack.size) {
    if (!ReadEntryHeader(pack, offset, entry)) return PackFind::NotFound;
    if (entry.name == name) {
      const bool record = entry.formatSize >= kMinFormatRecordBytes && entry.formatSize <= kMaxFormatRecordBytes;
      // A broken match ends the search, even if a sound entry of the same name follows.
      return record && EntryFits(pack, entry) ? PackFind::Found : PackFind::Broken;
    }
    if (!EntryFits(pack, entry)) return PackFind::NotFound;
    // Moves ahead by at least 9 bytes, the two sizes and the name's 0 byte, so the loop ends even
    // on entries without data.
    offset = entry.dataOffset + entry.dataSize;
  }
  return PackFind::NotFound;
}

namespace {

// Why the entry at `offset` cannot be read, and the offset where its bytes
// stop making sense.
void Diagnose(PackFile& pack, uint64_t offset, PackWalk& walk) {
  walk.complete = false;
  const uint64_t left = pack.size - offset;
  if (left < 4) {
    walk.stopOffset = offset;
    walk.problem = "the file ends inside an entry's data size";
    return;
  }
  PackEntry entry;
  if (ReadEntryHeader(pack, offset, entry)) {
    // The header is whole here, so it was EntryFits that failed: either the record or the data
    // behind it runs past the end. Testing the record first also keeps the subtraction for the
    // data from wrapping.
    const uint64_t recordLeft = pack.size - std::min(pack.size, entry.formatOffset);
    if (entry.formatSize > recordLeft) {
      walk.stopOffset = entry.formatOffset;
      walk.problem = "a format record of " + std::to_string(entry.formatSize) + " bytes, " +
                     std::to_string(recordLeft) + " remain";
    } else {
      walk.stopOffset = entry.dataOffset;
      walk.problem = std::to_string(entry.dataSize) + " bytes of sound data, " +
                     std::to_string(pack.size - entry.dataOffset) + " remain";
    }
    return;
  }
  walk.stopOffset = offset + 4;
  const uint64_t nameLeft = left - 4;
  char name[kPackNameBytes + 1];
  const size_t window = nameLeft < sizeof name ? static_cast<size_t>(nameLeft) : sizeof name;
  size_t length = 0;
  if (ReadAt(pack, offset + 4, name, window)) {
    while (length < window && name[length] != '\0') ++length;
  }
  // Tested before the shorter window, because a full window of 128 bytes without a 0 byte would
  // satisfy both tests.
  if (length == sizeof name) {
    walk.problem = "the name has no end within 128 bytes";
  } else if (length == window) {
    walk.problem = "the file ends inside a name";
  } else {
    walk.stopOffset = offset + 4 + length + 1;
    walk.problem = "the file ends inside the format record's size";
  }
}

}  // namespace

// An empty file counts as a complete walk, with `visit` never called.
PackWalk VisitPack(PackFile& pack, const std::function<bool(const PackEntry&)>& visit) {
  PackWalk walk;
  uint64_t offset = 0;
  while (offset < pack.size) {
    PackEntry entry;
    if (!ReadEntryHeader(pack, offset, entry) || !EntryFits(pack, entry)) {
      Diagnose(pack, offset, walk);
      break;
    }
    if (!visit(entry)) {
      walk.complete = false;
      walk.stopOffset = offset;
      break;
    }
    offset = entry.dataOffset + entry.dataSize;
  }
  return walk;
}

PackWalk WalkPack(PackFile& pack) {
  std::vector<PackEntry> entries;
  // The entries gather in a vector of their own, since VisitPack makes the result it returns. They
  // are moved in once the walk is over, including those ahead of a damaged one.
  PackWalk walk = VisitPack(pack, [&entries](const PackEntry& entry) {
    entries.push_back(entry);
    return true;
  });
  walk.entries = std::move(entries);
  return walk;
}

bool ReadPackFormat(PackFile& pack, const PackEntry& entry, platform::WaveFormat& format) {
  // Checked before the allocation, so a damaged size cannot ask for up to 4 GB.
  if (entry.formatSize < kMinFormatRecordBytes || entry.formatSize > kMaxFormatRecordBytes) return false;
  std::vector<uint8_t> record(entry.formatSize);
  if (!ReadAt(pack, entry.formatOffset, record.data(), record.size())) return false;
  return platform::ParseFormatRecord(record.data(), record.size(), format);
}

bool ReadPackBytes(PackFile& pack, uint64_t offset, uint32_t bytes, uint8_t* out) {
  // Sample bytes are read once, straight into `out`: passing them through
  // the entries' buffer would copy them and read up to a buffer past them.
  if (pack.file == nullptr || offset > pack.size || bytes > pack.size - offset) return false;
  if (fseeko(pack.file, static_cast<off_t>(offset), SEEK_SET) != 0) return false;
  // Zero bytes succeed without touching `out`, which may then be null.
  return bytes == 0 || std::fread(out, 1, bytes, pack.file) == bytes;
}

std::string UpperCase(const std::string& text) {
  std::string upper = text;
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

std::string PackEntryName(const std::string& wavName) {
  // "se/Hit.wav" gives HIT.WAV. A path ending in a separator gives an empty name, which
  // AppendPackEntry refuses.
  const size_t cut = wavName.find_last_of("\\/");
  return UpperCase(cut == std::string::npos ? wavName : wavName.substr(cut + 1));
}

bool AppendPackEntry(const std::string& path, const std::string& name,
                     const platform::WavSound& sound) {
  // A 0 byte inside the name would end it early for readers, and every field behind it would be
  // read from the wrong place.
  if (name.empty() || name.size() > kPackNameBytes || name.find('\0') != std::string::npos) {
    return false;
  }
  const std::vector<uint8_t> record = platform::FormatRecord(sound.format);
  if (sound.data.size() > 0xFFFFFFFFull) return false;
  std::vector<uint8_t> header;
  Put32(header, static_cast<uint32_t>(sound.data.size()));
  header.insert(header.end(), name.begin(), name.end());
  header.push_back(0);
  Put32(header, static_cast<uint32_t>(record.size()));
  header.insert(header.end(), record.begin(), record.end());

  // A pipe or device named like a pack is refused without waiting on it.
  FILE* file = platform::AppendRegularFile(path);
  if (!file) return false;
  struct stat st{};
  // The length before writing is the point to cut back to if the write fails.
  const bool sized = fstat(fileno(file), &st) == 0;
  bool written = std::fwrite(header.data(), 1, header.size(), file) == header.size() &&
                 (sound.data.empty() ||
                  std::fwrite(sound.data.data(), 1, sound.data.size(), file) == sound.data.size());
  // Flushed before the cut below, or bytes still buffered could reach the file after it. The call
  // stands first so that it runs even when a write has failed.
  written = std::fflush(file) == 0 && written;
  // A half-written entry would hide every entry appended after it.
  if (!written && sized) {
    if (ftruncate(fileno(file), st.st_size) != 0) written = false;
  }
  written = std::fclose(file) == 0 && written;
  return written;
}

}  // namespace elSound
