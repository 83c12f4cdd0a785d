// Reading a sound pack for `pokopack list`: each entry's name, its sound's
// format and length, and where a damaged pack stops making sense.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "el/sound/sound_pack.h"
#include "tools/pokopack/pack_formats.h"

namespace pokopack {

namespace {

std::string DescribeSound(elSound::PackFile& pack, const elSound::PackEntry& entry) {
  platform::WaveFormat format;
  char text[96];
  if (!elSound::ReadPackFormat(pack, entry, format)) {
    std::snprintf(text, sizeof text, "%u bytes, unreadable format", entry.dataSize);
  } else if (format.formatTag != platform::kWaveFormatPcm || format.averageBytesPerSecond == 0) {
    std::snprintf(text, sizeof text, "%u bytes, format %u", entry.dataSize, format.formatTag);
  } else {
    std::snprintf(text, sizeof text, "%u Hz %u-bit %s, %.2f s", format.samplesPerSecond,
                  format.bitsPerSample, format.channels == 1 ? "mono" : "stereo",
                  static_cast<double>(entry.dataSize) / format.averageBytesPerSecond);
  }
  return text;
}

}  // namespace

PackListing ReadSoundPack(const std::vector<uint8_t>& data) {
  PackListing listing;
  if (data.empty()) return listing;
  elSound::PackFile pack;
  pack.file = fmemopen(const_cast<uint8_t*>(data.data()), data.size(), "rb");
  pack.size = data.size();
  if (!pack.file) {
    listing.damaged = true;
    listing.damage = "cannot be read";
    return listing;
  }
  const elSound::PackWalk walk = elSound::WalkPack(pack);
  std::set<std::string> seen;
  for (const elSound::PackEntry& entry : walk.entries) {
    ListedEntry listed{entry.name, DescribeSound(pack, entry), entry.offset};
    // Loads find the first entry of a name; later ones are never read.
    if (!seen.insert(entry.name).second) listed.size += " (repeated: not loaded)";
    listing.entries.push_back(std::move(listed));
  }
  elSound::ClosePack(pack);
  if (!walk.complete) {
    listing.damaged = true;
    listing.damageOffset = walk.stopOffset;
    listing.damage = walk.problem;
  }
  return listing;
}

}  // namespace pokopack
