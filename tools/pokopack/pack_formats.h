#pragma once
// The pack formats `pokopack list` knows. A pack has no header, so a file's
// format is the first one that reads the whole file as well-formed entries,
// else the one that reads furthest into it before the damage.
#include <cstdint>
#include <string>
#include <vector>

namespace pokopack {

struct ListedEntry {
  std::string name;
  std::string size;  // as the format describes it ("96 x 96")
  uint64_t offset = 0;
};

struct PackListing {
  std::vector<ListedEntry> entries;
  bool damaged = false;
  uint64_t damageOffset = 0;  // where the bytes stop making sense
  std::string damage;         // what is wrong there
};

struct PackFormat {
  const char* description;  // "picture pack"
  PackListing (*read)(const std::vector<uint8_t>& data);
};

// Every format, in the order they are tried (pack_formats.cpp).
const std::vector<PackFormat>& PackFormats();

// One reader per format, each in its own file.
PackListing ReadPicturePack(const std::vector<uint8_t>& data);
PackListing ReadSoundPack(const std::vector<uint8_t>& data);

}  // namespace pokopack
