// The master bus: the limiter that keeps loud sums in range without a
// clipped sample, and the master volumes from the settings file or set at
// run time.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/settings.h"
#include "tests/audio/audio_fixture.h"

namespace {

using audio_test::HeadlessAudioTest;
using audio_test::Make16;
using audio_test::MakeConstant;
using audio_test::Pull16;
using audio_test::kEdge;
using audio_test::kRate;
using audio_test::Sine;

// The largest magnitude of each window of `frames` frames (both sides).
std::vector<int> WindowPeaks(const std::vector<int16_t>& mix, int frames) {
  std::vector<int> peaks;
  for (size_t at = 0; at + 2 * frames <= mix.size(); at += 2 * frames) {
    int peak = 0;
    for (size_t i = at; i < at + 2 * frames; ++i) peak = std::max(peak, std::abs(static_cast<int>(mix[i])));
    peaks.push_back(peak);
  }
  return peaks;
}

TEST_F(HeadlessAudioTest, FullScaleSoundsTogetherAreLimitedSmoothlyNeverClipped) {
  struct Case {
    const char* name;
    double secondHz;
    int16_t secondAmplitude;
  };
  // In phase (twice full scale), and two tones beating against each other.
  for (const Case c : {Case{"in phase", 441, 32767}, Case{"beating", 466, 32767}, Case{"low", 55, 32767}}) {
    SCOPED_TRACE(c.name);
    platform::ResetAudioForTesting();
    platform::UseHeadlessAudio(true);
    ASSERT_TRUE(platform::OpenAudioDevice());
    platform::AudioBuffer* a = Make16(Sine(441, 32767, kRate), 1, kRate);
    platform::AudioBuffer* b = Make16(Sine(c.secondHz, c.secondAmplitude, kRate), 1, kRate);
    platform::PlayAudioBuffer(a, true);
    platform::PlayAudioBuffer(b, true);
    const std::vector<int16_t> mix = Pull16(kRate / 2);
    const int clipped = static_cast<int>(
        std::count_if(mix.begin(), mix.end(), [](int16_t v) { return v >= 32767 || v <= -32767; }));
    EXPECT_EQ(clipped, 0);
    // Past the first 10 ms the level of each 10 ms stays within -3 dBFS,
    // and that of a steady sum stays steady: a gain, not a string of cuts.
    const std::vector<int> peaks = WindowPeaks(mix, kRate / 100);
    for (size_t w = 1; w < peaks.size(); ++w) {
      EXPECT_LE(peaks[w], 23199) << "window " << w;
      if (c.secondHz == 441 && w >= 2) {
        EXPECT_NEAR(peaks[w], peaks[w - 1], 0.02 * peaks[w - 1]) << "window " << w;
      }
    }
  }
}

TEST_F(HeadlessAudioTest, TheLimiterRestsAgainOnceTheMixIsBackInRange) {
  platform::AudioBuffer* loud = Make16(Sine(441, 32767, kRate), 1, kRate);
  platform::AudioBuffer* quiet = Make16(Sine(441, 16000, kRate), 1, kRate);
  platform::PlayAudioBuffer(loud, true);
  platform::PlayAudioBuffer(quiet, true);
  Pull16(4410);
  platform::StopAudioBuffer(loud);
  Pull16(kRate / 10);  // the fade, the hold and the recovery
  // The quiet tone alone again, sample for sample.
  const uint32_t at = platform::GetAudioBufferPosition(quiet) / 2;
  const std::vector<int16_t> expected = Sine(441, 16000, kRate);
  const std::vector<int16_t> mix = Pull16(1000);
  for (int k = 0; k < 1000; ++k) ASSERT_EQ(mix[2 * k], expected[(at + k) % kRate]) << k;
}

TEST_F(HeadlessAudioTest, MasterVolumesScaleTheSoundsAndTheMusicApartAndGlide) {
  struct Case {
    int volume;
    int music;
    double soundGain;
    double musicGain;
  };
  const Case cases[] = {
      {100, 100, 1.0, 1.0}, {50, 100, 0.25, 1.0}, {100, 50, 1.0, 0.25}, {0, 100, 0.0, 1.0}, {100, 0, 1.0, 0.0},
      {250, -3, 1.0, 0.0},  // held to 0 .. 100
  };
  // The sound on the right side only, the music on the left only.
  auto music = [](float* mix, int frames, int, void*) {
    for (int i = 0; i < frames; ++i) mix[2 * i] += 0.25f;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.volume << " / " << c.music);
    platform::ResetAudioForTesting();
    platform::UseHeadlessAudio(true);
    ASSERT_TRUE(platform::OpenAudioDevice());
    platform::AudioBuffer* sound = MakeConstant(16000, kRate);
    platform::SetAudioBufferPan(sound, platform::kAudioPanRight);
    platform::PlayAudioBuffer(sound, true);
    platform::SetAudioMusicSource(music, nullptr);
    Pull16(100);
    platform::SetAudioMasterVolumes({c.volume, c.music});
    EXPECT_EQ(platform::GetAudioMasterVolumes().volume, std::clamp(c.volume, 0, 100));
    const std::vector<int16_t> mix = Pull16(kEdge + 10);
    int largestStep = 0;
    for (size_t i = 2; i < mix.size(); ++i) largestStep = std::max(largestStep, std::abs(mix[i] - mix[i - 2]));
    EXPECT_LE(largestStep, 16000 / kEdge + 2);  // a glide, not a jump
    EXPECT_NEAR(mix[mix.size() - 1], 16000 * c.soundGain, 0.6);
    EXPECT_NEAR(mix[mix.size() - 2], 8192 * c.musicGain, 0.6);
  }
}

TEST_F(HeadlessAudioTest, MasterVolumesComeFromTheSettingsFileUntilTheProgramSetsThem) {
  struct Case {
    const char* text;
    int volume;
    int music;
  };
  const Case cases[] = {
      {"", 100, 100},
      {"volume = 40\nmusic-volume = 0\n", 40, 0},
      {"volume = 050\nmusic-volume = 100\n", 50, 100},
      {"volume = 101\nmusic-volume = -5\n", 100, 100},  // out of range or not a number:
      {"volume = 75%\nmusic-volume = 1e2\n", 100, 100},  // reported, the defaults hold
      {"volume = \nmusic-volume = 0050\n", 100, 50},
      {"volume = +5\nmusic-volume = 5 0\n", 100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    platform::ResetAudioForTesting();
    platform::UseSettingsTextForTesting(std::string(c.text));
    testing::internal::CaptureStderr();
    platform::UseHeadlessAudio(true);
    ASSERT_TRUE(platform::OpenAudioDevice());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(platform::GetAudioMasterVolumes().volume, c.volume);
    EXPECT_EQ(platform::GetAudioMasterVolumes().music, c.music);
  }
  // Once set by the program the settings no longer decide, even on reopening.
  platform::UseSettingsTextForTesting(std::string("volume = 30\n"));
  platform::SetAudioMasterVolumes({80, 70});
  platform::CloseAudioDevice();
  ASSERT_TRUE(platform::OpenAudioDevice());
  EXPECT_EQ(platform::GetAudioMasterVolumes().volume, 80);
  EXPECT_EQ(platform::GetAudioMasterVolumes().music, 70);
  platform::UseSettingsTextForTesting(std::nullopt);
}

}  // namespace
