// Playing sound objects: buffers in rotation, stopping and pausing, the
// frequency, pan and volume controls with their limits, and echo, measured
// in what the device plays.
#include "tests/sound/sound_fixture.h"

namespace {

// Two buffers sounding together make 20000 and three 30000, still inside a 16-bit sample's 32767,
// so sums in the mix show up unclipped. Being constant, the sound has its gain as its level,
// whatever stretch is measured.
constexpr int16_t kValue = 10000;

class PlaybackTest : public SoundTest {
 protected:
  // An object of `mixes` buffers of a constant 16-bit mono sound at the
  // device's rate.
  int LoadConstant(int mixes, size_t frames = 1000) {
    WriteConstant("c.wav", kValue, frames);
    return elSound::LoadObject("c.wav", mixes);
  }
  platform::AudioBuffer* Buffer(int n, int i) { return SoundObjects[n].buffers[i]; }
  // kValue counts as 0 dB: a level of 5000 gives about -6.02, and silence minus infinity.
  static double Decibels(double level) { return 20.0 * std::log10(level / kValue); }
};

TEST_F(PlaybackTest, StartsRotateThroughTheBuffersAndTheFourthCutsTheFirst) {
  const int n = LoadConstant(3, 44100);
  for (int i = 0; i < 3; ++i) {
    // -1 takes the buffer nextMix names and then moves it on, so it reads 1, 2 and, after the
    // third start, 0 again.
    elSound::Play(n, -1);
    EXPECT_TRUE(platform::IsAudioBufferPlaying(Buffer(n, i)));
    EXPECT_EQ(SoundObjects[n].nextMix, (i + 1) % 3);
    Pull(100);
  }
  // Positions count bytes, two per frame: three pulls of 100 frames put buffer 0 at 600, while
  // buffer 2, started before the last pull, is at 200. The fourth start takes buffer 0 back to 0
  // and leaves buffer 2 running.
  EXPECT_EQ(platform::GetAudioBufferPosition(Buffer(n, 0)), 600u);
  elSound::Play(n, -1);
  EXPECT_EQ(platform::GetAudioBufferPosition(Buffer(n, 0)), 0u);
  EXPECT_EQ(platform::GetAudioBufferPosition(Buffer(n, 2)), 200u);
  // A start of one buffer leaves the rotation alone.
  elSound::PlayLoop(n, 2);
  EXPECT_EQ(SoundObjects[n].nextMix, 1);
  EXPECT_EQ(SoundObjects[n].looping, 1);
  EXPECT_EQ(platform::GetAudioBufferPosition(Buffer(n, 2)), 0u);
}

TEST_F(PlaybackTest, PlayEndsAndPlayLoopGoesOn) {
  const int n = LoadConstant(2, 500);
  elSound::Play(n, 0);
  elSound::PlayLoop(n, 1);
  const std::vector<int16_t> out = Pull(2048);
  EXPECT_FALSE(platform::IsAudioBufferPlaying(Buffer(n, 0)));
  EXPECT_TRUE(platform::IsAudioBufferPlaying(Buffer(n, 1)));
  EXPECT_EQ(out[2 * 100], 2 * kValue);  // both sound at first
  // At frame 2000 the 500-frame loop has gone round four times, and the single play ended long
  // before, at frame 500.
  EXPECT_EQ(out[2 * 2000], kValue);     // only the loop at the end
}

TEST_F(PlaybackTest, PauseTwiceResumesEachBufferWhereItWasPaused) {
  const int n = LoadConstant(3, 44100);
  elSound::Play(n, -1);
  Pull(1024);
  elSound::PlayLoop(n, -1);
  Pull(1024);
  // The first pause stops the two playing buffers and starts the one that
  // never played, from 0.
  elSound::Pause(n, -1);
  EXPECT_FALSE(platform::IsAudioBufferPlaying(Buffer(n, 0)));
  EXPECT_TRUE(platform::IsAudioBufferPlaying(Buffer(n, 2)));
  Pull(1024);
  // Buffer 0 played for two pulls before the pause, 2048 frames or 4096 bytes, and buffer 1 for
  // one. The third pull moved only buffer 2. The second pause turns each buffer's state over
  // again, so 0 and 1 gain 2048 bytes and 2 stays.
  EXPECT_EQ(platform::GetAudioBufferPosition(Buffer(n, 0)), 4096u);
  EXPECT_EQ(platform::GetAudioBufferPosition(Buffer(n, 1)), 2048u);
  EXPECT_EQ(platform::GetAudioBufferPosition(Buffer(n, 2)), 2048u);
  elSound::Pause(n, -1);
  EXPECT_FALSE(platform::IsAudioBufferPlaying(Buffer(n, 2)));
  Pull(1024);
  EXPECT_EQ(platform::GetAudioBufferPosition(Buffer(n, 0)), 6144u);
  EXPECT_EQ(platform::GetAudioBufferPosition(Buffer(n, 1)), 4096u);
  EXPECT_EQ(platform::GetAudioBufferPosition(Buffer(n, 2)), 2048u);
  elSound::Pause(n, 1);
  EXPECT_FALSE(platform::IsAudioBufferPlaying(Buffer(n, 1)));
  EXPECT_TRUE(platform::IsAudioBufferPlaying(Buffer(n, 0)));
  // Stop rewinds.
  elSound::Stop(n, -1);
  EXPECT_EQ(platform::GetAudioBufferPosition(Buffer(n, 0)), 0u);
  EXPECT_FALSE(platform::IsAudioBufferPlaying(Buffer(n, 2)));
}

TEST_F(PlaybackTest, ASoundLoadedIntoAFreedEntryForgetsTheEarlierSoundsPause) {
  const int first = LoadConstant(1, 44100);
  elSound::PlayLoop(first, 0);
  Pull(1024);
  elSound::Pause(first, 0);
  elSound::ReleaseObject(first);
  const int second = LoadConstant(1, 500);
  // The test means something only if the freed entry is used again: a paused position of 2048
  // bytes left in it would lie past the end of the new 1000-byte sound.
  ASSERT_EQ(second, first);
  elSound::Pause(second, 0);  // never played: starts from 0, once
  EXPECT_EQ(platform::GetAudioBufferPosition(Buffer(second, 0)), 0u);
  Pull(1024);
  EXPECT_FALSE(platform::IsAudioBufferPlaying(Buffer(second, 0)));
}

TEST_F(PlaybackTest, SettingsAreHeldToTheirLimits) {
  wavtest::WavRecipe recipe;
  recipe.rate = 22050;
  recipe.data = wavtest::Constant16(kValue, 100);
  WriteWav("d.wav", recipe);
  const int n = elSound::LoadObject("d.wav", 2);
  struct Case {
    const char* what;
    void (*change)(int n);
    int32_t volume, pan;
    uint32_t frequency;
  };
  // The cases run in order on one object, each from what the last one left. One unit is 100 in the
  // stored values: base 22050 + 12 * 100 is 23250, and 3 more make 23550. SetFrequency counts from
  // the base, AddFrequency from the present value. INT_MIN and INT_MAX times 100 do not fit in 32
  // bits, yet must still end at the limits.
  const Case cases[] = {
      {"volume +5 at full", [](int n) { elSound::AddVolume(n, 5, -1); }, 0, 0, 22050},
      {"volume -150", [](int n) { elSound::AddVolume(n, -150, -1); }, -10000, 0, 22050},
      {"volume of INT_MIN", [](int n) { elSound::SetVolume(n, INT32_MIN, -1); }, -10000, 0, 22050},
      {"reset volume", [](int n) { elSound::ResetVolume(n, -1); }, 0, 0, 22050},
      {"frequency base - 50000", [](int n) { elSound::SetFrequency(n, -500, -1); }, 0, 0, 100},
      {"frequency + INT_MAX", [](int n) { elSound::AddFrequency(n, INT32_MAX, -1); }, 0, 0, 100000},
      {"frequency base + 12", [](int n) { elSound::SetFrequency(n, 12, -1); }, 0, 0, 23250},
      {"frequency + 3", [](int n) { elSound::AddFrequency(n, 3, -1); }, 0, 0, 23550},
      {"reset frequency", [](int n) { elSound::ResetFrequency(n, -1); }, 0, 0, 22050},
      {"pan 30", [](int n) { elSound::SetPan(n, 30, -1); }, 0, 3000, 22050},
      {"pan + INT_MIN", [](int n) { elSound::AddPan(n, INT32_MIN, -1); }, 0, -10000, 22050},
      {"pan right", [](int n) { elSound::PanRight(n, -1); }, 0, 10000, 22050},
      {"pan + 1 at the right", [](int n) { elSound::AddPan(n, 1, -1); }, 0, 10000, 22050},
      {"reset pan", [](int n) { elSound::ResetPan(n, -1); }, 0, 0, 22050},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change(n);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(SoundObjects[n].volume[i], c.volume);
      EXPECT_EQ(SoundObjects[n].pan[i], c.pan);
      EXPECT_EQ(SoundObjects[n].frequency[i], c.frequency);
      EXPECT_EQ(platform::GetAudioBufferVolume(Buffer(n, i)), c.volume);
      EXPECT_EQ(platform::GetAudioBufferPan(Buffer(n, i)), c.pan);
      EXPECT_EQ(platform::GetAudioBufferFrequency(Buffer(n, i)), c.frequency);
    }
  }
  // One buffer, and the next one (-2).
  elSound::SetVolume(n, -20, 1);
  EXPECT_EQ(SoundObjects[n].volume[0], 0);
  EXPECT_EQ(SoundObjects[n].volume[1], -2000);
  // Nothing has been played, so nextMix is still 0 and -2 means buffer 0.
  elSound::PanLeft(n, -2);
  EXPECT_EQ(SoundObjects[n].pan[0], -10000);
  EXPECT_EQ(SoundObjects[n].pan[1], 0);
}

