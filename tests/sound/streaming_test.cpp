// Streaming from a pack: which sounds stream, the refill pieces, looping
// into the start or a chosen offset without a gap, and the silent ending of
// a sound that does not loop. The device runs at the sounds' own rate and
// in mono, so the mix hands back the very samples of the sound.
#include "el/sound/sound_pack.h"
#include "tests/sound/sound_fixture.h"

namespace {

constexpr int kRate = 8000;  // 16-bit mono: 16000 bytes a second
constexpr uint32_t kHalf = 2 * 2 * kRate;
constexpr int kEdgeFrames = kRate * 4 / 1000;  // a stop fades out, a resume fades in, over 4 ms

class StreamingTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    ASSERT_EQ(elSound::SelectFormat(1, 8, 16), 1);
    elSound::SetPackFile("s.pak");
  }
  // A ramp of `frames` frames stored in the pack under `name`.
  std::vector<int16_t> AddRamp(const std::string& name, size_t frames) {
    wavtest::WavRecipe recipe;
    recipe.rate = kRate;
    std::vector<int16_t> samples = wavtest::Ramp16(frames);
    recipe.data = wavtest::Samples16(samples);
    WriteWav(name, recipe);
    elSound::AddToPack("s.pak", name);
    return samples;
  }
  // Plays `frames` frames, one device block at a time with a Streaming call
  // after each, as a program calling it every frame would.
  std::vector<int16_t> PlayFor(size_t frames, std::vector<uint32_t>* writeOffsets = nullptr,
                               int object = 0) {
    std::vector<int16_t> out;
    while (out.size() < frames) {
      const std::vector<int16_t> block = Pull(1024);
      out.insert(out.end(), block.begin(), block.end());
      const uint32_t before = SoundObjects[object].stream.writeOffset;
      EXPECT_EQ(elSound::Streaming(), 1);
      if (writeOffsets && SoundObjects[object].stream.writeOffset != before) {
        writeOffsets->push_back(SoundObjects[object].stream.writeOffset);
      }
    }
    out.resize(frames);
    return out;
  }
  // Where `out` stops matching `expected` (its size when it never does).
  static size_t FirstDifference(const std::vector<int16_t>& out, const std::vector<int16_t>& expected) {
    size_t i = 0;
    while (i < out.size() && i < expected.size() && out[i] == expected[i]) ++i;
    return i;
  }
};

TEST_F(StreamingTest, OnlySoundsOfFiveSecondsOrMoreStream) {
  AddRamp("short.wav", kRate * 49 / 10);
  AddRamp("long.wav", kRate * 5);
  const int shortOne = elSound::LoadStream("short.wav", 0);
  const int longOne = elSound::LoadStream("LONG.WAV", 0);
  ASSERT_GE(shortOne, 0);
  ASSERT_GE(longOne, 0);
  EXPECT_EQ(SoundObjects[shortOne].stream.dataSize, 0u);
  EXPECT_EQ(platform::AudioBufferSize(SoundObjects[shortOne].buffers[0]), 2u * kRate * 49 / 10);
  EXPECT_EQ(SoundObjects[shortOne].fromPack, 1);
  const elSoundObject& stream = SoundObjects[longOne];
  EXPECT_EQ(stream.stream.dataSize, 2u * kRate * 5);
  EXPECT_EQ(stream.stream.bufferSize, 2 * kHalf);
  EXPECT_EQ(platform::AudioBufferSize(stream.buffers[0]), 2 * kHalf);
  EXPECT_EQ(stream.mixCount, 1);
  EXPECT_EQ(stream.echoStep, -1);
  EXPECT_EQ(stream.fromPack, 1);
  EXPECT_STREQ(stream.name, "LONG.WAV");
  EXPECT_TRUE(reports.empty());
}

