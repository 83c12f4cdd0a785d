// WAV file reading, bounded by the file: a chunk that claims more bytes than
// the file holds is never read.
#include "platform/wav.h"

#include <cstring>

#include "platform/files.h"

namespace platform {
namespace {

uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

uint32_t Get32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, static_cast<uint16_t>(v));
  Put16(out, static_cast<uint16_t>(v >> 16));
}

struct Chunk {
  size_t body = 0;  // offset of the first byte after the chunk header
  uint32_t size = 0;
};

enum class Find { Found, Missing, Broken };

// Walks the chunks from `start` to `end` for one with this id. A chunk whose
// header or body does not fit ends the walk: the wanted one is Broken, any
// other makes the rest unreadable and the wanted one Missing.
Find FindChunk(const uint8_t* file, size_t start, size_t end, const char* id, Chunk& out) {
  size_t at = start;
  while (end - at >= 8) {
    const uint32_t size = Get32(file + at + 4);
    const bool fits = size <= end - at - 8;
    if (std::memcmp(file + at, id, 4) == 0) {
      if (!fits) return Find::Broken;
      out.body = at + 8;
      out.size = size;
      return Find::Found;
    }
    if (!fits) return Find::Missing;
    // Chunks are padded to an even size; the pad may be missing at the end.
    const size_t next = static_cast<size_t>(size) + (size & 1u);
    if (next >= end - at - 8) return Find::Missing;
    at += 8 + next;
  }
  return Find::Missing;
}

}  // namespace

std::vector<uint8_t> FormatRecord(const WaveFormat& format) {
  std::vector<uint8_t> record;
  record.reserve(18 + format.extra.size());
  Put16(record, format.formatTag);
  Put16(record, format.channels);
  Put32(record, format.samplesPerSecond);
  Put32(record, format.averageBytesPerSecond);
  Put16(record, format.blockAlign);
  Put16(record, format.bitsPerSample);
  Put16(record, static_cast<uint16_t>(format.extra.size()));
  record.insert(record.end(), format.extra.begin(), format.extra.end());
  return record;
}

bool ParseFormatRecord(const uint8_t* record, size_t size, WaveFormat& out) {
  out = WaveFormat{};
  if (size < 16) return false;
  out.formatTag = Get16(record);
  out.channels = Get16(record + 2);
  out.samplesPerSecond = Get32(record + 4);
  out.averageBytesPerSecond = Get32(record + 8);
  out.blockAlign = Get16(record + 12);
  out.bitsPerSample = Get16(record + 14);
  if (size >= 18) {
    size_t extra = Get16(record + 16);
    if (extra > size - 18) extra = size - 18;
    out.extra.assign(record + 18, record + 18 + extra);
  }
  return true;
}

bool FormatIsConsistent(const WaveFormat& format) {
  if (format.channels == 0 || format.samplesPerSecond == 0 || format.blockAlign == 0) return false;
  if (format.formatTag != kWaveFormatPcm) return true;
  if (format.bitsPerSample == 0 || format.bitsPerSample % 8 != 0) return false;
  const uint64_t frame = static_cast<uint64_t>(format.channels) * (format.bitsPerSample / 8);
  if (frame != format.blockAlign) return false;
  return static_cast<uint64_t>(format.samplesPerSecond) * format.blockAlign ==
         format.averageBytesPerSecond;
}

bool DecodeWav(const uint8_t* file, size_t size, WavSound& out) {
  out = WavSound{};
  if (size < 12 || std::memcmp(file, "RIFF", 4) != 0 || std::memcmp(file + 8, "WAVE", 4) != 0) {
    return false;
  }
  // The chunks end where the RIFF chunk says, or at the end of the file when
  // that comes first (a writer that never filled in the size).
  size_t end = size;
  const uint32_t riffSize = Get32(file + 4);
  if (riffSize >= 4 && riffSize <= size - 8) end = 8 + static_cast<size_t>(riffSize);

  Chunk fmt;
  if (FindChunk(file, 12, end, "fmt ", fmt) != Find::Found || fmt.size < 16) return false;
  WaveFormat format;
  // A PCM record carries no extra bytes whatever the chunk holds after 16.
  const size_t recordBytes = Get16(file + fmt.body) == kWaveFormatPcm ? 16 : fmt.size;
  if (!ParseFormatRecord(file + fmt.body, recordBytes, format)) return false;
  if (!FormatIsConsistent(format)) return false;

  Chunk data;
  if (FindChunk(file, 12, end, "data", data) != Find::Found) return false;
  const size_t whole = data.size - data.size % format.blockAlign;
  out.format = std::move(format);
  out.data.assign(file + data.body, file + data.body + whole);
  return true;
}

bool LoadWavFile(const std::string& path, WavSound& out) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) {
    out = WavSound{};
    return false;
  }
  return DecodeWav(bytes.data(), bytes.size(), out);
}

}  // namespace platform
