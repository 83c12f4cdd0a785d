// The showcase's sounds as the build writes them: standard PCM WAV files
// whose headers agree with their data, that really sound, and that start
// and end at silence so that none clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Reads each sound file whole into bytes and checks it twice, first its 44-byte header field by
// field, then its samples. The little-endian readers do no bounds check, so the test asserts the
// file size before header fields or samples are read. The sizes found in the header then set how
// many samples the peak and silence checks walk through.
uint32_t Read32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint32_t Read16(const std::vector<uint8_t>& b, size_t at) { return b[at] | (b[at + 1] << 8); }

// Sample i of the data as a share of full scale (-1 .. 1).
double Sample(const std::vector<uint8_t>& b, int bits, size_t i) {
  // Both widths scale so that full negative is exactly -1: 8-bit 0x00 gives -128 / 128, 16-bit
  // 0x8000 gives -32768 / 32768.
  if (bits == 8) return (static_cast<int>(b[44 + i]) - 0x80) / 128.0;
  return static_cast<int16_t>(Read16(b, 44 + 2 * i)) / 32768.0;
}

struct Expected {
  const char* name;
  uint32_t channels;
  uint32_t rate;
  uint32_t bits;
  double seconds;
};

TEST(GeneratedSoundsTest, AreConsistentPcmFilesThatSoundAndEndInSilence) {
  const Expected sounds[] = {{"tone.wav", 1, 22050, 16, 0.5},
                             {"noise.wav", 1, 11025, 8, 0.3},
                             {"chord.wav", 2, 44100, 16, 1.0},
                             {"melody.wav", 1, 22050, 16, 6.0}};
  for (const Expected& e : sounds) {
    SCOPED_TRACE(e.name);
    std::ifstream in(std::string(POKO_PROGRAM_DIR) + "/sound/" + e.name, std::ios::binary);
    // The skip leaves the whole test, so one missing file also ends the checks of the sounds after
    // it.
    if (!in) GTEST_SKIP() << "the tools were not built";
    const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(b.size(), 44u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(Read32(b, 4), b.size() - 8);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(Read32(b, 16), 16u);
    EXPECT_EQ(Read16(b, 20), 1u);  // PCM
    EXPECT_EQ(Read16(b, 22), e.channels);
    EXPECT_EQ(Read32(b, 24), e.rate);
    const uint32_t blockAlign = e.channels * e.bits / 8;
    EXPECT_EQ(Read32(b, 28), e.rate * blockAlign);
    EXPECT_EQ(Read16(b, 32), blockAlign);
    EXPECT_EQ(Read16(b, 34), e.bits);
    EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    const uint32_t dataSize = Read32(b, 40);
    // The frame count is cut to a whole number: noise.wav has 0.3 * 11025 = 3307.5, so 3307 frames
    // of one byte.
    EXPECT_EQ(dataSize, static_cast<uint32_t>(e.seconds * e.rate) * blockAlign);
    // RIFF chunks are padded to an even length, and the pad is not counted in the data size: 3307
    // bytes of noise make a file of 44 + 3307 + 1 = 3352. This is an assert because the sample
    // loop relies on the size.
    ASSERT_EQ(b.size(), 44u + dataSize + (dataSize & 1));

    const size_t samples = dataSize / (e.bits / 8);
    double peak = 0;
    for (size_t i = 0; i < samples; ++i) peak = std::max(peak, std::abs(Sample(b, e.bits, i)));
    EXPECT_GT(peak, 0.2);
    EXPECT_LT(peak, 1.0);
    for (uint32_t c = 0; c < e.channels; ++c) {
      EXPECT_LT(std::abs(Sample(b, e.bits, c)), 0.02);
      // The last frame starts one sample per channel before the end; for the chord's 88200 samples
      // these are 88198 and 88199.
      EXPECT_LT(std::abs(Sample(b, e.bits, samples - e.channels + c)), 0.02);
    }
  }
}

}  // namespace
