// The WAV reader: the formats it takes, and files that lie about their
// sizes or formats, none of which may be read past their end.
#include <gtest/gtest.h>

#include <functional>

#include "platform/wav.h"
#include "tests/sound/wav_builder.h"

namespace {

using wavtest::BuildWav;
using wavtest::Put16;
using wavtest::Put32;
using wavtest::WavRecipe;

bool Decode(const std::vector<uint8_t>& file, platform::WavSound& sound) {
  return platform::DecodeWav(file.data(), file.size(), sound);
}

TEST(WavReaderTest, ReadsPcmOfEitherWidthAndChannelCount) {
  struct Case {
    uint16_t channels;
    uint16_t bits;
    uint32_t rate;
  };
  for (const Case c : {Case{1, 8, 11025}, Case{2, 8, 22050}, Case{1, 16, 44100}, Case{2, 16, 48000}}) {
    SCOPED_TRACE(testing::Message() << c.channels << " channels, " << c.bits << " bits");
    WavRecipe recipe;
    recipe.channels = c.channels;
    recipe.bits = c.bits;
    recipe.rate = c.rate;
    recipe.junkFirst = true;
    for (int i = 0; i < 40; ++i) recipe.data.push_back(static_cast<uint8_t>(i * 7));
    platform::WavSound sound;
    ASSERT_TRUE(Decode(BuildWav(recipe), sound));
    EXPECT_EQ(sound.format.formatTag, 1);
    EXPECT_EQ(sound.format.channels, c.channels);
    EXPECT_EQ(sound.format.samplesPerSecond, c.rate);
    EXPECT_EQ(sound.format.blockAlign, c.channels * c.bits / 8);
    EXPECT_EQ(sound.format.averageBytesPerSecond, c.rate * sound.format.blockAlign);
    EXPECT_EQ(sound.data, recipe.data);
    // The record a pack stores: 18 bytes, no extras.
    EXPECT_EQ(platform::FormatRecord(sound.format).size(), 18u);
  }
}

TEST(WavReaderTest, DataIsCutToWholeFramesAndAnOversizedRiffSizeIsTolerated) {
  WavRecipe recipe;
  recipe.channels = 2;
  recipe.data = {1, 2, 3, 4, 5, 6, 7};  // one 4-byte frame and three stray bytes
  std::vector<uint8_t> file = BuildWav(recipe);
  file[4] = file[5] = file[6] = file[7] = 0xFF;  // a writer that never filled in the size
  platform::WavSound sound;
  ASSERT_TRUE(Decode(file, sound));
  EXPECT_EQ(sound.data, (std::vector<uint8_t>{1, 2, 3, 4}));
}

// A non-PCM format chunk: the tag, the PCM part and what follows it.
std::vector<uint8_t> OtherFormatFile(const std::vector<uint8_t>& afterPcmPart) {
  std::vector<uint8_t> fmt;
  Put16(fmt, 2);  // not PCM
  Put16(fmt, 1);
  Put32(fmt, 8000);
  Put32(fmt, 4096);
  Put16(fmt, 256);
  Put16(fmt, 4);
  fmt.insert(fmt.end(), afterPcmPart.begin(), afterPcmPart.end());
  std::vector<uint8_t> body = {'W', 'A', 'V', 'E'};
  wavtest::PutChunk(body, "fmt ", fmt);
  wavtest::PutChunk(body, "data", std::vector<uint8_t>(256, 9));
  std::vector<uint8_t> file = {'R', 'I', 'F', 'F'};
  Put32(file, static_cast<uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

TEST(WavReaderTest, ExtraFormatBytesNeverReachPastTheFormatChunk) {
  struct Case {
    std::vector<uint8_t> afterPcmPart;
    std::vector<uint8_t> extra;
  };
  const Case cases[] = {
      {{}, {}},                         // a 16-byte chunk has no extra size at all
      {{2, 0, 0xAA, 0xBB}, {0xAA, 0xBB}},
      {{200, 0, 0xAA, 0xBB}, {0xAA, 0xBB}},  // claims 200 extra bytes, holds 2
  };
  for (const Case& c : cases) {
    platform::WavSound sound;
    ASSERT_TRUE(Decode(OtherFormatFile(c.afterPcmPart), sound));
    EXPECT_EQ(sound.format.formatTag, 2);
    EXPECT_EQ(sound.format.extra, c.extra);
    EXPECT_EQ(platform::FormatRecord(sound.format).size(), 18 + c.extra.size());
  }
}

TEST(WavReaderTest, FilesThatLieAreRefused) {
  WavRecipe good;
  good.channels = 2;
  good.data = std::vector<uint8_t>(64, 1);
  const std::vector<uint8_t> base = BuildWav(good);
  // Offsets in the built file: fmt chunk header at 12, its body at 20, the
  // data chunk header at 36, its body at 44.
  struct Lie {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> change;
  };
  auto put32At = [](std::vector<uint8_t>& f, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) f[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  const Lie lies[] = {
      {"not RIFF", [](auto& f) { f[0] = 'X'; }},
      {"not WAVE", [](auto& f) { f[8] = 'X'; }},
      {"format chunk under 16 bytes", [&](auto& f) { put32At(f, 16, 14); }},
      {"format chunk past the end", [&](auto& f) { put32At(f, 16, 100000); }},
      {"no format chunk", [](auto& f) { f[12] = 'X'; }},
      {"0 channels", [](auto& f) { f[22] = 0; }},
      {"rate 0", [&](auto& f) { put32At(f, 24, 0); }},
      {"odd block align", [](auto& f) { f[32] = 3; }},
      {"block align 0", [](auto& f) { f[32] = 0; }},
      {"12 bits per sample", [](auto& f) { f[34] = 12; }},
      {"average rate that does not match", [&](auto& f) { put32At(f, 28, 1234); }},
      {"data size of 4 GB", [&](auto& f) { put32At(f, 40, 0xFFFFFFFFu); }},
      {"data one byte past the end", [&](auto& f) { put32At(f, 40, 65); }},
      {"no data chunk", [](auto& f) { f[36] = 'X'; }},
  };
  for (const Lie& lie : lies) {
    SCOPED_TRACE(lie.what);
    std::vector<uint8_t> file = base;
    lie.change(file);
    platform::WavSound sound;
    EXPECT_FALSE(Decode(file, sound));
    EXPECT_TRUE(sound.data.empty());
  }
  // Every cut of the file ends inside some chunk it still announces.
  for (size_t size = 0; size < base.size(); ++size) {
    std::vector<uint8_t> cut(base.begin(), base.begin() + static_cast<std::ptrdiff_t>(size));
    platform::WavSound sound;
    EXPECT_FALSE(Decode(cut, sound)) << size;
  }
}

}  // namespace
