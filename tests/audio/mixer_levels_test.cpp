// The mixer's levels: the volume and pan laws, 8-bit samples around 0x80,
// stereo sources, and the clip of the floating-point mix.
#include <cmath>

#include "tests/audio/audio_fixture.h"

namespace {

using audio_test::HeadlessAudioTest;
using audio_test::MakeConstant;
using audio_test::Pull16;

// Plays constant or hand-written buffers through the headless mixer and compares the pulled
// samples with values worked out by hand. The fixture opens a fresh device for each test, and a
// test that loops over cases destroys its buffers after each one, since a looping buffer would
// otherwise go on adding to the next mix. Pulled 16-bit stereo is interleaved, so even indexes are
// the left side and odd ones the right. Constant sources make the result independent of which
// frame is looked at.
struct Level {
  int32_t volume;
  int32_t pan;
  double left;   // expected gain on each side
  double right;
};

TEST_F(HeadlessAudioTest, VolumeAndPanFollowTheDecibelLaw) {
  // Volume and pan are in hundredths of a decibel, so the gain is 10^(v / 2000): -600 gives
  // 10^-0.3 = 0.501187. A positive pan lowers the left side, a negative one the right.
  const Level levels[] = {
      {0, 0, 1.0, 1.0},                   // centre is full on both sides
      {-600, 0, 0.501187, 0.501187},      // -6 dB is half amplitude
      {-2000, 0, 0.1, 0.1},
      {-10000, 0, 0.0, 0.0},              // exact silence
      {0, -10000, 1.0, 0.0},              // hard left silences the right exactly
      {0, 10000, 0.0, 1.0},
      {0, -600, 1.0, 0.501187},           // only the far side is attenuated
      {0, 2000, 0.1, 1.0},
      {-600, 2000, 0.0501187, 0.501187},  // volume and pan multiply
  };
  const int16_t value = 20000;
  for (const Level& level : levels) {
    SCOPED_TRACE(testing::Message() << "volume " << level.volume << " pan " << level.pan);
    platform::AudioBuffer* buffer = MakeConstant(value, 4096);
    ASSERT_NE(buffer, nullptr);
    platform::SetAudioBufferVolume(buffer, level.volume);
    platform::SetAudioBufferPan(buffer, level.pan);
    platform::PlayAudioBuffer(buffer, true);
    const std::vector<int16_t> mix = Pull16(64);
    // Index 20 is the left side of frame 10, and 21 its right side. The tolerance admits rounding
    // to the nearest step but not cutting off: 20000 * 0.501187 = 10023.74 may come out as 10024,
    // not as 10023.
    EXPECT_NEAR(mix[20], value * level.left, 0.6);
    EXPECT_NEAR(mix[21], value * level.right, 0.6);
    if (level.left == 0.0) {
      EXPECT_EQ(mix[20], 0);
    }
    if (level.right == 0.0) {
      EXPECT_EQ(mix[21], 0);
    }
    platform::DestroyAudioBuffer(buffer);
  }
}

// Values out of range are moved to the nearest limit rather than ignored, so each getter returns
// the limit and not the setting before it.
TEST_F(HeadlessAudioTest, SettingsAreHeldToTheirRanges) {
  platform::AudioBuffer* buffer = MakeConstant(0, 16);
  platform::SetAudioBufferVolume(buffer, 500);
  EXPECT_EQ(platform::GetAudioBufferVolume(buffer), 0);
  platform::SetAudioBufferVolume(buffer, -15000);
  EXPECT_EQ(platform::GetAudioBufferVolume(buffer), -10000);
  platform::SetAudioBufferPan(buffer, 20000);
  EXPECT_EQ(platform::GetAudioBufferPan(buffer), 10000);
  platform::SetAudioBufferPan(buffer, -20000);
  EXPECT_EQ(platform::GetAudioBufferPan(buffer), -10000);
  platform::SetAudioBufferFrequency(buffer, 5);
  EXPECT_EQ(platform::GetAudioBufferFrequency(buffer), 100u);
  platform::SetAudioBufferFrequency(buffer, 400000);
  EXPECT_EQ(platform::GetAudioBufferFrequency(buffer), 100000u);
}

TEST_F(HeadlessAudioTest, EightBitSamplesAreUnsignedAroundTheMiddle) {
  const platform::AudioFormat format{1, 44100, 8};
  platform::AudioBuffer* buffer = platform::CreateAudioBuffer(format, 256);
  ASSERT_NE(buffer, nullptr);
  // A new 8-bit buffer holds 0x80, which is silence, not full negative.
  platform::PlayAudioBuffer(buffer, true);
  for (int16_t s : Pull16(128)) ASSERT_EQ(s, 0);

  platform::AudioLock lock;
  ASSERT_TRUE(platform::LockAudioBuffer(buffer, 0, 256, lock));
  // Even frames get 0xC0 and odd frames 0x00, so two neighbouring frames of the mix test both
  // sides of the middle.
  for (uint32_t i = 0; i < lock.bytes1; ++i) lock.part1[i] = i % 2 == 0 ? 0xC0 : 0x00;
  platform::UnlockAudioBuffer(buffer, lock);
  // The 128 frames pulled above moved the play cursor on; back at 0, the next pull starts with the
  // first 0xC0.
  platform::SetAudioBufferPosition(buffer, 0);
  const std::vector<int16_t> mix = Pull16(4);
  EXPECT_EQ(mix[0], 16384);   // 0xC0 is +64 steps of 128: half scale
  EXPECT_EQ(mix[2], -32768);  // 0x00 is full negative
}

TEST_F(HeadlessAudioTest, StereoSourcesKeepTheirSides) {
  platform::AudioBuffer* buffer = audio_test::Make16({1000, -2000, 1000, -2000, 1000, -2000}, 2, 44100);
  platform::PlayAudioBuffer(buffer, true);
  const std::vector<int16_t> mix = Pull16(3);
  EXPECT_EQ(mix[0], 1000);
  EXPECT_EQ(mix[1], -2000);
  platform::SetAudioBufferPan(buffer, 10000);
  Pull16(44100 * 4 / 1000);  // the pan glides for 4 ms
  const std::vector<int16_t> panned = Pull16(3);
  EXPECT_EQ(panned[0], 0);
  EXPECT_EQ(panned[1], -2000);
}

TEST_F(HeadlessAudioTest, TheMixStaysWithinSixteenBits) {
  struct Case {
    int16_t each;
    int low;  // the first frame, of a sum that cannot be anticipated
    int high;
  };
  // A sum past full scale is brought into range without a clipped sample;
  // one within range is exact.
  for (const Case c : {Case{20000, 23198, 32766}, Case{-20000, -32766, -23198}, Case{10000, 20000, 20000}}) {
    SCOPED_TRACE(c.each);
    platform::ResetAudioForTesting();
    platform::UseHeadlessAudio(true);
    ASSERT_TRUE(platform::OpenAudioDevice());
    platform::AudioBuffer* a = MakeConstant(c.each, 64);
    platform::AudioBuffer* b = MakeConstant(c.each, 64);
    platform::PlayAudioBuffer(a, true);
    platform::PlayAudioBuffer(b, true);
    const std::vector<int16_t> mix = Pull16(8);
    EXPECT_GE(mix[0], c.low);
    EXPECT_LE(mix[0], c.high);
    EXPECT_EQ(mix[1], mix[0]);
    platform::DestroyAudioBuffer(a);
    platform::DestroyAudioBuffer(b);
  }
}

TEST_F(HeadlessAudioTest, AnEightBitMonoDeviceWritesUnsignedMeans) {
  ASSERT_TRUE(platform::SetAudioDeviceFormat({1, 22050, 8}));
  EXPECT_EQ(platform::AudioDeviceFormat(), (platform::AudioFormat{1, 22050, 8}));
  for (uint8_t b : platform::PullAudioForTesting(16)) ASSERT_EQ(b, 0x80);  // silence

  // The buffer has the device's own rate, so no resampling enters the result.
  platform::AudioBuffer* buffer = MakeConstant(16384, 64, 22050);
  platform::SetAudioBufferPan(buffer, -10000);  // left only: the mono mean is half
  platform::PlayAudioBuffer(buffer, true);
  const std::vector<uint8_t> mix = platform::PullAudioForTesting(4);
  ASSERT_EQ(mix.size(), 4u);
  // Left 16384 and right 0 have the mean 8192, which is 8192 / 256 = 32 steps of 8 bits above the
  // middle.
  EXPECT_EQ(mix[0], 0x80 + 32);
}

}  // namespace
