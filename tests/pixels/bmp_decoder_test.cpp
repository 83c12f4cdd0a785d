// The BMP decoder: every supported depth and orientation, the reduction to
// 16 bits, refusal of inconsistent headers, and no read past the data on
// truncated or mutated files.
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "platform/bitmap.h"
#include "platform/pixels.h"
#include "tests/pixels/bmp_builder.h"

namespace {

using bmptest::BmpRecipe;
using bmptest::BuildBmp;

// The 3 x 2 picture every format case encodes (odd width: rows are padded).
const std::vector<uint32_t> kColours = {0xFF0000, 0x00FF00, 0x0000FF,
                                        0xFFFFFF, 0x000000, 0x808080};

bool Decode(const std::vector<uint8_t>& bytes, platform::Image& image) {
  // An exactly sized copy, so that a read past the end is caught by the
  // address sanitizer.
  std::vector<uint8_t> exact(bytes.begin(), bytes.end());
  return platform::DecodeBmp(exact.data(), exact.size(), image);
}

// Pixel k uses palette entry k, so at 4 and 8 bits the decoded picture is kColours itself. One bit
// can name only two entries, so that depth gets its own black and white palette and pixels, and
// ExpectedFor must be kept in step with them.
BmpRecipe Paletted(int bits) {
  BmpRecipe recipe;
  recipe.width = 3;
  recipe.height = 2;
  recipe.bits = bits;
  recipe.palette = kColours;
  if (bits == 1) {
    recipe.palette = {0x000000, 0xFFFFFF};
  } else {
    recipe.pixels = {0, 1, 2, 3, 4, 5};
  }
  if (bits == 1) recipe.pixels = {1, 0, 1, 0, 1, 1};
  return recipe;
}

std::vector<uint32_t> ExpectedFor(const BmpRecipe& recipe) {
  if (recipe.bits == 1) return {0xFFFFFF, 0, 0xFFFFFF, 0, 0xFFFFFF, 0xFFFFFF};
  return kColours;
}

// Stores each colour as one pixel value of 16, 24 or 32 bits. Compression stays 0, so no masks are
// written; a caller that sets it to 3 must fill in the masks too.
BmpRecipe Direct(int bits, bool topDown) {
  BmpRecipe recipe;
  recipe.width = 3;
  recipe.height = 2;
  recipe.bits = bits;
  recipe.topDown = topDown;
  for (uint32_t c : kColours) {
    const uint32_t r = c >> 16 & 0xFF, g = c >> 8 & 0xFF, b = c & 0xFF;
    if (bits == 16) {
      recipe.pixels.push_back((r >> 3) << 10 | (g >> 3) << 5 | b >> 3);  // 5-5-5
    } else {
      recipe.pixels.push_back(c);
    }
  }
  return recipe;
}

TEST(BmpDecoder, DecodesEveryDepthAndOrientation) {
  struct Case {
    const char* label;
    BmpRecipe recipe;
    std::vector<uint32_t> expected;
  };
  std::vector<Case> cases;
  cases.push_back({"24 bottom-up", Direct(24, false), kColours});
  cases.push_back({"24 top-down", Direct(24, true), kColours});
  cases.push_back({"32 plain", Direct(32, false), kColours});
  cases.push_back({"32 top-down", Direct(32, true), kColours});
  for (int bits : {1, 4, 8}) {
    BmpRecipe recipe = Paletted(bits);
    cases.push_back({"paletted", recipe, ExpectedFor(recipe)});
  }
  // The short header goes with palette entries of 3 bytes, so six colours fill 18 bytes and the
  // pixels begin at 14 + 12 + 18 = 44.
  BmpRecipe core = Paletted(8);
  core.coreHeader = true;
  cases.push_back({"core header", core, kColours});

  // 16 bits: 5-5-5 without masks; its 5-bit channels widen by repeating
  // their bits, so 0x808080 becomes 0x848484.
  std::vector<uint32_t> widened = kColours;
  // 0x80 is stored as the five bits 10000 and widens to 10000100, which is 0x84. The other colours
  // have only channels of 0 or 31, which widen to 0x00 and 0xFF, so entry 5 alone differs.
  widened[5] = 0x848484;
  cases.push_back({"16 plain (5-5-5)", Direct(16, false), widened});

  BmpRecipe rgb565;
  rgb565.width = 3;
  rgb565.height = 2;
  rgb565.bits = 16;
  rgb565.compression = 3;
  rgb565.masks[0] = 0xF800;
  rgb565.masks[1] = 0x07E0;
  rgb565.masks[2] = 0x001F;
  rgb565.pixels = {0xF800, 0x07E0, 0x001F, 0xFFFF, 0x0000, 0x8410};
  // Green has 6 bits here: in 0x8410 it is 100000, which widens to 10000010 or 0x82, while red and
  // blue are 10000 and widen to 0x84.
  cases.push_back({"16 bit fields (5-6-5)", rgb565, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0, 0x848284}});

