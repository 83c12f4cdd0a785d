/*
 * Builds a complete WAV image in memory, then writes it to disk in one call. EncodeWav lays out
 * the header and samples through the little-endian Put helpers, so the result does not depend on
 * the machine's byte order. WriteWav adds only the file handling and reports failure by its return
 * value.
 */
#include "wav_file.h"

#include <cstdio>

namespace soundgen {
namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> EncodeWav(const Pcm& pcm) {
  const auto blockAlign = static_cast<uint32_t>(pcm.channels * (pcm.bits / 8));
  const auto dataSize = static_cast<uint32_t>(pcm.bytes.size());
  std::vector<uint8_t> out;
  out.reserve(44 + pcm.bytes.size() + 1);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field but counts the pad byte: 3307 sample bytes
  // give 36 + 3307 + 1 = 3344.
  Put32(out, 4 + 8 + 16 + 8 + dataSize + (dataSize & 1));
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, static_cast<uint32_t>(pcm.channels));
  Put32(out, static_cast<uint32_t>(pcm.rate));
  Put32(out, static_cast<uint32_t>(pcm.rate) * blockAlign);
  Put16(out, blockAlign);
  Put16(out, static_cast<uint32_t>(pcm.bits));
  PutTag(out, "data");
  // Unlike the RIFF size, this one excludes the pad byte.
  Put32(out, dataSize);
  out.insert(out.end(), pcm.bytes.begin(), pcm.bytes.end());
  if (dataSize & 1) out.push_back(0);  // chunks are padded to an even size
  return out;
}

bool WriteWav(const std::string& path, const Pcm& pcm) {
  const std::vector<uint8_t> bytes = EncodeWav(pcm);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose comes first so the file is closed even after a short write, and so a failed final flush
  // also counts as failure.
  return std::fclose(file) == 0 && written;
}

}  // namespace soundgen
