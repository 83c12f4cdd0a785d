// Reading a picture pack's entries for listing: width and height (16 bits
// each), a name of at most 127 bytes ending in a 0 byte, then width x height
// 16-bit pixels; entry after entry to the end of the file.
#include <set>
#include <string>

#include "tools/pokopack/pack_formats.h"

namespace pokopack {

namespace {

constexpr size_t kMaxStoredName = 128;  // 127 bytes of text and the 0

uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

PackListing Damaged(PackListing listing, uint64_t offset, std::string why) {
  listing.damaged = true;
  listing.damageOffset = offset;
  listing.damage = std::move(why);
  return listing;
}

}  // namespace

PackListing ReadPicturePack(const std::vector<uint8_t>& data) {
  PackListing listing;
  std::set<std::string> seen;
  const uint64_t size = data.size();
  uint64_t at = 0;
  while (at < size) {
    const uint64_t start = at;
    if (size - at < 4) return Damaged(listing, at, "the file ends inside an entry's width and height");
    const uint16_t width = ReadU16(data.data() + at);
    const uint16_t height = ReadU16(data.data() + at + 2);
    at += 4;
    std::string name;
    bool ended = false;
    for (uint64_t i = 0; i < kMaxStoredName && at + i < size; ++i) {
      const uint8_t byte = data[at + i];
      if (byte == 0) {
        ended = true;
        break;
      }
      name.push_back(static_cast<char>(byte));
    }
    if (!ended) {
      return Damaged(listing, at,
                     name.size() >= kMaxStoredName ? "the name has no end within 128 bytes"
                                                   : "the file ends inside a name");
    }
    at += name.size() + 1;
    const uint64_t pixelBytes = uint64_t{width} * height * 2;
    if (pixelBytes > size - at) {
      return Damaged(listing, at,
                     std::to_string(width) + " x " + std::to_string(height) + " pixels need " +
                         std::to_string(pixelBytes) + " bytes, " + std::to_string(size - at) +
                         " remain");
    }
    at += pixelBytes;
    ListedEntry entry{name, std::to_string(width) + " x " + std::to_string(height), start};
    // Loads find the first entry of a name; later ones are never read.
    if (!seen.insert(name).second) entry.size += " (repeated: not loaded)";
    listing.entries.push_back(std::move(entry));
  }
  return listing;
}

}  // namespace pokopack
