// The edges the mixer shapes: stops, pauses and restarts fade out, a start
// in mid-sound fades in, volume and pan glide; levels, positions and the
// samples of a sound on its own stay exact.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tests/audio/audio_fixture.h"

namespace {

using audio_test::HeadlessAudioTest;
using audio_test::Make16;
using audio_test::MakeConstant;
using audio_test::Pull16;
using audio_test::kEdge;
using audio_test::kRate;
using audio_test::Sine;

std::vector<int> Side(const std::vector<int16_t>& mix, int side) {
  std::vector<int> out;
  for (size_t i = side; i < mix.size(); i += 2) out.push_back(mix[i]);
  return out;
}

int LargestStep(const std::vector<int>& samples) {
  int largest = 0;
  for (size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  return largest;
}

TEST_F(HeadlessAudioTest, StopsPausesAndRestartsEndWithoutAStep) {
  enum class Edge { Stop, Pause, Restart };
  struct Case {
    const char* name;
    Edge edge;
    double hz;
  };
  const double amplitude = 14390;
  for (const Case c : {Case{"stop", Edge::Stop, 220}, Case{"pause", Edge::Pause, 220}, Case{"restart", Edge::Restart, 220},
                       Case{"low stop", Edge::Stop, 55}}) {
    SCOPED_TRACE(c.name);
    platform::ResetAudioForTesting();
    platform::UseHeadlessAudio(true);
    ASSERT_TRUE(platform::OpenAudioDevice());
    // A loop of whole periods, so the tone itself is steady across the seam.
    platform::AudioBuffer* tone = Make16(Sine(c.hz, amplitude, static_cast<int>(kRate / c.hz) * 20), 1, kRate);
    platform::PlayAudioBuffer(tone, true);
    std::vector<int> heard = Side(Pull16(1000 + 37), 0);  // stopped mid-waveform
    const uint32_t at = platform::GetAudioBufferPosition(tone);
    switch (c.edge) {
      case Edge::Stop:
        platform::StopAudioBuffer(tone);
        break;
      case Edge::Pause:
        platform::StopAudioBuffer(tone);
        break;
      case Edge::Restart:
        platform::StopAudioBuffer(tone);
        platform::SetAudioBufferPosition(tone, 0);
        platform::PlayAudioBuffer(tone, true);
        break;
    }
    const std::vector<int> after = Side(Pull16(2 * kEdge), 0);
    heard.insert(heard.end(), after.begin(), after.end());
    // The tone's own steepest step (twice over while a restart overlaps
    // the fading tail), plus one step of the fade.
    const int ownStep = static_cast<int>(2 * M_PI * c.hz * amplitude / kRate) + 1;
    const int voices = c.edge == Edge::Restart ? 2 : 1;
    EXPECT_LE(LargestStep(heard), voices * ownStep + static_cast<int>(amplitude / kEdge) + 2);
    if (c.edge != Edge::Restart) {
      // Silent after the fade; the cursor stays where the stop left it.
      EXPECT_TRUE(std::all_of(after.begin() + kEdge, after.end(), [](int v) { return v == 0; }));
      EXPECT_EQ(platform::GetAudioBufferPosition(tone), at);
      EXPECT_FALSE(platform::IsAudioBufferPlaying(tone));
    }
    if (c.edge == Edge::Pause) {
      // Resumed where it paused, it rises from silence with no step either.
      platform::PlayAudioBuffer(tone, true);
      const std::vector<int> resumed = Side(Pull16(2 * kEdge), 0);
      EXPECT_LE(std::abs(resumed[0]), ownStep + static_cast<int>(amplitude / kEdge) + 2);
      EXPECT_LE(LargestStep(resumed), ownStep + static_cast<int>(amplitude / kEdge) + 2);
    }
  }
}

TEST_F(HeadlessAudioTest, AStartAtTheBeginningIsExactAndAResumeRisesToTheSameSamples) {
  const std::vector<int16_t> source = Sine(330, 20000, 8820);
  platform::AudioBuffer* sound = Make16(source, 1, kRate);
  platform::PlayAudioBuffer(sound, false);
  std::vector<int> heard = Side(Pull16(3000), 0);
  EXPECT_EQ(heard, std::vector<int>(source.begin(), source.begin() + 3000));
  platform::StopAudioBuffer(sound);
  Pull16(500);
  platform::PlayAudioBuffer(sound, false);  // from frame 3000, in mid-sound
  heard = Side(Pull16(3000), 0);
  // A linear rise over the edge, then the sound's own samples.
  for (int k = 0; k < kEdge; ++k) {
    EXPECT_NEAR(heard[k], source[3000 + k] * (k + 1.0) / kEdge, 1.0) << k;
  }
  EXPECT_EQ(std::vector<int>(heard.begin() + kEdge, heard.end()),
            std::vector<int>(source.begin() + 3000 + kEdge, source.begin() + 6000));
}

// A sound on its own within range, at full volume and master volume, is
// handed to the device sample for sample, whatever edges came before.
TEST_F(HeadlessAudioTest, ASingleSoundIsBitIdenticalToItsSource) {
  uint32_t seed = 7;
  struct Case {
    const char* name;
    int peak;
  };
  for (const Case c : {Case{"under -3 dBFS", 20000}, Case{"full scale", 32767}}) {
    SCOPED_TRACE(c.name);
    std::vector<int16_t> source(20000);
    for (int16_t& s : source) {
      seed = seed * 1664525u + 1013904223u;
      s = static_cast<int16_t>(static_cast<int32_t>(seed >> 16) % (c.peak + 1) * ((seed & 1) != 0u ? 1 : -1));
    }
    source[5000] = static_cast<int16_t>(c.peak);
    platform::SetAudioMasterVolumes({100, 100});
    platform::AudioBuffer* sound = Make16(source, 2, kRate);
    platform::SetAudioBufferVolume(sound, -600);
    platform::SetAudioBufferVolume(sound, 0);  // set while stopped: nothing glides
    platform::PlayAudioBuffer(sound, false);
    const std::vector<int16_t> mix = Pull16(10000);
    EXPECT_EQ(mix, source);
    platform::DestroyAudioBuffer(sound);
  }
}

TEST_F(HeadlessAudioTest, VolumeAndPanGlideAndSettleOnTheirExactLevels) {
  struct Case {
    int32_t volume;
    int32_t pan;
    int left;  // the settled level of a constant 20000
    int right;
  };
  const Case cases[] = {
      {-600, 0, 10024, 10024},  // -6 dB is half amplitude
      {0, -10000, 20000, 0},    // hard left silences the right exactly
      {0, 10000, 0, 20000},
      {-10000, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "volume " << c.volume << " pan " << c.pan);
    platform::AudioBuffer* buffer = MakeConstant(20000, 4 * kRate);
    platform::PlayAudioBuffer(buffer, true);
    Pull16(1000);
    platform::SetAudioBufferVolume(buffer, c.volume);
    platform::SetAudioBufferPan(buffer, c.pan);
    const std::vector<int16_t> mix = Pull16(kEdge + 100);
    for (int side = 0; side < 2; ++side) {
      const std::vector<int> heard = Side(mix, side);
      const int target = side == 0 ? c.left : c.right;
      // Equal steps from the old level to the new one, never a jump.
      EXPECT_LE(LargestStep(heard), (20000 - target) / kEdge + 2);
      if (target != 20000) {
        EXPECT_NE(heard[kEdge / 2], target);
      }
      EXPECT_TRUE(std::all_of(heard.begin() + kEdge, heard.end(), [&](int v) { return v == target; }));
    }
    // The glide moves no cursor: 1000 + kEdge + 100 frames at the buffer's own rate.
    EXPECT_EQ(platform::GetAudioBufferPosition(buffer), 2u * (1000 + kEdge + 100));
    platform::StopAudioBuffer(buffer);
    Pull16(kEdge);
    platform::DestroyAudioBuffer(buffer);
  }
}

}  // namespace
