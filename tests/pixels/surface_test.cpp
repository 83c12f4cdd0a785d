// 16-bit surfaces: creation, keyed and unkeyed copies against a plain
// reference, copies inside one surface, refusal of rectangles that reach
// outside a surface, fills and the lost state.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/pixels.h"
#include "platform/surface.h"

namespace {

using platform::BlitResult;
using platform::Rect;
using platform::Surface;

// Owns its surface and releases it at the end of the scope, also when an ASSERT leaves the test
// early. It must not be copied, because both copies would release the same surface.
struct SurfacePtr {
  Surface* s;
  explicit SurfacePtr(int w, int h) : s(platform::CreateSurface(w, h)) {}
  ~SurfacePtr() { platform::ReleaseSurface(s); }
  Surface& operator*() const { return *s; }
  Surface* operator->() const { return s; }
};

// Pixels are written through a lock, as the library's own writers do, so a
// keyed copy never reads a stale run table.
void SetPixels(Surface& s, const std::vector<uint16_t>& values) {
  // The pitch is not used: rows follow each other without padding, so one copy fills the surface.
  // A failed ASSERT returns only from this function, and the calling test goes on.
  int pitch = 0;
  uint16_t* p = platform::Lock(s, pitch);
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(values.size(), s.pixels.size());
  std::copy(values.begin(), values.end(), p);
  platform::Unlock(s);
}

void FillPixels(Surface& s, uint16_t value) { SetPixels(s, std::vector<uint16_t>(s.pixels.size(), value)); }

void FillRandom(Surface& s, std::mt19937& random, uint16_t key) {
  std::vector<uint16_t> values(s.pixels.size());
  for (uint16_t& p : values) p = random() % 3 == 0 ? key : static_cast<uint16_t>(random());
  SetPixels(s, values);
}

// The copy as a plain per-pixel loop, reading the whole source first.
std::vector<uint16_t> ReferenceCopy(const Surface& dst, int x, int y, const Surface& src,
                                    const Rect& r, bool keyed) {
  // Writing into a copy leaves src untouched even when src and dst are the same surface, so this
  // also serves as the reference for overlapping moves. The rectangle must lie inside both
  // surfaces, as nothing is clipped here.
  std::vector<uint16_t> out = dst.pixels;
  for (int j = 0; j < r.Height(); ++j) {
    for (int i = 0; i < r.Width(); ++i) {
      const uint16_t p = src.pixels[(r.top + j) * src.width + r.left + i];
      if (keyed && src.hasKey && p == src.key) continue;
      out[(y + j) * dst.width + x + i] = p;
    }
  }
  return out;
}

TEST(Surface, NewSurfacesAreZeroFilledWithWholeRows) {
  SurfacePtr s(13, 7);
  ASSERT_NE(s.s, nullptr);
  EXPECT_EQ(s->pitch, 26);
  EXPECT_EQ(s->pixels.size(), 13u * 7u);
  for (uint16_t p : s->pixels) EXPECT_EQ(p, 0);
  for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {-1, 5}, {65536, 1}, {1, 65536}}) {
    EXPECT_EQ(platform::CreateSurface(w, h), nullptr) << w << " x " << h;
  }
}

TEST(Surface, CopiesMatchThePlainLoopAtEveryWidth) {
  std::mt19937 random(7);
  for (int width : {1, 2, 7, 8, 9, 15, 16, 17, 31, 33, 48, 96, 100}) {
    for (bool keyed : {false, true}) {
      SurfacePtr src(width + 3, 5);
      SurfacePtr dst(width + 10, 8);
      FillRandom(*src, random, 0x1234);
      FillRandom(*dst, random, 0x0);
      // The key is set for the unkeyed copies too, which must ignore it.
      platform::SetSourceKey(*src, 0x1234);
      // The target area ends 5 columns and 1 row short of the destination's edges, so a write that
      // goes too far lands in pixels that are compared.
      const Rect r{2, 1, 2 + width, 5};
      const std::vector<uint16_t> expected = ReferenceCopy(*dst, 5, 3, *src, r, keyed);
      // The first keyed copy blends, later ones go by the run table.
      for (int pass = 0; pass < 3; ++pass) {
        // The old pixels go back after each pass; otherwise the next pass would start from a
        // picture that already matches and prove nothing.
        std::vector<uint16_t> before = dst->pixels;
        EXPECT_EQ(platform::Blit(*dst, 5, 3, *src, r, keyed), BlitResult::Ok);
        EXPECT_EQ(dst->pixels, expected) << "width " << width << " keyed " << keyed << " pass " << pass;
        SetPixels(*dst, before);
      }
    }
  }
}

