// Back-buffer filters: blur and smoke of one colour, noise bounds, the
// mosaic, the zooms, and regions reaching past the back buffer.
#include <algorithm>
#include <cstdlib>

#include "tests/effects/effect_fixture.h"

namespace {

using FilterTest = EffectTest;

TEST_F(FilterTest, BlurAndSmokeOfOneColourChangeNothing) {
  const uint16_t colour = Pixel5(7, 14, 21);
  FillBack(colour);
  EXPECT_EQ(elDraw::BlurArea(10, 10, 50, 40), 1);
  EXPECT_EQ(elDraw::Smoke(100, 100, 50, 40), 1);
  EXPECT_EQ(elDraw::Smoke(0, 0, 800, 600), 1);  // reaches the last row: cut, not read past
  EXPECT_EQ(CountBack(colour), 800 * 600);
  // The fading versions lower each flagged channel by one.
  EXPECT_EQ(elDraw::BlurAreaFade(1, 0, 1, 10, 10, 3, 3), 1);
  EXPECT_EQ(BackPixel(11, 11), Pixel5(6, 14, 20));
  EXPECT_EQ(CountBack(colour), 800 * 600 - 1);
}

TEST_F(FilterTest, SmokeMovesThePictureUpOneRow) {
  // A bright row at 20 in a dark region: after one pass row 19 holds either
  // the row itself or its blur with the dark rows, never anything else.
  FillBack(0);
  for (int x = 0; x < 40; ++x) SetBackPixel(x, 20, Pixel5(31, 31, 31));
  ASSERT_EQ(elDraw::Smoke(0, 10, 40, 20), 1);
  int copied = 0;
  for (int x = 1; x < 39; ++x) {
    const uint16_t p = BackPixel(x, 19);
    EXPECT_TRUE(p == Pixel5(31, 31, 31) || p == Pixel5(15, 15, 15)) << x;
    copied += p == Pixel5(31, 31, 31);
  }
  EXPECT_GT(copied, 0);
}

// The smoke pass as a plain walk: a run counter and the noise decide, pixel
// by pixel in reading order, whether (x + i, y + j) takes the pixel below it
// or the mean of that pixel's four neighbours.
struct SmokeReference {
  int position = 0;
  void Pass(std::vector<uint16_t>& screen, int x, int y, int w, int h, const bool fade[3]) {
    int run = 0;
    auto at = [&](int px, int py) -> uint16_t& { return screen[static_cast<size_t>(py) * 800 + px]; };
    const PixelFormatRecord& f = PixelFormat;
    const int shifts[3] = {f.redShift5, f.greenShift5, f.blueShift5};
    for (int j = 1; j <= h - 2; ++j) {
      for (int i = 1; i <= w - 2; ++i) {
        const int px = x + i, py = y + j + 1;
        const uint16_t p = at(px, py);
        ++run;
        if (run < NoiseTable[position]) {
          const uint16_t n[4] = {at(px - 1, py), at(px + 1, py), at(px, py - 1), at(px, py + 1)};
          uint16_t out = 0;
          for (int c = 0; c < 3; ++c) {
            int sum = 0;
            for (uint16_t q : n) sum += SplitTable[q][c];
            int mean = sum >> 2;
            if (fade[c] && mean > 0) --mean;
            out |= static_cast<uint16_t>(mean << shifts[c]);
            // A channel that comes out as it was keeps its low bit.
            if (mean == SplitTable[p][c]) {
              const uint32_t masks[3] = {f.redMask, f.greenMask, f.blueMask};
              out |= static_cast<uint16_t>(p & masks[c] & ~(31u << shifts[c]));
            }
          }
          at(px, py - 1) = out;
        } else {
          at(px, py - 1) = p;
          run = 0;
          position = position < 9999 ? position + 1 : std::rand() % 1000;
        }
      }
    }
  }
};

TEST_F(FilterTest, SmokePassesMatchThePlainWalk) {
  const bool none[3] = {false, false, false}, some[3] = {true, false, true};
  const struct {
    const bool* fade;
    int (*pass)(int x, int y, int w, int h);
  } members[] = {{none, [](int x, int y, int w, int h) { return elDraw::Smoke(x, y, w, h); }},
                 {some, [](int x, int y, int w, int h) { return elDraw::SmokeFade(1, 0, 1, x, y, w, h); }}};
  for (platform::PixelLayout layout : kLayouts) {
    StartLayer(layout);
    for (const auto& member : members) {
      std::srand(7);
      for (int i = 0; i < 800 * 600; ++i) {
        SetBackPixel(i % 800, i / 800, static_cast<uint16_t>(std::rand() & PixelFormat.fullMask));
      }
      std::vector<uint16_t> screen = elDraw::BackBuffer()->pixels;
      // Each member's noise position is its own: find the one that gives
      // its first pass, then follow it through passes that wrap the table.
      ASSERT_EQ(member.pass(100, 100, 20, 10), 1);
      const std::vector<uint16_t> first = elDraw::BackBuffer()->pixels;
      // A pass changes rows 101..108 of the region only.
      SmokeReference reference;
      bool found = false;
      std::vector<uint16_t> trial = screen;
      const size_t from = 100 * 800, to = 112 * 800;
      for (int start = 0; start < 10000 && !found; ++start) {
        std::copy(screen.begin() + from, screen.begin() + to, trial.begin() + from);
        reference.position = start;
        reference.Pass(trial, 100, 100, 20, 10, member.fade);
        found = std::equal(trial.begin() + from, trial.begin() + to, first.begin() + from);
      }
      ASSERT_TRUE(found);
      ASSERT_EQ(trial, first);
      screen = trial;
      for (int pass = 0; pass < 40; ++pass) {
        const int x = pass % 7 * 90, y = pass % 5 * 100, w = 70 + pass % 3;
        std::srand(static_cast<unsigned>(pass));
        reference.Pass(screen, x, y, w, 60, member.fade);
        std::srand(static_cast<unsigned>(pass));
        ASSERT_EQ(member.pass(x, y, w, 60), 1);
        ASSERT_TRUE(elDraw::BackBuffer()->pixels == screen) << "pass " << pass;
      }
    }
  }
}

TEST_F(FilterTest, NoiseAddsAtMostTwoAndLeavesWhiteAlone) {
  const uint16_t white = static_cast<uint16_t>(PixelFormat.fullMask);
  FillBack(white);
  EXPECT_EQ(elDraw::Noise(0, 0, 0, 800, 600), 1);
  EXPECT_EQ(CountBack(white), 800 * 600);
  const uint16_t grey = Pixel5(10, 10, 10);
  FillBack(grey);
  EXPECT_EQ(elDraw::Noise(0, 0, 0, 100, 100), 1);
  EXPECT_EQ(elDraw::NoiseRGB(0, 1, 0, 0, 200, 0, 100, 100), 1);
  int changed = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 300; ++x) {
      int r, g, b;
      Channels(BackPixel(x, y), r, g, b);
      ASSERT_TRUE(r >= 10 && r <= 12 && g >= 10 && g <= 12 && b >= 10 && b <= 12) << x << "," << y;
      ASSERT_TRUE((r == g && g == b) || x >= 200) << x << "," << y;  // the plain noise adds one value to all
      if (x >= 200) {
        ASSERT_TRUE(r == 10 && b == 10) << x;  // only green took noise
      }
      changed += BackPixel(x, y) != grey;
    }
  }
  EXPECT_GT(changed, 0);
  EXPECT_EQ(BackPixel(150, 50), grey);
}

