// The WAV reader on arbitrary bytes: a sound it accepts has a consistent
// format, whole sample frames only, and a format record that reads back as
// the same format.
#include <cstdint>
#include <cstdlib>

#include "platform/wav.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::WavSound sound;
  if (!platform::DecodeWav(data, size, sound)) {
    if (!sound.data.empty()) std::abort();
    return 0;
  }
  const platform::WaveFormat& format = sound.format;
  if (!platform::FormatIsConsistent(format) || sound.data.size() > size) std::abort();
  if (sound.data.size() % format.blockAlign != 0) std::abort();
  const std::vector<uint8_t> record = platform::FormatRecord(format);
  platform::WaveFormat back;
  if (!platform::ParseFormatRecord(record.data(), record.size(), back)) std::abort();
  if (back.formatTag != format.formatTag || back.channels != format.channels ||
      back.samplesPerSecond != format.samplesPerSecond || back.blockAlign != format.blockAlign ||
      back.bitsPerSample != format.bitsPerSample || back.extra != format.extra) {
    std::abort();
  }
  return 0;
}