TEST_F(PlaybackTest, VolumeAndPanAreHeardAsSet) {
  const int n = LoadConstant(2, 44100);
  elSound::SetVolume(n, -6, 0);
  elSound::PanLeft(n, 1);
  elSound::Play(n, 0);
  std::vector<int16_t> out = Pull(256);
  EXPECT_NEAR(Level(out, 0, 128) / kValue, 0.501, 0.001);  // -6 dB: half amplitude
  elSound::Stop(n, 0);
  elSound::Play(n, 1);
  Pull(44100 * 4 / 1000);  // the stopped buffer fades out over 4 ms
  out = Pull(256);
  EXPECT_EQ(Level(out, 0, 128), kValue);
  EXPECT_EQ(Level(out, 1, 128), 0.0);  // hard left silences the right exactly
}

TEST_F(PlaybackTest, AnEchoOfThreeStepsFadesTenDecibelsAStep) {
  const int n = LoadConstant(3);
  elSound::Play(n, -2);
  EXPECT_EQ(SoundObjects[n].echoStep, 1);
  std::vector<double> heard = {Decibels(Level(Pull(735), 0, 500))};
  for (int frame = 0; frame < 60 && SoundObjects[n].echoStep != 0; ++frame) {
    const int step = SoundObjects[n].echoStep;
    elSound::Echo(n, 50, 3, 10);
    const std::vector<int16_t> out = Pull(735);
    // echoStep changes in the very call that starts a repeat, so this pull hears it from its first
    // sample. The third repeat sets the step to 0, which ends the loop after the fourth level is
    // noted; the limit of 60 frames stops an echo that never ends.
    if (SoundObjects[n].echoStep != step) heard.push_back(Decibels(Level(out, 1, 500)));
  }
  EXPECT_EQ(SoundObjects[n].echoStep, 0);
  ASSERT_EQ(heard.size(), 4u);
  for (size_t i = 0; i < heard.size(); ++i) EXPECT_NEAR(heard[i], -10.0 * i, 0.05) << i;
  // The repeats leave their volumes on the buffers; the next echo resets them.
  EXPECT_EQ(SoundObjects[n].volume[0], -3000);
  EXPECT_EQ(SoundObjects[n].volume[2], -2000);
  elSound::Echo(n, 50, 3, 10);  // over: nothing more sounds
  elSound::Play(n, -2);
  EXPECT_EQ(SoundObjects[n].volume[0], 0);
  EXPECT_EQ(SoundObjects[n].volume[2], 0);
}

