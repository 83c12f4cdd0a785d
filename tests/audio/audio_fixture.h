#pragma once
// A headless audio device opened afresh for each test, and helpers to fill
// buffers and read back the mix.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/audio.h"

namespace audio_test {

constexpr int kRate = 44100;              // the device's rate
constexpr int kEdge = kRate * 4 / 1000;  // frames an edge of the mixer lasts

// `frames` mono samples of a sine of `hz` at the device's rate.
inline std::vector<int16_t> Sine(double hz, double amplitude, int frames) {
  std::vector<int16_t> s(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) s[i] = static_cast<int16_t>(std::lrint(amplitude * std::sin(2 * M_PI * hz * i / kRate)));
  return s;
}


class HeadlessAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ResetAudioForTesting();
    platform::UseHeadlessAudio(true);
    ASSERT_TRUE(platform::OpenAudioDevice());
  }
  void TearDown() override { platform::ResetAudioForTesting(); }
};

// A 16-bit buffer holding these samples (interleaved when stereo).
inline platform::AudioBuffer* Make16(const std::vector<int16_t>& samples, int channels, int rate) {
  platform::AudioFormat format{channels, rate, 16};
  const auto bytes = static_cast<uint32_t>(samples.size() * 2);
  platform::AudioBuffer* buffer = platform::CreateAudioBuffer(format, bytes);
  if (buffer == nullptr) return nullptr;
  platform::AudioLock lock;
  if (!platform::LockAudioBuffer(buffer, 0, bytes, lock)) return buffer;
  std::memcpy(lock.part1, samples.data(), lock.bytes1);
  platform::UnlockAudioBuffer(buffer, lock);
  return buffer;
}

inline platform::AudioBuffer* MakeConstant(int16_t value, int frames, int rate = 44100) {
  return Make16(std::vector<int16_t>(static_cast<size_t>(frames), value), 1, rate);
}

// The next `frames` frames of a 16-bit device, one value per sample.
inline std::vector<int16_t> Pull16(int frames) {
  std::vector<uint8_t> bytes = platform::PullAudioForTesting(frames);
  std::vector<int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return samples;
}

}  // namespace audio_test