TEST_F(StreamingTest, ALoopingStreamPlaysOnFromItsStartWithoutAGap) {
  // 2.5 half-buffers: the first half comes with the load, then the refills
  // bring 0.75 and 0.75 half, never half and a quarter; then the start again.
  const std::vector<int16_t> ramp = AddRamp("loop.wav", kRate * 5);
  const int n = elSound::LoadStream("loop.wav", 0);
  ASSERT_EQ(n, 0);
  elSound::PlayLoop(n, -1);
  std::vector<uint32_t> offsets;
  const std::vector<int16_t> out = PlayFor(ramp.size() * 5 / 2, &offsets);
  std::vector<int16_t> expected;
  for (int lap = 0; lap < 3; ++lap) expected.insert(expected.end(), ramp.begin(), ramp.end());
  EXPECT_EQ(FirstDifference(out, expected), out.size());
  ASSERT_GE(offsets.size(), 3u);
  std::vector<uint32_t> pieces;
  uint32_t previous = kHalf;
  for (size_t i = 0; i < 3; ++i) {
    pieces.push_back((offsets[i] + 2 * kHalf - previous) % (2 * kHalf));
    previous = offsets[i];
  }
  EXPECT_EQ(pieces, (std::vector<uint32_t>{kHalf * 3 / 4, kHalf * 3 / 4, kHalf}));
  EXPECT_TRUE(platform::IsAudioBufferPlaying(SoundObjects[n].buffers[0]));
  EXPECT_TRUE(reports.empty());
}