TEST_F(PlaybackTest, OnlyAStopOfTheWholeObjectEndsAnEcho) {
  const int n = LoadConstant(2);
  elSound::PlayLoop(n, -2);
  EXPECT_EQ(SoundObjects[n].echoLoop, 1);
  elSound::Stop(n, 0);
  EXPECT_EQ(SoundObjects[n].echoStep, 1);
  elSound::Stop(n, -1);
  EXPECT_EQ(SoundObjects[n].echoStep, 0);
  // With no delay, an echo still alive would start a repeat in these calls; the two checks below
  // show that none did.
  for (int i = 0; i < 10; ++i) elSound::Echo(n, 0, 3, 10);
  EXPECT_FALSE(platform::IsAudioBufferPlaying(Buffer(n, 0)));
  EXPECT_FALSE(platform::IsAudioBufferPlaying(Buffer(n, 1)));

  // One buffer cannot echo; -3 starts no echo either.
  const int single = LoadConstant(1);
  elSound::Play(single, -2);
  EXPECT_EQ(SoundObjects[single].echoStep, -1);
  elSound::Play(n, -3);
  EXPECT_EQ(SoundObjects[n].echoStep, 0);
  // Huge fades and step counts are held, never overflow.
  elSound::Play(n, -2);
  elSound::Echo(n, 0, INT32_MAX, INT32_MAX);
  EXPECT_EQ(SoundObjects[n].volume[1], -10000);
}

TEST_F(PlaybackTest, ASweepSwingsTheRepeatsWithinThirtyUnitsOfTheCentre) {
  // Six buffers hold the first sound and five repeats without reuse, so each repeat's pan and
  // volume can be read afterwards.
  const int n = LoadConstant(6);
  elSound::Play(n, -2);
  const int dir = SoundObjects[n].sweepDir;
  ASSERT_TRUE(dir == 1 || dir == -1);
  for (int i = 0; i < 5; ++i) elSound::EchoSweep(n, 0, 5, 1, 7);
  // Between repeats the pan moves by 1200: 2300 would go on to 3500, is held at 3000, and turns
  // back from there to 1800 and 600. That one turn is why sweepDir ends as -dir.
  const int32_t expected[] = {1100, 2300, 3000, 1800, 600};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(SoundObjects[n].pan[i + 1], dir * expected[i]) << i;
  EXPECT_EQ(SoundObjects[n].sweepDir, -dir);
  EXPECT_EQ(SoundObjects[n].volume[5], -500);
  EXPECT_EQ(SoundObjects[n].echoStep, 0);
}

}  // namespace