  BmpRecipe bgr32 = Direct(32, false);
  bgr32.compression = 3;
  bgr32.masks[0] = 0x000000FF;
  bgr32.masks[1] = 0x0000FF00;
  bgr32.masks[2] = 0x00FF0000;
  // The masks name the low byte red, so red and blue trade places in the stored words: 0xFF0000 is
  // written as 0x0000FF. Decoding without regard to the masks would give swapped colours.
  for (uint32_t& p : bgr32.pixels) p = (p & 0xFF) << 16 | (p & 0xFF00) | (p >> 16 & 0xFF);
  cases.push_back({"32 bit fields (swapped)", bgr32, kColours});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    platform::Image image;
    ASSERT_TRUE(Decode(BuildBmp(c.recipe), image));
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.rgb, c.expected);
  }
}

TEST(BmpDecoder, PaletteIndexPastThePaletteIsBlack) {
  BmpRecipe recipe = Paletted(8);
  // The header declares two entries, yet an 8-bit index can reach 255. Indices 2, 200 and 255 must
  // give black rather than the bytes that follow the palette.
  recipe.palette = {0xFFFFFF, 0x123456};
  recipe.pixels = {0, 1, 2, 200, 255, 1};
  platform::Image image;
  ASSERT_TRUE(Decode(BuildBmp(recipe), image));
  EXPECT_EQ(image.rgb, (std::vector<uint32_t>{0xFFFFFF, 0x123456, 0, 0, 0, 0x123456}));
}

TEST(BmpDecoder, ReducesToBothLayoutsByDroppingLowBits) {
  platform::Image image;
  image.width = 4;
  image.height = 1;
  // 0x080408 holds the lowest bit that survives in each 5-6-5 channel, giving 1 << 11 | 1 << 5 | 1
  // = 0x0821; in 5-5-5 its green of 4 is lost and 0x0401 remains. 0x070307 is one less in each
  // channel and falls to 0, so nothing is rounded up.
  image.rgb = {0xFFFFFF, 0x080408, 0x070307, 0xF8FC00};
  struct Case {
    platform::PixelLayout layout;
    std::vector<uint16_t> expected;
  } cases[] = {
      {platform::PixelLayout::Rgb565, {0xFFFF, 0x0821, 0x0000, 0xFFE0}},
      {platform::PixelLayout::Rgb555, {0x7FFF, 0x0401, 0x0000, 0x7FE0}},
  };
  for (const Case& c : cases) {
    platform::SetPixelLayout(c.layout);
    platform::Surface* surface = platform::SurfaceFromImage(image);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->pixels, c.expected);
    platform::ReleaseSurface(surface);
  }
  // The layout is not tied to a surface and outlives this test. The loop ends on 5-5-5, which
  // later tests would otherwise inherit.
  platform::SetPixelLayout(platform::PixelLayout::Rgb565);
}

// Writes a 32-bit little-endian value into a built file.
void Poke32(std::vector<uint8_t>& bytes, size_t at, uint32_t v) {
  for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<uint8_t>(v >> (8 * k));
}