// Keyed copies keep a table of the source's opaque runs from the second
// copy on: every way of changing the source must show in the next copy.
TEST(Surface, KeyedCopiesFollowEveryChangeOfTheSource) {
  std::mt19937 random(3);
  SurfacePtr src(128, 16), dst(160, 40);
  int pitch = 0;
  uint16_t* p = platform::Lock(*src, pitch);
  // Bands of 40 pixels, opaque then key, counted on across the rows. As 128 is not a multiple of
  // 40, the band edges shift by 8 pixels per row. The | 1 keeps opaque pixels from being 0, the
  // key.
  for (int i = 0; i < 128 * 16; ++i) p[i] = (i / 40) % 2 ? 0 : static_cast<uint16_t>(random() | 1);
  // Row 7: runs of 1 to 11 pixels, one key pixel apart.
  for (int length = 1, x = 0; length <= 11; x += length + 1, ++length) {
    for (int i = 0; i < length + 1; ++i) p[7 * 128 + x + i] = i < length ? 0x0505 : 0;
  }
  platform::Unlock(*src);
  platform::SetSourceKey(*src, 0);
  // Some rectangles cut runs at their edges: in row 0, columns 39 and 40 are the last opaque pixel
  // and the first key pixel, and in row 7 the range 4 to 59 starts on a key pixel and ends inside
  // the run of 10 that begins at 54.
  const Rect rects[] = {{0, 0, 128, 16}, {5, 2, 97, 14}, {39, 0, 41, 16}, {100, 3, 128, 4},
                        {4, 7, 60, 8},   {9, 6, 10, 9}};
  // Each copy starts from a freshly filled target, so transparent pixels must show what was there
  // before. Three passes per step give the source time to get a run table again after the change,
  // which the checks at the end demand.
  auto copyAndCompare = [&](const char* step) {
    for (int pass = 0; pass < 3; ++pass) {
      for (const Rect& r : rects) {
        FillRandom(*dst, random, 0);
        const std::vector<uint16_t> expected = ReferenceCopy(*dst, 7, 9, *src, r, true);
        ASSERT_EQ(platform::Blit(*dst, 7, 9, *src, r, true), BlitResult::Ok);
        ASSERT_EQ(dst->pixels, expected) << step << " pass " << pass << " rect " << r.left;
      }
    }
    // The later passes went by the run table.
    EXPECT_EQ(src->runVersion, src->version) << step;
    EXPECT_TRUE(src->runsPay) << step;
  };
  copyAndCompare("first");
  // The pointer is fetched anew, since the earlier one ended with its Unlock. Row 5 becomes opaque
  // except for columns 10 to 19.
  p = platform::Lock(*src, pitch);
  for (int i = 0; i < 128; ++i) p[5 * 128 + i] = static_cast<uint16_t>(i >= 10 && i < 20 ? 0 : 7);
  platform::Unlock(*src);
  copyAndCompare("after a locked write");
  platform::Fill(*src, Rect{10, 0, 30, 16}, 0);
  copyAndCompare("after a fill");
  SurfacePtr other(128, 16);
  FillPixels(*other, 0x0F0F);
  platform::Blit(*src, 0, 0, *other, Rect{0, 0, 20, 8}, false);
  copyAndCompare("after a copy into it");
  // No pixel changes here, but the runs do: the block just copied in turns transparent and the
  // zeros turn opaque. A table tied to the pixels alone would be out of date.
  platform::SetSourceKey(*src, 0x0F0F);
  copyAndCompare("after a new key");
  platform::MarkLost(*src);
  // The restore sets the pixels to 0, so runs found in the old picture no longer hold.
  platform::Restore(*src);
  copyAndCompare("after a restore");
}

