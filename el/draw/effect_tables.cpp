// Lookup tables the pixel effects read: sines, channel splits, fades,
// subtractions, thirds and noise.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "el/draw/draw_layer.h"

// Precomputes per-channel pixel arithmetic so that effects can index tables instead of
// calculating. SplitTable takes a 16-bit pixel apart into 5-bit values; the blend tables return
// results already shifted into their channel's place. Both builders read PixelFormat, so it must
// be filled in before BuildEffectTables runs. The sine table does not depend on it.
int32_t SineTable[450];
uint8_t SplitTable[65536][3];
uint16_t FadeTable[3][32][32][32];
uint16_t SubAddTable[3][32][32][32];
uint16_t SubTable[3][32][32];
uint16_t ThirdTable[94];
uint8_t NoiseTable[10000];

namespace elDraw {

namespace {

void BuildSplitTable() {
  const PixelFormatRecord& f = PixelFormat;
  const uint32_t redMax = f.redMask >> f.redShift;
  const uint32_t greenMax = f.greenMask >> f.greenShift;
  const uint32_t blueMax = f.blueMask >> f.blueShift;
  // Pixel values no channel combination reaches, such as those with bit 15 set in a 15-bit format,
  // stay 0.
  for (auto& entry : SplitTable) entry[0] = entry[1] = entry[2] = 0;
  for (uint32_t r = 0; r <= redMax; ++r) {
    for (uint32_t g = 0; g <= greenMax; ++g) {
      for (uint32_t b = 0; b <= blueMax; ++b) {
        const uint32_t index = ((r << f.redShift) + (g << f.greenShift) + b) & 0xFFFF;
        // A 6-bit channel is halved to fit the 32-step tables: 63 becomes 31.
        SplitTable[index][0] = static_cast<uint8_t>(redMax == 63 ? r / 2 : r);
        SplitTable[index][1] = static_cast<uint8_t>(greenMax == 63 ? g / 2 : g);
        SplitTable[index][2] = static_cast<uint8_t>(blueMax == 63 ? b / 2 : b);
      }
    }
  }
}

void BuildBlendTables() {
  const uint16_t shifts[3] = {PixelFormat.redShift5, PixelFormat.greenShift5,
                              PixelFormat.blueShift5};
  for (int c = 0; c < 3; ++c) {
    for (int a = 0; a < 32; ++a) {
      for (int b = 0; b < 32; ++b) {
        for (int d = 0; d < 32; ++d) {
          // a = 0 gives b, a = 31 gives d. The terms peak at 31 - a and a, so the sum needs no
          // clamp.
          const int fade = std::max(b - a, 0) + std::max(d - (31 - a), 0);
          // Capped at 31, or the sum would carry into the neighbouring channel.
          const int subAdd = std::min(std::max(b - a, 0) + d, 31);
          FadeTable[c][a][b][d] = static_cast<uint16_t>(fade << shifts[c]);
          SubAddTable[c][a][b][d] = static_cast<uint16_t>(subAdd << shifts[c]);
        }
      }
    }
    for (int b = 0; b < 32; ++b) {
      for (int d = 0; d < 32; ++d) {
        SubTable[c][b][d] = static_cast<uint16_t>(std::max(b - d, 0) << shifts[c]);
      }
    }
  }
}

}  // namespace

void BuildSineTable() {
  for (int i = 0; i < 360; ++i) {
    // Scaled by 360 and truncated towards zero: entry 90 is 360, entry 1 is 6.
    SineTable[i] = static_cast<int32_t>(360.0 * std::sin(i * std::numbers::pi / 180.0));
  }
  // Entries 360..449 repeat 0..89, so the cosine of i is entry i + 90.
  for (int i = 360; i < 450; ++i) SineTable[i] = SineTable[i - 360];
}

void BuildEffectTables() {
  BuildSplitTable();
  BuildBlendTables();
  // Three 5-bit values add up to at most 93, whose third is 31.
  for (int s = 0; s < 94; ++s) ThirdTable[s] = static_cast<uint16_t>(s / 3);
  for (uint8_t& n : NoiseTable) n = static_cast<uint8_t>(std::rand() % 3);
}

}  // namespace elDraw
