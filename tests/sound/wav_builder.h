#pragma once
// Builds WAV files in memory for tests, including ones that lie about their
// sizes, and writes files into a folder.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace wavtest {

inline void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

inline void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

inline void PutChunk(std::vector<uint8_t>& out, const char* id, const std::vector<uint8_t>& body) {
  out.insert(out.end(), id, id + 4);
  Put32(out, static_cast<uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  if (body.size() % 2) out.push_back(0);
}

struct WavRecipe {
  uint16_t tag = 1;
  uint16_t channels = 1;
  uint32_t rate = 8000;
  uint16_t bits = 16;
  std::vector<uint8_t> data;
  // A chunk the reader must step over, written before the format chunk.
  bool junkFirst = false;
};

inline std::vector<uint8_t> FormatBody(const WavRecipe& r) {
  std::vector<uint8_t> fmt;
  const uint16_t align = static_cast<uint16_t>(r.channels * (r.bits / 8));
  Put16(fmt, r.tag);
  Put16(fmt, r.channels);
  Put32(fmt, r.rate);
  Put32(fmt, r.rate * align);
  Put16(fmt, align);
  Put16(fmt, r.bits);
  return fmt;
}

inline std::vector<uint8_t> BuildWav(const WavRecipe& r) {
  std::vector<uint8_t> body = {'W', 'A', 'V', 'E'};
  if (r.junkFirst) PutChunk(body, "LIST", {1, 2, 3});
  PutChunk(body, "fmt ", FormatBody(r));
  PutChunk(body, "data", r.data);
  std::vector<uint8_t> file = {'R', 'I', 'F', 'F'};
  Put32(file, static_cast<uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

inline std::vector<uint8_t> Samples16(const std::vector<int16_t>& samples) {
  std::vector<uint8_t> bytes(samples.size() * 2);
  std::memcpy(bytes.data(), samples.data(), bytes.size());
  return bytes;
}

// `frames` frames of one 16-bit mono value.
inline std::vector<uint8_t> Constant16(int16_t value, size_t frames) {
  return Samples16(std::vector<int16_t>(frames, value));
}

// A 16-bit mono sawtooth that never repeats within 30000 frames and is never
// 0, so a gap, a repeat or a shift shows.
inline std::vector<int16_t> Ramp16(size_t frames) {
  std::vector<int16_t> samples(frames);
  for (size_t i = 0; i < frames; ++i) samples[i] = static_cast<int16_t>(1 + (i % 30000));
  return samples;
}

inline bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

inline std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace wavtest
