#pragma once
// The sound pack file: entries one after another from the start of the file
// to its end, with no header and no directory. Each entry is
//   D     32-bit little-endian size of the sample data
//   name  the upper-cased file name (at most 127 bytes) and a 0 byte
//   F     32-bit little-endian size of the format record (18 for PCM)
//   the format record (F bytes), then the sample data (D bytes).
// Every size read from a pack is checked against the bytes the file holds.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_window.h"
#include "platform/wav.h"

namespace elSound {

constexpr size_t kPackNameBytes = 127;
// A format record holds 18 bytes and at most 65535 extra bytes; 16 and 17
// byte records are read as 18 without extras.
constexpr uint32_t kMinFormatRecordBytes = 16;
constexpr uint32_t kMaxFormatRecordBytes = 18 + 0xFFFF;

struct PackFile {
  FILE* file = nullptr;
  uint64_t size = 0;
  // The entries' headers are read through it, so a walk over many small
  // entries reads the file a buffer at a time.
  platform::FileWindow window;
};

struct PackEntry {
  uint64_t offset = 0;  // where the entry starts
  std::string name;
  uint32_t dataSize = 0;    // D
  uint32_t formatSize = 0;  // F
  uint64_t formatOffset = 0;
  uint64_t dataOffset = 0;  // formatOffset + F
};

// Opens a pack for reading (a regular file only); false when it does not
// open.
bool OpenPack(const std::string& path, PackFile& pack);
void ClosePack(PackFile& pack);

// Reads the entry header at `offset`: false when the file ends inside it or
// its name is longer than 127 bytes. The entry's record and data may still
// reach past the end; EntryFits tells.
bool ReadEntryHeader(PackFile& pack, uint64_t offset, PackEntry& entry);
// The entry's record and data lie inside the file.
bool EntryFits(const PackFile& pack, const PackEntry& entry);

enum class PackFind { Found, NotFound, Broken };
// The first entry named exactly `name`, searching from the start; entries
// ahead of it are skipped by F + D bytes. A header the file ends inside, or
// a skip past the end, ends the search (NotFound). Broken: the entry is
// there, but its record is under 16 bytes or more than a record can hold,
// or its data passes the end of the file.
PackFind FindPackEntry(PackFile& pack, const std::string& name, PackEntry& entry);

// Every entry from the start until the file ends or an entry cannot be
// read.
struct PackWalk {
  std::vector<PackEntry> entries;
  bool complete = true;     // false: the walk stopped before the end
  uint64_t stopOffset = 0;  // where the bytes stop making sense
  std::string problem;      // what is wrong there
};
PackWalk WalkPack(PackFile& pack);
// The same walk, handing each entry to `visit` instead of keeping it, so a
// pack of millions of entries takes no memory for them. When `visit`
// answers false the walk stops there, incomplete, with stopOffset at that
// entry and no problem text (the visitor knows what is wrong).
PackWalk VisitPack(PackFile& pack, const std::function<bool(const PackEntry&)>& visit);

// The entry's format record (16 or 17 bytes read as 18 without extras).
bool ReadPackFormat(PackFile& pack, const PackEntry& entry, platform::WaveFormat& format);
// `bytes` bytes from `offset`; false when the file ends first.
bool ReadPackBytes(PackFile& pack, uint64_t offset, uint32_t bytes, uint8_t* out);

// The name an entry is stored under: the part after the last folder
// separator, ASCII letters upper-cased.
std::string PackEntryName(const std::string& wavName);
// Letters upper-cased as the pack stores names.
std::string UpperCase(const std::string& text);

// Appends one entry to the pack at `path` (created when missing). False
// when the name is empty or longer than 127 bytes, or the file cannot be
// opened or written; nothing of a failed entry stays in the file.
bool AppendPackEntry(const std::string& path, const std::string& name,
                     const platform::WavSound& sound);

}  // namespace elSound