TEST_F(FilterTest, MosaicCellsTakeTheirCornerInsideTheCircle) {
  for (int i = 0; i < 800 * 20; ++i) SetBackPixel(i % 800, i / 800, static_cast<uint16_t>(i % 800 + 1));
  const std::vector<uint16_t> before = BackRect(0, 0, 800, 20);
  EXPECT_EQ(elDraw::Mosaic(400, 10, 8, 1), 1);
  EXPECT_EQ(BackRect(0, 0, 800, 20), before);
  EXPECT_EQ(elDraw::Mosaic(400, 10, 8, 4), 1);
  // Cells start at the area's corner (392, 2): the centre lies in the cell
  // from column 400, whose corner pixel is 401.
  EXPECT_EQ(BackPixel(401, 10), 401);
  EXPECT_EQ(BackPixel(403, 11), 401);
  EXPECT_EQ(BackPixel(399, 10), 397);
  // Outside the circle nothing changes.
  EXPECT_EQ(BackPixel(392, 2), before[2 * 800 + 392]);
  EXPECT_EQ(BackPixel(409, 10), before[10 * 800 + 409]);
}

TEST_F(FilterTest, ZoomDoublesIntoBlocks) {
  FillBack(0);
  SetBackPixel(100, 100, 0xAAAA);
  SetBackPixel(101, 100, 0xBBBB);
  ASSERT_EQ(elDraw::Zoom2(100, 100, 2, 1, 0), 1);
  EXPECT_EQ(BackRect(100, 100, 4, 2), (std::vector<uint16_t>{0xAAAA, 0xAAAA, 0xBBBB, 0xBBBB,
                                                             0xAAAA, 0xAAAA, 0xBBBB, 0xBBBB}));
  FillBack(0);
  SetBackPixel(10, 10, 0xCCCC);
  ASSERT_EQ(elDraw::Zoom4(10, 10, 1, 1, 1), 1);
  EXPECT_EQ(BackPixel(10, 10), 0xCCCC);
  // Sparse: the rest of the block is what the Buffer sprite held before.
  EXPECT_EQ(BackPixel(13, 13), ObjectPixel(0, 3, 3));
  // A region larger than the Buffer sprite can hold is cut to it.
  EXPECT_EQ(elDraw::Zoom4(0, 0, 800, 600, 0), 1);
  EXPECT_EQ(BackPixel(0, 0), BackPixel(3, 3));
}

}  // namespace
