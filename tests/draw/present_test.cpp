// Presentation: the plain copy to the window, the pattern wipe in both
// directions, the slide and line wipes and their guards, and the scroll
// screen.
#include "platform/keys.h"
#include "platform/present.h"
#include "tests/draw/draw_fixture.h"

namespace {

class PresentTest : public DrawTest {
 protected:
  void TearDown() override {
    // Run any wipe out so that the next test starts idle.
    for (int i = 0; i < 12 && elDraw::WipeCounter() != 0; ++i) elDraw::Present();
    elDraw::SetWipe(0, 0);
    if (elDraw::ScrollScreenShown()) elDraw::ToggleScrollScreen();
    elInputState.scrollScreenKey = 0;
    DrawTest::TearDown();
  }

  // Fills the Screen sprite (object 1) with rows numbered 1.. so a copied
  // row tells where it came from.
  static void NumberScreenSpriteRows() {
    WritePixels(1, [](uint16_t* pixels, int width) {
      for (int y = 0; y < 600; ++y) std::fill_n(pixels + y * width, width, static_cast<uint16_t>(y + 1));
    });
  }
};

TEST_F(PresentTest, PresentCopiesTheBackBufferToTheWindow) {
  FillBack(0x1357);
  const int before = platform::PresentCountForTesting();
  elDraw::Present();
  EXPECT_EQ(platform::PresentCountForTesting(), before + 1);
  const platform::Surface* frame = platform::LastPresentedFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->pixels, elDraw::BackBuffer()->pixels);
  elDraw::SetVSync(0);
  elDraw::Present();
  EXPECT_EQ(platform::PresentCountForTesting(), before + 2);
  elDraw::SetVSync(1);
}

TEST_F(PresentTest, PatternWipeShowsTenFramesEachWay) {
  // Frame f of the strip is filled with the value f + 1.
  std::vector<uint32_t> rgb(640 * 48);
  WritePicture("BMP/wipe.bmp", 640, 48, rgb);
  const int pattern = elDraw::SetWipePattern("BMP\\wipe.bmp");
  ASSERT_EQ(pattern, 4);
  WritePixels(pattern, [](uint16_t* pixels, int width) {
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 640; ++x) pixels[y * width + x] = static_cast<uint16_t>(x / 64 + 1);
    }
  });
  const struct {
    void (*start)();
    int firstFrame, step;
  } directions[] = {{elDraw::WipeOut, 0, 1}, {elDraw::WipeIn, 9, -1}};
  for (const auto& d : directions) {
    d.start();
    for (int k = 0; k < 10; ++k) {
      ASSERT_NE(elDraw::WipeCounter(), 0);
      elDraw::ClearScreen();
      elDraw::Present();
      const uint16_t expected = static_cast<uint16_t>(d.firstFrame + d.step * k + 1);
      EXPECT_EQ(BackPixel(0, 0), expected);
      EXPECT_EQ(BackPixel(639, 479), expected);
      EXPECT_EQ(BackPixel(640, 0), 0);  // the tiles cover 640 x 480 only
      EXPECT_EQ(BackPixel(0, 480), 0);
    }
    EXPECT_EQ(elDraw::WipeCounter(), 0);
    EXPECT_EQ(elDraw::WipeStep(), 0);
  }
}

TEST_F(PresentTest, SetWipeRefusesTypesItCannotRun) {
  const struct {
    int type, length, result;
  } cases[] = {{0, 0, 1}, {1, 0, 1}, {2, 0, 0}, {12, -3, 0}, {12, 1, 1},
               {13, 5, 0}, {-1, 5, 0}, {5, 10, 1}};
  for (const auto& c : cases) EXPECT_EQ(elDraw::SetWipe(c.type, c.length), c.result) << c.type;
}

TEST_F(PresentTest, EveryWipeTypeRunsItsTenFramesInsideTheScreen) {
  NumberScreenSpriteRows();
  for (int type = 1; type <= 12; ++type) {
    for (int length : {1, 3, 10, 20}) {
      ASSERT_EQ(elDraw::SetWipe(type, length), 1);
      for (void (*start)() : {elDraw::WipeOut, elDraw::WipeIn}) {
        start();
        for (int k = 0; k < 10; ++k) elDraw::Present();
        EXPECT_EQ(elDraw::WipeCounter(), 0) << type << "/" << length;
      }
    }
  }
}

TEST_F(PresentTest, SlideWipesMoveTheScreenSprite) {
  NumberScreenSpriteRows();
  // Type 6 slides down by (H / N) x (N - c + 1): with N = 10, frame 1 is
  // 600 rows down (off screen), frame 10 is 60 rows down.
  elDraw::SetWipe(6, 10);
  elDraw::WipeOut();
  for (int k = 1; k <= 10; ++k) {
    elDraw::ClearScreen();
    elDraw::Present();
    const int offset = 60 * (10 - k + 1);
    if (offset < 600) {
      EXPECT_EQ(BackPixel(0, offset), 1) << k;
      EXPECT_EQ(BackPixel(0, 599), 600 - offset) << k;
    }
    if (offset > 0) {
      EXPECT_EQ(BackPixel(0, std::min(offset, 600) - 1), 0) << k;
    }
  }
  // Type 11 uncovers (W / N) x c columns from the left.
  elDraw::SetWipe(11, 10);
  elDraw::WipeOut();
  elDraw::ClearScreen();
  elDraw::Present();
  EXPECT_EQ(BackPixel(79, 5), 6);
  EXPECT_EQ(BackPixel(80, 5), 0);
}