TEST(BmpDecoder, RefusesInconsistentHeaders) {
  // An 86-byte file: 54 bytes of headers, 24 of palette, then two rows of 4 bytes from offset 78.
  // Each case changes one field in a fresh copy, so a refusal comes from that field. Width 40, for
  // instance, is in range, but its two rows need 80 bytes where 8 are left.
  const std::vector<uint8_t> good = BuildBmp(Paletted(8));
  struct Case {
    const char* label;
    size_t at;
    uint32_t value;
    int bytes;
  } cases[] = {
      {"magic", 0, 'X', 1},
      {"header size 20", 14, 20, 4},
      {"header size past the file", 14, 100000, 4},
      {"width 0", 18, 0, 4},
      {"width 65536", 18, 65536, 4},
      {"negative width", 18, static_cast<uint32_t>(-3), 4},
      {"height 0", 22, 0, 4},
      {"height 65536", 22, 65536, 4},
      {"top-down height -65536", 22, static_cast<uint32_t>(-65536), 4},
      {"height INT_MIN", 22, static_cast<uint32_t>(INT_MIN), 4},
      {"bit count 2", 28, 2, 2},
      {"bit count 64", 28, 64, 2},
      {"run-length compression", 30, 1, 4},
      {"bit fields on 8 bits", 30, 3, 4},
      {"palette of 257", 46, 257, 4},
      {"pixels past the file", 10, 0x7FFFFFF0, 4},
      {"pixels inside the header", 10, 20, 4},
      {"rows past the file", 18, 40, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<uint8_t> bytes = good;
    if (c.bytes == 1) {
      bytes[c.at] = static_cast<uint8_t>(c.value);
    } else if (c.bytes == 2) {
      bytes[c.at] = static_cast<uint8_t>(c.value);
      bytes[c.at + 1] = static_cast<uint8_t>(c.value >> 8);
    } else {
      Poke32(bytes, c.at, c.value);
    }
    platform::Image image;
    EXPECT_FALSE(Decode(bytes, image));
  }
  // Without a pixel offset the declared palette must fit in the file; with
  // one, it ends where the pixels begin.
  std::vector<uint8_t> bytes = good;
  // 200 entries would end at 54 + 800 = 854, far past the 86 bytes of the file. The pixel offset
  // of 78 leaves room for six, so the file decodes until that offset is zeroed.
  Poke32(bytes, 46, 200);
  platform::Image image;
  EXPECT_TRUE(Decode(bytes, image));
  Poke32(bytes, 10, 0);
  EXPECT_FALSE(Decode(bytes, image));
}

TEST(BmpDecoder, RefusesAPictureOfTooManyPixels) {
  // 65535 x 1025 one-bit pixels fit in 8 MiB of file but would decode to
  // 256 MiB; the decoder refuses before allocating anything.
  std::vector<uint8_t> bytes = BuildBmp(Paletted(1));
  const uint32_t offset = bytes[10] | (bytes[11] << 8) | (bytes[12] << 16) | (bytes[13] << 24);
  Poke32(bytes, 18, 65535);
  Poke32(bytes, 22, 1025);
  // A row of 65535 bits is padded to 8192 bytes, so the file really holds all 1025 rows, and
  // neither side exceeds 65535. That leaves the pixel count as the reason to refuse.
  bytes.resize(offset + size_t{8192} * 1025, 0xA5);
  platform::Image image;
  EXPECT_FALSE(Decode(bytes, image));
  EXPECT_TRUE(image.rgb.empty());
}

TEST(BmpDecoder, RefusesEveryTruncation) {
  std::vector<BmpRecipe> recipes = {Direct(24, false), Direct(32, true), Paletted(4), Paletted(1)};
  BmpRecipe masked = Direct(32, false);
  masked.compression = 3;
  masked.masks[0] = 0xFF0000;
  masked.masks[1] = 0xFF00;
  masked.masks[2] = 0xFF;
  recipes.push_back(masked);
  for (const BmpRecipe& recipe : recipes) {
    const std::vector<uint8_t> bytes = BuildBmp(recipe);
    const size_t stride = (static_cast<size_t>(recipe.width) * recipe.bits + 31) / 32 * 4;
    const size_t lastRowPixels = (static_cast<size_t>(recipe.width) * recipe.bits + 7) / 8;
    // The padding of the last row in the file may be missing. The 24-bit file has 78 bytes and
    // uses 9 of the 12 in that row, so prefixes of 75 to 77 bytes decode and shorter ones fail.
    // The 32-bit rows have no padding, so each cut there is refused.
    const size_t minimum = bytes.size() - stride + lastRowPixels;
    for (size_t size = 0; size < bytes.size(); ++size) {
      std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<long>(size));
      platform::Image image;
      EXPECT_EQ(platform::DecodeBmp(prefix.data(), prefix.size(), image), size >= minimum)
          << "bits " << recipe.bits << " size " << size;
    }
  }
  platform::Image image;
  EXPECT_FALSE(platform::DecodeBmp(nullptr, 100, image));
}

TEST(BmpDecoder, SurvivesMutatedFiles) {
  std::vector<std::vector<uint8_t>> seeds = {BuildBmp(Direct(24, false)), BuildBmp(Paletted(8)),
                                             BuildBmp(Paletted(1)), BuildBmp(Direct(16, true))};
  BmpRecipe masked = Direct(32, false);
  masked.compression = 3;
  masked.masks[0] = 0xFF0000;
  masked.masks[1] = 0xFF00;
  masked.masks[2] = 0xFF;
  seeds.push_back(BuildBmp(masked));
  std::mt19937 random(12345);
  int decoded = 0;
  for (int round = 0; round < 40000; ++round) {
    std::vector<uint8_t> bytes = seeds[round % seeds.size()];
    const int mutations = 1 + static_cast<int>(random() % 4);
    for (int m = 0; m < mutations; ++m) {
      // Mostly the headers, where the sizes and offsets live.
      const size_t limit = random() % 4 == 0 ? bytes.size() : std::min<size_t>(bytes.size(), 70);
      const size_t at = random() % limit;
      switch (random() % 4) {
        case 0: bytes[at] = static_cast<uint8_t>(random()); break;
        case 1: bytes[at] ^= static_cast<uint8_t>(1u << (random() % 8)); break;
        case 2: bytes[at] = random() % 2 ? 0xFF : 0x00; break;
        case 3: bytes.resize(random() % (bytes.size() + 1)); break;
      }
      // The resize can cut the file to nothing. Another mutation would then take random() modulo
      // 0, so the loop has to stop; Decode still gets the empty file.
      if (bytes.empty()) break;
    }
    platform::Image image;
    // Refusal is a correct answer for a damaged file, so only accepted files are checked for sides
    // in range and one colour per pixel.
    if (Decode(bytes, image)) {
      ++decoded;
      ASSERT_GE(image.width, 1);
      ASSERT_LE(image.width, 65535);
      ASSERT_GE(image.height, 1);
      ASSERT_LE(image.height, 65535);
      ASSERT_EQ(image.rgb.size(), static_cast<size_t>(image.width) * image.height);
    }
  }
  // Mutations in the pixels keep many files valid: the loop reached the
  // pixel decoding, not only the header checks.
  EXPECT_GT(decoded, 1000);
}

}  // namespace