// A picture of thin lines far apart (like the shock field's sparks) is
// copied through blended spans around its lines, skipping the wide
// transparent areas between them.
TEST(Surface, ThinLinesGoThroughBlendedSpans) {
  std::mt19937 random(5);
  SurfacePtr src(250, 60), dst(300, 80);
  int pitch = 0;
  uint16_t* p = platform::Lock(*src, pitch);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 250; ++x) {
      // Two-pixel dashes three pixels apart, in bands 40 pixels apart.
      const bool line = x % 40 < 10 && x % 5 < 2;
      // The pitch is in bytes, so half of it steps one row of 16-bit pixels. In each band, columns
      // 0, 1, 5 and 6 are opaque and the next 33 are clear.
      p[y * (pitch / 2) + x] = line ? static_cast<uint16_t>(random() | 1) : 0;
    }
  platform::Unlock(*src);
  platform::SetSourceKey(*src, 0);
  // The second rectangle starts between two dashes and ends after column 200, the first half of a
  // dash; the third is one column wide and takes the second half of the dash at 40.
  const Rect rects[] = {{0, 0, 250, 60}, {3, 5, 201, 50}, {41, 0, 42, 60}};
  for (int pass = 0; pass < 3; ++pass) {
    for (const Rect& r : rects) {
      FillRandom(*dst, random, 0);
      const std::vector<uint16_t> expected = ReferenceCopy(*dst, 11, 7, *src, r, true);
      ASSERT_EQ(platform::Blit(*dst, 11, 7, *src, r, true), BlitResult::Ok);
      ASSERT_EQ(dst->pixels, expected) << "pass " << pass << " rect " << r.left;
    }
  }
  EXPECT_EQ(src->runVersion, src->version);
  // Equal pixels do not tell which path drew them, so the flags are checked as well.
  EXPECT_TRUE(src->runsAreSpans);
  EXPECT_TRUE(src->runsPay);
}

TEST(Surface, KeyedCopyWithoutKeyCopiesEverything) {
  SurfacePtr src(4, 1), dst(4, 1);
  // With no key set, 0 is an ordinary pixel value, and the keyed flag must not make it
  // transparent.
  SetPixels(*src, {0, 1, 0, 2});
  SetPixels(*dst, {9, 9, 9, 9});
  EXPECT_EQ(platform::Blit(*dst, 0, 0, *src, Rect{0, 0, 4, 1}, true), BlitResult::Ok);
  EXPECT_EQ(dst->pixels, (std::vector<uint16_t>{0, 1, 0, 2}));
}

TEST(Surface, CopiesWithinOneSurfaceReadTheOldPixels) {
  std::mt19937 random(11);
  // The 20 x 10 block moves by one pixel along each axis, by two on the diagonals, onto itself,
  // and clear of itself to columns 30 to 49. Copying left to right would overwrite pixels still to
  // be read when it moves right, and downward moves raise the same problem between rows.
  const struct {
    int x, y;
  } moves[] = {{6, 5}, {4, 5}, {5, 6}, {5, 4}, {7, 7}, {3, 3}, {5, 5}, {30, 5}};
  for (bool keyed : {false, true}) {
    for (auto move : moves) {
      SurfacePtr s(50, 20);
      FillRandom(*s, random, 0x00FF);
      platform::SetSourceKey(*s, 0x00FF);
      const Rect r{5, 5, 25, 15};
      const std::vector<uint16_t> expected = ReferenceCopy(*s, move.x, move.y, *s, r, keyed);
      EXPECT_EQ(platform::Blit(*s, move.x, move.y, *s, r, keyed), BlitResult::Ok);
      EXPECT_EQ(s->pixels, expected) << move.x << "," << move.y << " keyed " << keyed;
    }
  }
}

