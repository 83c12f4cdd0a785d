#pragma once
// Writing PCM samples as a plain RIFF/WAVE file: a 16-byte format chunk and
// one data chunk, little-endian throughout.
#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

struct Pcm {
  int channels = 1;
  int rate = 22050;
  int bits = 16;                // 8 (unsigned) or 16 (signed)
  std::vector<uint8_t> bytes;   // interleaved frames in that format
};

// The whole file: "RIFF" size "WAVE", "fmt " 16 PCM fields, "data" size samples.
std::vector<uint8_t> EncodeWav(const Pcm& pcm);
bool WriteWav(const std::string& path, const Pcm& pcm);

}  // namespace soundgen