TEST_F(StreamingTest, LoopOffsetsOutsideTheDataLoopTheWholeSound) {
  const std::vector<int16_t> ramp = AddRamp("loop.wav", kRate * 6);
  const uint32_t bytes = static_cast<uint32_t>(ramp.size() * 2);
  struct Case {
    int offset;
    size_t loopFrame;
  };
  const Case cases[] = {
      {static_cast<int>(bytes / 2), ramp.size() / 2},
      {3001, 1500},  // half a sample frame is dropped, never shifts the samples
      {-1, 0},
      {static_cast<int>(bytes), 0},
      {static_cast<int>(bytes) + 2, 0},
      {INT32_MIN, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    const int n = elSound::LoadStream("loop.wav", c.offset);
    ASSERT_EQ(n, 0);
    elSound::PlayLoop(n, 0);
    const std::vector<int16_t> out = PlayFor(ramp.size() + 2 * kRate);
    std::vector<int16_t> expected = ramp;
    expected.insert(expected.end(), ramp.begin() + static_cast<std::ptrdiff_t>(c.loopFrame), ramp.end());
    EXPECT_EQ(FirstDifference(out, expected), out.size());
    elSound::ReleaseObject(n);
    Pull(kEdgeFrames);  // the released sound fades out
  }
  EXPECT_TRUE(reports.empty());
}

TEST_F(StreamingTest, AStreamThatDoesNotLoopEndsInSilenceTwoRefillsAfterItsData) {
  struct Case {
    int bits;
    int loopOffset;  // bytes; the part after it is what a looping play repeats
  };
  // A loop offset within the last half buffer: the piece read after the
  // loop reaches the end again, and the sound must still end; one of a
  // single frame leaves a piece far shorter than the device plays between
  // two refills, and what follows the last sample is still silence.
  for (const Case c : {Case{16, 0}, Case{8, 0}, Case{16, 72000}, Case{16, 79998}, Case{8, 39999}}) {
    const int bits = c.bits;
    SCOPED_TRACE(testing::Message() << bits << " bits, loop offset " << c.loopOffset);
    wavtest::WavRecipe recipe;
    recipe.rate = kRate;
    recipe.bits = static_cast<uint16_t>(bits);
    const size_t frames = kRate * 5;
    for (size_t i = 0; i < frames * bits / 8; ++i) recipe.data.push_back(static_cast<uint8_t>(0x90 + i % 7));
    const std::string name = "once" + std::to_string(bits) + "_" + std::to_string(c.loopOffset) + ".wav";
    WriteWav(name, recipe);
    elSound::AddToPack("s.pak", name);
    const int n = elSound::LoadStream(name, c.loopOffset);
    ASSERT_GE(n, 0);
    elSound::Play(n, -1);
    platform::AudioBuffer* buffer = SoundObjects[n].buffers[0];
    const std::vector<int16_t> out = PlayFor(frames + 1024);
    // Every sample of the sound, then silence: zero bytes in an 8-bit sound
    // would be a full-scale click.
    for (size_t i = 0; i < frames; i += 997) EXPECT_NE(out[i], 0) << i;
    for (size_t i = frames; i < out.size(); ++i) ASSERT_EQ(out[i], 0) << i;
    EXPECT_FALSE(platform::IsAudioBufferPlaying(buffer));
    EXPECT_EQ(platform::GetAudioBufferPosition(buffer), 0u);
    EXPECT_EQ(SoundObjects[n].stream.endCount, 0);
    // Started again, it plays from its start.
    elSound::Play(n, 0);
    EXPECT_EQ(SoundObjects[n].stream.totalRead, kHalf * bits / 16);
    const std::vector<int16_t> again = PlayFor(1024);
    EXPECT_EQ(again[0], out[0]);
    elSound::ReleaseObject(n);
    Pull(kEdgeFrames);  // the released sound fades out
  }
}

TEST_F(StreamingTest, PauseAndRestoreKeepAStreamGoing) {
  const std::vector<int16_t> ramp = AddRamp("long.wav", kRate * 5);
  const int n = elSound::LoadStream("long.wav", 0);
  elSound::Play(n, -1);
  PlayFor(2048);
  elSound::Pause(n, -1);
  const std::vector<int16_t> paused = Pull(1024);
  EXPECT_EQ(std::vector<int16_t>(paused.begin() + kEdgeFrames, paused.end()),
            std::vector<int16_t>(1024 - kEdgeFrames, 0));
  elSound::Pause(n, -1);
  // A stream resumed past its ring's end keeps looping its ring.
  const std::vector<int16_t> out = PlayFor(ramp.size() - 2048);
  const std::vector<int16_t> after(out.begin() + kEdgeFrames, out.end());
  EXPECT_EQ(FirstDifference(after, std::vector<int16_t>(ramp.begin() + 2048 + kEdgeFrames, ramp.end())),
            after.size());

  elSound::SetVolume(n, -5, -1);
  elSound::Release();
  elSound::Restore();
  ASSERT_EQ(SoundObjects[n].stream.dataSize, ramp.size() * 2);
  EXPECT_EQ(platform::GetAudioBufferVolume(SoundObjects[n].buffers[0]), -500);
  EXPECT_TRUE(reports.empty());
}

TEST_F(StreamingTest, AStreamWhosePackIsGoneReportsAndStops) {
  AddRamp("long.wav", kRate * 5);
  AddRamp("other.wav", kRate * 5);
  const int n = elSound::LoadStream("long.wav", 0);
  EXPECT_EQ(elSound::LoadStream("missing.wav", 0), -1);
  EXPECT_EQ(reports, std::vector<std::string>{"elSound::LoadStream : WAVEファイルを読み込めません"});
  reports.clear();
  elSound::PlayLoop(n, -1);
  std::filesystem::remove(Path("s.pak"));
  EXPECT_EQ(elSound::Streaming(), 0);
  EXPECT_EQ(reports, std::vector<std::string>{"elSound::Streaming : パックファイル名が指定されていません"});
  // A pack cut short: the stream cannot read on.
  ASSERT_TRUE(wavtest::WriteFile(Path("s.pak"), std::vector<uint8_t>(100, 0)));
  reports.clear();
  EXPECT_EQ(elSound::ResetStream(n), 0);
  EXPECT_EQ(reports, std::vector<std::string>{"elSound::ResetStream : ストリーミング再生できません"});
}

}  // namespace
