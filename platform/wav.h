#pragma once
// WAV (RIFF) files: the format record and the sample data of a sound, read
// with every chunk size checked against the bytes actually there.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

constexpr uint16_t kWaveFormatPcm = 1;

// The format record of a sound. Stored as 18 bytes plus the extra bytes:
// tag, channels (16 bits each), samples per second, average bytes per
// second (32 each), block align, bits per sample, extra size (16 each),
// then the extra bytes, all little-endian.
struct WaveFormat {
  uint16_t formatTag = 0;
  uint16_t channels = 0;
  uint32_t samplesPerSecond = 0;
  uint32_t averageBytesPerSecond = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
  std::vector<uint8_t> extra;
};

struct WavSound {
  WaveFormat format;
  std::vector<uint8_t> data;  // whole sample frames only
};

// The record's bytes (18 + extra).
std::vector<uint8_t> FormatRecord(const WaveFormat& format);

// Reads a stored record of `size` bytes. Under 16 bytes is refused; 16 or
// 17 bytes read as a record without extra bytes; the extra size never
// reaches past the record.
bool ParseFormatRecord(const uint8_t* record, size_t size, WaveFormat& out);

// At least one channel, a rate, a block align; for PCM, whole bytes per
// sample, a block align of channels times the sample bytes and an average
// rate of block align times the rate.
bool FormatIsConsistent(const WaveFormat& format);

// A RIFF file of form WAVE with a format chunk of at least 16 bytes and a
// data chunk, each inside the file, and a consistent format. The data is cut
// to whole sample frames. False (and `out` empty) for anything else.
bool DecodeWav(const uint8_t* file, size_t size, WavSound& out);
// DecodeWav of the file at `path` (read as it stands; no name resolution).
bool LoadWavFile(const std::string& path, WavSound& out);

}  // namespace platform
