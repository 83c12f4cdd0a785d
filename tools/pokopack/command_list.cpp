// pokopack list PACK: the entries of a pack (name, size, offset), and where
// a damaged pack stops making sense.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tools/pokopack/commands.h"
#include "tools/pokopack/pack_formats.h"

namespace pokopack {

namespace {

// Reads a pack with the known formats, keeps the reading that explains it best, and prints a
// summary line and a table of entries. Entries found before any damage are still listed; the
// damage is then reported on standard error and makes the exit status 1. A Reading ties a listing
// to the format that produced it.
struct Reading {
  const PackFormat* format = nullptr;
  PackListing listing;
};

// A well-formed reading by the first format that has one, else the reading
// that got furthest before its damage.
Reading ReadAnyFormat(const std::vector<uint8_t>& data) {
  Reading best;
  for (const PackFormat& format : PackFormats()) {
    PackListing listing = format.read(data);
    // The first format without damage wins, so an empty file is listed as a picture pack with no
    // entries.
    if (!listing.damaged) return Reading{&format, std::move(listing)};
    // The first damaged reading is kept whatever its offset, and a tie keeps the earlier format. A
    // null format therefore comes back only when the table is empty.
    if (!best.format || listing.damageOffset > best.listing.damageOffset) {
      best = Reading{&format, std::move(listing)};
    }
  }
  return best;
}

// The first pass finds the widest name and size, the second prints with those widths. Both start
// at 4, the length of the headings "name" and "size".
void PrintEntries(const std::vector<ListedEntry>& entries) {
  size_t nameWidth = 4;
  size_t sizeWidth = 4;
  for (const ListedEntry& entry : entries) {
    nameWidth = std::max(nameWidth, entry.name.size());
    sizeWidth = std::max(sizeWidth, entry.size.size());
  }
  std::printf("%-*s  %-*s  %s\n", static_cast<int>(nameWidth), "name", static_cast<int>(sizeWidth), "size",
              "offset");
  for (const ListedEntry& entry : entries) {
    std::printf("%-*s  %-*s  %llu\n", static_cast<int>(nameWidth), entry.name.c_str(),
                static_cast<int>(sizeWidth), entry.size.c_str(),
                static_cast<unsigned long long>(entry.offset));
  }
}

}  // namespace

int RunList(const Arguments& args) {
  if (args.size() != 1 || args[0].starts_with("-")) {
    Complain("usage: pokopack list PACK");
    return 2;
  }
  const std::string& path = args[0];
  std::vector<uint8_t> data;
  if (!platform::ReadWholeFile(path, data)) {
    Complain(path + ": cannot be read (missing, not a regular file, or over 256 MiB)");
    return 1;
  }
  const Reading reading = ReadAnyFormat(data);
  if (!reading.format) {
    Complain("no pack format is known");
    return 1;
  }
  const size_t count = reading.listing.entries.size();
  std::printf("%s: %s, %zu %s, %zu bytes\n", path.c_str(), reading.format->description, count,
              count == 1 ? "entry" : "entries", data.size());
  if (count > 0) PrintEntries(reading.listing.entries);
  if (reading.listing.damaged) {
    Complain(path + ": damaged at offset " + std::to_string(reading.listing.damageOffset) + ": " +
             reading.listing.damage);
    return 1;
  }
  return 0;
}

}  // namespace pokopack