TEST_F(PresentTest, ShiftedRowsStopShiftingWhenTheModulusRunsOut) {
  NumberScreenSpriteRows();
  // With N = 5 the counter passes N: from c = 6 on, 2(N - c) + 2 <= 0 and
  // every row is copied unshifted.
  elDraw::SetWipe(3, 5);
  elDraw::WipeOut();
  for (int k = 1; k <= 5; ++k) elDraw::Present();
  elDraw::ClearScreen();
  elDraw::Present();  // c = 6
  for (int y = 0; y < 600; ++y) {
    ASSERT_EQ(BackPixel(0, y), y % 6 == 0 ? 0 : y + 1) << y;
    ASSERT_EQ(BackPixel(799, y), y % 6 == 0 ? 0 : y + 1) << y;
  }
}

class ScrollScreenTest : public PresentTest {
 protected:
  void SetUp() override {
    PresentTest::SetUp();
    FrameStep = 0.1f;
    WriteSolid("BMP/tile.bmp", 64, 48, 0x0000FF);
    // 800 x 1000: row y has the value y + 1 (no black: nothing is keyed).
    WriteSolid("BMP/tall.bmp", 800, 1000, 0xFFFFFF);
  }

  void LoadTall(int limit) {
    elDraw::SetScrollScreen("BMP\\tall.bmp", "BMP\\tile.bmp", limit);
    picture = 4;
    ASSERT_NE(ObjectTable[picture].surface, nullptr);
    WritePixels(picture, [](uint16_t* pixels, int width) {
      for (int y = 0; y < 1000; ++y) std::fill_n(pixels + y * width, width, static_cast<uint16_t>(y + 1));
    });
  }

  int picture = 0;
};

TEST_F(ScrollScreenTest, ALimitOfZeroKeepsItHidden) {
  LoadTall(0);
  elDraw::ToggleScrollScreen();
  EXPECT_FALSE(elDraw::ScrollScreenShown());
}

TEST_F(ScrollScreenTest, ScrollsWithTheKeyAndStopsAtTheLimit) {
  LoadTall(1000);
  elDraw::ToggleScrollScreen();
  ASSERT_TRUE(elDraw::ScrollScreenShown());
  elDraw::Present();
  EXPECT_EQ(BackPixel(0, 0), 1);
  elInputState.scrollScreenKey = platform::vk::Right;  // 300 px/s
  elDraw::Present();                                   // drawn at 0, then moved to 30
  elDraw::Present();
  EXPECT_EQ(BackPixel(0, 0), 31);
  for (int i = 0; i < 30; ++i) elDraw::Present();
  EXPECT_EQ(BackPixel(5, 0), 401);  // 1000 - 600
  EXPECT_EQ(BackPixel(5, 599), 1000);
  elInputState.scrollScreenKey = platform::vk::Up;  // 100 px/s back
  elDraw::Present();
  elDraw::Present();
  EXPECT_EQ(BackPixel(0, 0), 391);
  elDraw::ToggleScrollScreen();
  EXPECT_FALSE(elDraw::ScrollScreenShown());
}

TEST_F(ScrollScreenTest, ALimitBelowTheClipHeightLeavesThePictureUndrawn) {
  LoadTall(500);
  elDraw::ToggleScrollScreen();
  elDraw::Present();  // drawn at 0; then clamped to 0 and to 500 - 600 = -100
  elDraw::ClearScreen();
  elDraw::Present();
  // Only the blue tiles (11 x 11 of them, from the top-left) are left.
  const uint16_t blue = platform::PackRgb(0, 0, 255);
  EXPECT_EQ(BackPixel(0, 0), blue);
  EXPECT_EQ(BackPixel(576, 432), blue);
  EXPECT_EQ(CountBack(blue) + CountBack(0), 800 * 600);
}

TEST_F(ScrollScreenTest, ASecondSetSwapsIntoTheSameEntries) {
  LoadTall(1000);
  const int tile = 5;
  EXPECT_STREQ(ObjectTable[tile].name, "BMP\\tile.bmp");
  WriteSolid("BMP/tile2.bmp", 64, 48, 0x00FF00);
  elDraw::SetScrollScreen("BMP\\tall.bmp", "BMP\\tile2.bmp", 800);
  EXPECT_STREQ(ObjectTable[tile].name, "BMP\\tile2.bmp");
  EXPECT_EQ(ObjectTable[6].name[0], '\0');
}

}  // namespace