TEST(Surface, RefusesRectanglesReachingOutside) {
  SurfacePtr src(32, 32), dst(64, 48);
  FillPixels(*src, 0xABCD);
  // The 32 x 32 source fits the 64 x 48 target up to x = 32 and y = 16, so 33 and 17 are the first
  // refused positions. An empty rectangle succeeds without drawing, but its position is still
  // checked.
  struct Case {
    const char* label;
    int x, y;
    Rect r;
    BlitResult result;
  } cases[] = {
      {"whole source", 0, 0, {0, 0, 32, 32}, BlitResult::Ok},
      {"source left below 0", 0, 0, {-1, 0, 31, 32}, BlitResult::Refused},
      {"source top below 0", 0, 0, {0, -1, 32, 31}, BlitResult::Refused},
      {"source right past width", 0, 0, {1, 0, 33, 32}, BlitResult::Refused},
      {"source bottom past height", 0, 0, {0, 1, 32, 33}, BlitResult::Refused},
      {"inverted source", 0, 0, {10, 0, 5, 32}, BlitResult::Refused},
      {"destination left of 0", -1, 0, {0, 0, 32, 32}, BlitResult::Refused},
      {"destination above 0", 0, -1, {0, 0, 32, 32}, BlitResult::Refused},
      {"destination right edge", 33, 0, {0, 0, 32, 32}, BlitResult::Refused},
      {"destination bottom edge", 0, 17, {0, 0, 32, 32}, BlitResult::Refused},
      {"destination at the far corner", 32, 16, {0, 0, 32, 32}, BlitResult::Ok},
      {"zero width", 10, 10, {4, 4, 4, 10}, BlitResult::Ok},
      {"zero width outside", 2000000000, 10, {4, 4, 4, 10}, BlitResult::Refused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    FillPixels(*dst, 0);
    for (bool keyed : {false, true}) {
      EXPECT_EQ(platform::Blit(*dst, c.x, c.y, *src, c.r, keyed), c.result);
    }
    // A refused copy must leave the target untouched, not draw the part that would fit.
    const bool drew = std::count(dst->pixels.begin(), dst->pixels.end(), 0xABCD) > 0;
    EXPECT_EQ(drew, c.result == BlitResult::Ok && c.r.Width() > 0);
  }
}

TEST(Surface, FillsOnlyWholeRectanglesInside) {
  SurfacePtr s(10, 10);
  EXPECT_EQ(platform::Fill(*s, Rect{2, 3, 5, 4}, 7), BlitResult::Ok);
  int filled = 0;
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      const bool inside = x >= 2 && x < 5 && y == 3;
      EXPECT_EQ(s->pixels[y * 10 + x], inside ? 7 : 0);
      filled += inside;
    }
  }
  EXPECT_EQ(filled, 3);
  for (Rect r : {Rect{-1, 0, 5, 5}, Rect{0, 0, 11, 5}, Rect{0, 0, 5, 11}, Rect{5, 0, 4, 5}}) {
    EXPECT_EQ(platform::Fill(*s, r, 9), BlitResult::Refused);
  }
  EXPECT_EQ(std::count(s->pixels.begin(), s->pixels.end(), 9), 0);
}

TEST(Surface, LostSurfacesRefuseWorkUntilRestoredBlack) {
  SurfacePtr a(8, 8), b(8, 8);
  FillPixels(*a, 5);
  platform::MarkLost(*a);
  int pitch = 0;
  EXPECT_TRUE(platform::IsLost(*a));
  EXPECT_EQ(platform::Lock(*a, pitch), nullptr);
  EXPECT_EQ(platform::Blit(*b, 0, 0, *a, Rect{0, 0, 8, 8}, false), BlitResult::Lost);
  EXPECT_EQ(platform::Blit(*a, 0, 0, *b, Rect{0, 0, 8, 8}, false), BlitResult::Lost);
  EXPECT_EQ(platform::Fill(*a, Rect{0, 0, 8, 8}, 1), BlitResult::Lost);
  platform::Restore(*a);
  EXPECT_FALSE(platform::IsLost(*a));
  for (uint16_t p : a->pixels) EXPECT_EQ(p, 0);
  // A surface that is not lost keeps its pixels through a restore.
  FillPixels(*b, 3);
  platform::Restore(*b);
  EXPECT_EQ(b->pixels[0], 3);
  uint16_t* pixels = platform::Lock(*b, pitch);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(pitch, 16);
  platform::Unlock(*b);
}

TEST(PixelLayout, PacksAndUnpacksBothLayouts) {
  platform::SetPixelLayout(platform::PixelLayout::Rgb555);
  EXPECT_EQ(platform::GetChannelMasks().red, 0x7C00u);
  EXPECT_EQ(platform::PackRgb(255, 255, 255), 0x7FFF);
  uint8_t r, g, b;
  platform::UnpackRgb(0x7FFF, r, g, b);
  // Unpacking shifts the bits back up without repeating them, so white comes back as 31 << 3 = 248
  // and not 255, unlike in the BMP decoder.
  EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{248, 248, 248}));
  platform::SetPixelLayout(platform::PixelLayout::Rgb565);
  EXPECT_EQ(platform::GetChannelMasks().green, 0x07E0u);
  EXPECT_EQ(platform::PackRgb(255, 255, 255), 0xFFFF);
  // 4 is the smallest green that survives in 6 bits: 4 >> 2 is 1, which lands in bit 5.
  EXPECT_EQ(platform::PackRgb(0, 4, 0), 0x0020);
  platform::UnpackRgb(0x07E0, r, g, b);
  EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{0, 252, 0}));
}

}  // namespace
