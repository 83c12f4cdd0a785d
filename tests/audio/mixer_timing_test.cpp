// The mixer's timing: resampling by linear interpolation, the seam of a
// looping buffer, the end of one that does not loop, the play cursor, and
// locks that wrap past the end of a buffer.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tests/audio/audio_fixture.h"

namespace {

using audio_test::HeadlessAudioTest;
using audio_test::Make16;
using audio_test::Pull16;

// The left side of each frame of the mix.
std::vector<int> Left(const std::vector<int16_t>& mix) {
  std::vector<int> left;
  for (size_t i = 0; i < mix.size(); i += 2) left.push_back(mix[i]);
  return left;
}

TEST_F(HeadlessAudioTest, FrequencyResamplesByLinearInterpolation) {
  struct Case {
    uint32_t frequency;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {44100, {0, 1000, 2000, 3000, 4000, 5000}},
      {22050, {0, 500, 1000, 1500, 2000, 2500}},  // half rate: midpoints between samples
      {88200, {0, 2000, 4000, 6000, 0, 0}},       // double rate: every other sample, then the end
      {11025, {0, 250, 500, 750, 1000, 1250}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frequency);
    platform::ResetAudioForTesting();
    platform::UseHeadlessAudio(true);
    ASSERT_TRUE(platform::OpenAudioDevice());
    platform::AudioBuffer* ramp = Make16({0, 1000, 2000, 3000, 4000, 5000, 6000, 7000}, 1, 22050);
    platform::SetAudioBufferFrequency(ramp, c.frequency);
    platform::PlayAudioBuffer(ramp, false);
    EXPECT_EQ(Left(Pull16(6)), c.expected);
  }
}

// Long looping runs at odd rates against an interpolation computed here in
// double precision: every frame of every source layout, many seams.
TEST_F(HeadlessAudioTest, LongLoopingRunsMatchAReferenceInterpolation) {
  struct Case {
    int channels;
    int bits;
    uint32_t frequency;
  };
  for (const Case c : {Case{1, 16, 17389}, Case{1, 8, 30011}, Case{2, 16, 9973}, Case{2, 8, 44100}}) {
    SCOPED_TRACE(testing::Message() << c.channels << " channels, " << c.bits << " bits, " << c.frequency << " Hz");
    const int frames = 331;
    const platform::AudioFormat format{c.channels, 22050, c.bits};
    platform::AudioBuffer* buffer = platform::CreateAudioBuffer(format, frames * format.BlockAlign());
    ASSERT_NE(buffer, nullptr);
    std::vector<double> source(static_cast<size_t>(frames * c.channels));  // in 16-bit steps
    platform::AudioLock lock;
    ASSERT_TRUE(platform::LockAudioBuffer(buffer, 0, platform::AudioBufferSize(buffer), lock));
    uint32_t seed = 99;
    for (size_t i = 0; i < source.size(); ++i) {
      seed = seed * 1664525u + 1013904223u;
      if (c.bits == 8) {
        lock.part1[i] = static_cast<uint8_t>(seed >> 24);
        source[i] = (lock.part1[i] - 128) * 256.0;
      } else {
        const auto v = static_cast<int16_t>(seed >> 16);
        std::memcpy(lock.part1 + 2 * i, &v, 2);
        source[i] = v;
      }
    }
    platform::UnlockAudioBuffer(buffer, lock);
    platform::SetAudioBufferFrequency(buffer, c.frequency);
    platform::PlayAudioBuffer(buffer, true);
    const std::vector<int16_t> mix = Pull16(3000);

    const uint64_t step = (static_cast<uint64_t>(c.frequency) << 32) / 44100;
    int worst = 0;
    for (int k = 0; k < 3000; ++k) {
      const uint64_t pos = static_cast<uint64_t>(k) * step;
      const size_t at = (pos >> 32) % frames;
      const size_t next = (at + 1) % frames;
      const double f = static_cast<uint32_t>(pos) / 4294967296.0;
      for (int side = 0; side < 2; ++side) {
        const int ch = c.channels == 2 ? side : 0;
        const double a = source[at * c.channels + ch];
        const double b = source[next * c.channels + ch];
        const double expected = a + (b - a) * f;
        worst = std::max(worst, static_cast<int>(std::abs(mix[2 * k + side] - expected) + 0.5));
      }
    }
    EXPECT_LE(worst, 1);
    platform::DestroyAudioBuffer(buffer);
  }
}

TEST_F(HeadlessAudioTest, TheResamplingPhaseCarriesAcrossPulls) {
  platform::AudioBuffer* ramp = Make16({0, 3000, 6000, 9000, 12000, 15000}, 1, 44100);
  platform::SetAudioBufferFrequency(ramp, 14700);  // a third of the device rate
  platform::PlayAudioBuffer(ramp, false);
  std::vector<int> pieces;
  for (int i = 0; i < 6; ++i) pieces.push_back(Left(Pull16(1))[0]);
  EXPECT_EQ(pieces, (std::vector<int>{0, 1000, 2000, 3000, 4000, 5000}));
}

TEST_F(HeadlessAudioTest, ALoopingBufferRunsFromItsLastSampleIntoItsFirst) {
  platform::AudioBuffer* buffer = Make16({1000, 2000, 3000, 4000}, 1, 22050);
  platform::PlayAudioBuffer(buffer, true);
  // After the last sample the interpolation heads back to the first one:
  // no jump and no gap at the seam.
  EXPECT_EQ(Left(Pull16(12)), (std::vector<int>{1000, 1500, 2000, 2500, 3000, 3500, 4000, 2500, 1000, 1500, 2000, 2500}));
  EXPECT_TRUE(platform::IsAudioBufferPlaying(buffer));
}

TEST_F(HeadlessAudioTest, ABufferThatDoesNotLoopFadesIntoSilenceAndStops) {
  platform::AudioBuffer* buffer = Make16({1000, 2000, 3000, 4000}, 1, 22050);
  platform::PlayAudioBuffer(buffer, false);
  EXPECT_EQ(Left(Pull16(12)), (std::vector<int>{1000, 1500, 2000, 2500, 3000, 3500, 4000, 2000, 0, 0, 0, 0}));
  EXPECT_FALSE(platform::IsAudioBufferPlaying(buffer));
  EXPECT_EQ(platform::GetAudioBufferPosition(buffer), 0u);
  // Played again, it starts from the beginning.
  platform::PlayAudioBuffer(buffer, false);
  EXPECT_EQ(Left(Pull16(3)), (std::vector<int>{1000, 1500, 2000}));
}

TEST_F(HeadlessAudioTest, ThePlayCursorMovesWithTheMixAndStaysWhenStopped) {
  platform::AudioBuffer* buffer = audio_test::MakeConstant(100, 44100, 22050);  // two seconds, 16-bit mono
  EXPECT_FALSE(platform::SetAudioBufferPosition(buffer, 88200));  // past the end
  EXPECT_TRUE(platform::SetAudioBufferPosition(buffer, 1001));    // rounded down to a frame
  EXPECT_EQ(platform::GetAudioBufferPosition(buffer), 1000u);
  platform::PlayAudioBuffer(buffer, false);
  Pull16(2048);  // 1024 frames of the buffer at half the device rate
  EXPECT_EQ(platform::GetAudioBufferPosition(buffer), 1000u + 2048u);
  platform::StopAudioBuffer(buffer);
  Pull16(2048);
  EXPECT_EQ(platform::GetAudioBufferPosition(buffer), 1000u + 2048u);
  EXPECT_FALSE(platform::IsAudioBufferPlaying(buffer));
}

TEST_F(HeadlessAudioTest, ALockWrapsPastTheEndToTheStart) {
  platform::AudioBuffer* buffer = Make16(std::vector<int16_t>(8, 0), 1, 44100);  // 16 bytes
  platform::AudioLock lock;
  EXPECT_FALSE(platform::LockAudioBuffer(buffer, 16, 4, lock));  // offset outside
  EXPECT_FALSE(platform::LockAudioBuffer(buffer, 0, 0, lock));
  ASSERT_TRUE(platform::LockAudioBuffer(buffer, 12, 8, lock));
  EXPECT_EQ(lock.bytes1, 4u);
  EXPECT_EQ(lock.bytes2, 4u);
  const int16_t tail[2] = {600, 700};
  const int16_t head[2] = {100, 200};
  std::memcpy(lock.part1, tail, 4);
  std::memcpy(lock.part2, head, 4);
  platform::UnlockAudioBuffer(buffer, lock);
  platform::PlayAudioBuffer(buffer, true);
  EXPECT_EQ(Left(Pull16(8)), (std::vector<int>{100, 200, 0, 0, 0, 0, 600, 700}));

  // A range longer than the buffer is shortened to the whole buffer.
  ASSERT_TRUE(platform::LockAudioBuffer(buffer, 4, 100, lock));
  EXPECT_EQ(lock.bytes1 + lock.bytes2, 16u);
  EXPECT_EQ(lock.part2, lock.part1 - 4);
  platform::UnlockAudioBuffer(buffer, lock);
}

}  // namespace
