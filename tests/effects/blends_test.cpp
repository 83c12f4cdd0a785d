// Blending copies: exact results per channel in both layouts, transparency
// of source 0, and the levels and strengths outside their ranges.
#include <bit>
#include <cmath>

#include "tests/effects/effect_fixture.h"

namespace {

using BlendTest = EffectTest;

TEST_F(BlendTest, HalfOfWhiteOverBlackIsTheHalfMask) {
  const std::pair<platform::PixelLayout, uint16_t> cases[] = {
      {platform::PixelLayout::Rgb565, 0x7BEF}, {platform::PixelLayout::Rgb555, 0x3DEF}};
  for (auto [layout, expected] : cases) {
    StartLayer(layout);
    const uint16_t white = static_cast<uint16_t>(PixelFormat.fullMask);
    // 11 pixels wide, so both the eight-at-a-time part and the rest run; the
    // middle pixel is transparent.
    std::vector<uint16_t> pixels(11, white);
    pixels[5] = 0;
    const int object = MakePicture(11, 1, pixels);
    FillBack(0);
    EXPECT_EQ(elDraw::DrawHalf(10, 10, object, 0, 0, 11, 1), 1);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(BackPixel(10 + i, 10), i == 5 ? 0 : expected) << i;
  }
}

// For each member, the expected 5-bit channel from source s and destination
// d, checked over a grid of channel values in both layouts.
struct ChannelCase {
  const char* name;
  int (*draw)(int object);
  int (*expected)(const int* s, const int* d, int c);  // 5-bit channels
};

const ChannelCase kChannelCases[] = {
    {"fade 31 is the source", [](int o) { return elDraw::DrawFade(0, 0, 31, o, 0, 0, 8, 8); },
     [](const int* s, const int*, int c) { return s[c]; }},
    {"fade 0 is the destination", [](int o) { return elDraw::DrawFade(0, 0, 0, o, 0, 0, 8, 8); },
     [](const int*, const int* d, int c) { return d[c]; }},
    {"fade 12", [](int o) { return elDraw::DrawFade(0, 0, 12, o, 0, 0, 8, 8); },
     [](const int* s, const int* d, int c) { return std::max(s[c] - 19, 0) + std::max(d[c] - 12, 0); }},
    {"fade levels past the ends", [](int o) { return elDraw::DrawFadeRGB(0, 0, 99, -5, 31, o, 0, 0, 8, 8); },
     [](const int* s, const int* d, int c) { return c == 1 ? d[c] : s[c]; }},
    {"add", [](int o) { return elDraw::DrawAdd(0, 0, o, 0, 0, 8, 8); },
     [](const int* s, const int* d, int c) { return std::min(s[c] + d[c], 31); }},
    {"add at strength 0.5", [](int o) { return elDraw::DrawAddLevel(0, 0, 0.5f, o, 0, 0, 8, 8); },
     [](const int* s, const int* d, int c) { return std::min(std::max(s[c] - 15, 0) + d[c], 31); }},
    {"add at strength 3 is a full add", [](int o) { return elDraw::DrawAddLevel(0, 0, 3.0f, o, 0, 0, 8, 8); },
     [](const int* s, const int* d, int c) { return std::min(s[c] + d[c], 31); }},
    {"subtract takes the source's red", [](int o) { return elDraw::DrawSubtract(0, 0, o, 0, 0, 8, 8); },
     [](const int* s, const int* d, int c) { return std::max(d[c] - s[0], 0); }},
};

TEST_F(BlendTest, TableMembersGiveTheirChannelFormula) {
  for (platform::PixelLayout layout : kLayouts) {
    StartLayer(layout);
    // Source and destination channel values over a grid; the source's
    // channels differ so a channel mix-up shows.
    std::vector<uint16_t> src, dst;
    for (int j = 0; j < 8; ++j) {
      for (int i = 0; i < 8; ++i) {
        src.push_back(Pixel5((i * 5) % 32, (j * 4 + 3) % 32, (i * 3 + j * 7) % 32 | 1));
        dst.push_back(Pixel5((j * 5 + 2) % 32, (i * 4) % 32, 31 - (i + j)));
      }
    }
    const int object = MakePicture(8, 8, src);
    for (const ChannelCase& c : kChannelCases) {
      for (int j = 0; j < 8; ++j) {
        for (int i = 0; i < 8; ++i) SetBackPixel(i, j, dst[j * 8 + i]);
      }
      ASSERT_EQ(c.draw(object), 1) << c.name;
      for (int k = 0; k < 64; ++k) {
        int s[3], d[3], out[3];
        Channels(src[k], s[0], s[1], s[2]);
        Channels(dst[k], d[0], d[1], d[2]);
        Channels(BackPixel(k % 8, k / 8), out[0], out[1], out[2]);
        for (int ch = 0; ch < 3; ++ch) {
          ASSERT_EQ(out[ch], c.expected(s, d, ch)) << c.name << " pixel " << k << " channel " << ch;
        }
      }
    }
  }
}

TEST_F(BlendTest, EveryPixelValueGivesTheTablesEntries) {
  // All 65536 values (within the layout's channels) over a destination of
  // other values, against FadeTable, SubAddTable and SubTable.
  for (platform::PixelLayout layout : kLayouts) {
    StartLayer(layout);
    const uint16_t full = static_cast<uint16_t>(PixelFormat.fullMask);
    std::vector<uint16_t> src(256 * 256), dst(256 * 256);
    for (int i = 0; i < 65536; ++i) {
      src[i] = static_cast<uint16_t>(i & full);
      dst[i] = static_cast<uint16_t>((i * 40503u + 12345u) & full);
    }
    const int object = MakePicture(256, 256, src);
    const struct {
      int level;  // fade level, or -1 add, -2 add at strength 0.5, -3 subtract, -4 and -5 alphas
    } cases[] = {{1}, {9}, {16}, {30}, {-1}, {-2}, {-3}, {-4}, {-5}};
    const float alphaOf[6] = {0, 0, 0, 0, 0.3f, 1.7f};
    for (auto c : cases) {
      for (int i = 0; i < 65536; ++i) SetBackPixel(i % 256, i / 256, dst[i]);
      if (c.level >= 0) elDraw::DrawFade(0, 0, c.level, object, 0, 0, 256, 256);
      if (c.level == -1) elDraw::DrawAdd(0, 0, object, 0, 0, 256, 256);
      if (c.level == -2) elDraw::DrawAddLevel(0, 0, 0.5f, object, 0, 0, 256, 256);
      if (c.level == -3) elDraw::DrawSubtract(0, 0, object, 0, 0, 256, 256);
      if (c.level <= -4) elDraw::DrawAlpha(0, 0, alphaOf[-c.level], object, 0, 0, 256, 256);
      for (int i = 0; i < 65536; ++i) {
        const uint8_t* s = SplitTable[src[i]];
        const uint8_t* d = SplitTable[dst[i]];
        uint16_t expected = dst[i];
        if (src[i] != 0) {
          expected = 0;
          for (int ch = 0; ch < 3; ++ch) {
            if (c.level >= 0) expected |= FadeTable[ch][31 - c.level][s[ch]][d[ch]];
            if (c.level == -1) expected |= SubAddTable[ch][0][s[ch]][d[ch]];
            if (c.level == -2) expected |= SubAddTable[ch][15][s[ch]][d[ch]];
            if (c.level == -3) expected |= SubTable[ch][d[ch]][s[0]];
            if (c.level <= -4) {
              // Native channels in single precision, kept within the channel.
              const uint32_t masks[3] = {PixelFormat.redMask, PixelFormat.greenMask, PixelFormat.blueMask};
              const int shift = std::countr_zero(masks[ch]);
              const int max = static_cast<int>(masks[ch] >> shift);
              const float a = alphaOf[-c.level];
              const float v = a * static_cast<float>((src[i] >> shift) & max) +
                              (1.0f - a) * static_cast<float>((dst[i] >> shift) & max);
              const int out = v <= 0.0f ? 0 : v >= static_cast<float>(max) ? max : static_cast<int>(v);
              expected |= static_cast<uint16_t>(out << shift);
            }
          }
        }
        ASSERT_EQ(BackPixel(i % 256, i / 256), expected) << "case " << c.level << " pixel " << i;
      }
    }
  }
}

TEST_F(BlendTest, FadeAtTheEndsIsAKeyedCopyOrNothing) {
  // Every value of 5-6-5 green, odd ones included.
  std::vector<uint16_t> pixels;
  for (int g = 0; g < 64; ++g) pixels.push_back(static_cast<uint16_t>((g << 5) | 0x0801));
  pixels[9] = 0;
  const int object = MakePicture(64, 1, pixels);
  FillBack(0x5AB5);
  ASSERT_EQ(elDraw::DrawFade(0, 0, 0, object, 0, 0, 64, 1), 1);
  EXPECT_EQ(CountBack(0x5AB5), 800 * 600);
  ASSERT_EQ(elDraw::DrawFade(0, 0, 31, object, 0, 0, 64, 1), 1);
  pixels[9] = 0x5AB5;
  EXPECT_EQ(BackRect(0, 0, 64, 1), pixels);
}

TEST_F(BlendTest, AlphaMixesNativeChannelsAndTruncates) {
  for (platform::PixelLayout layout : kLayouts) {
    StartLayer(layout);
    const PixelFormatRecord& f = PixelFormat;
    const int gMax = static_cast<int>(f.greenMask >> f.greenShift);
    auto native = [&](int r, int g, int b) {
      return static_cast<uint16_t>((r << f.redShift) | (g << f.greenShift) | (b << f.blueShift));
    };
    const int object = MakePicture(2, 1, {native(31, gMax, 3), 0});
    const float alphas[][3] = {{0.25f, 0.25f, 0.25f}, {1.0f, 0.0f, 0.5f}, {2.0f, -1.0f, NAN}};
    for (const auto& a : alphas) {
      SetBackPixel(0, 0, native(10, 7, 20));
      SetBackPixel(1, 0, 0x1234);
      ASSERT_EQ(elDraw::DrawAlphaRGB(0, 0, a[0], a[1], a[2], object, 0, 0, 2, 1), 1);
      const uint16_t out = BackPixel(0, 0);
      const int s[3] = {31, gMax, 3}, d[3] = {10, 7, 20};
      const int max[3] = {31, gMax, 31};
      const int shifts[3] = {f.redShift, f.greenShift, f.blueShift};
      for (int c = 0; c < 3; ++c) {
        const float v = a[c] * static_cast<float>(s[c]) + (1.0f - a[c]) * static_cast<float>(d[c]);
        // Past the ends the channel stops at its maximum or 0 (not a number: 0).
        const int expected = !(v > 0.0f) ? 0 : v >= static_cast<float>(max[c]) ? max[c] : static_cast<int>(v);
        EXPECT_EQ((out >> shifts[c]) & max[c], expected) << "alpha " << a[c] << " channel " << c;
      }
      EXPECT_EQ(BackPixel(1, 0), 0x1234);
    }
  }
}

TEST_F(BlendTest, GradientsStepAwayFromTheDestination) {
  // A column of source pixels over a white destination: past row 2 the
  // fade's step value falls by one every 2 rows, so more source shows.
  const uint16_t white = static_cast<uint16_t>(PixelFormat.fullMask);
  const int object = MakeSolid(1, 8, Pixel5(0, 0, 31));
  FillBack(white);
  ASSERT_EQ(elDraw::DrawFadeGradient(0, 0, 16, 16, 16, 1, 2, 2, object, 0, 0, 1, 8), 1);
  for (int j = 0; j < 8; ++j) {
    const int step = std::max(15 - (j > 2 ? (j - 2) / 2 : 0), 0);
    int r, g, b;
    Channels(BackPixel(0, j), r, g, b);
    EXPECT_EQ(r, 31 - (31 - step)) << j;  // max(0 - step, 0) + max(31 - (31 - step), 0)
    EXPECT_EQ(b, std::max(31 - step, 0) + step) << j;
  }
  // The alpha gradient along columns: at alpha 0 the destination weight
  // starts at 1 and falls by 1/32 per column after column 0.
  FillBack(white);
  ASSERT_EQ(elDraw::DrawAlphaGradient(0, 20, 0.0f, 0.0f, 0.0f, 0, 0, 1, object, 0, 0, 1, 1), 1);
  const int wide = MakeSolid(4, 1, Pixel5(0, 0, 31));
  ASSERT_EQ(elDraw::DrawAlphaGradient(0, 21, 0.0f, 0.0f, 0.0f, 0, 0, 1, wide, 0, 0, 4, 1), 1);
  EXPECT_EQ(BackPixel(0, 21), white);
  EXPECT_EQ(BackPixel(1, 21) >> PixelFormat.redShift, static_cast<int>(31.0f * (1.0f - 1.0f / 32)));
  // A spacing below 1 draws nothing.
  FillBack(white);
  EXPECT_EQ(elDraw::DrawFadeGradient(0, 0, 16, 16, 16, 1, 0, 0, object, 0, 0, 1, 8), 1);
  EXPECT_EQ(elDraw::DrawAlphaGradient(0, 0, 0.5f, 0.5f, 0.5f, 0, 0, -3, object, 0, 0, 1, 8), 1);
  EXPECT_EQ(CountBack(white), 800 * 600);
}

}  // namespace
