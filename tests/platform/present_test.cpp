// Headless presentation: the kept frame, the loss answer and refused
// back buffers.
#include "platform/present.h"

#include <gtest/gtest.h>

#include "platform/window.h"

namespace {

// Shows generated frames through the headless presentation and checks the answer, the count of
// frames shown and the copy that is kept. Pattern fills a surface with values that depend only on
// its size and seed, so a test can build the same frame again to compare. Its pitch is in bytes,
// two for each 16-bit pixel. Every test runs between the OpenPresentation of SetUp and the
// ClosePresentation of TearDown.
platform::Surface Pattern(int width, int height, int pitchPixels, uint16_t seed) {
  platform::Surface surface;
  surface.width = width;
  surface.height = height;
  surface.pitch = pitchPixels * 2;
  surface.pixels.resize(static_cast<size_t>(pitchPixels) * height);
  for (size_t i = 0; i < surface.pixels.size(); ++i) surface.pixels[i] = static_cast<uint16_t>(seed + i * 37);
  return surface;
}

class PresentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::UseHeadlessWindow(true);
    ASSERT_TRUE(platform::OpenPresentation(800, 600));
  }
  void TearDown() override { platform::ClosePresentation(); }
};

TEST_F(PresentTest, KeepsACopyOfEachFrameShown) {
  const int before = platform::PresentCountForTesting();
  platform::Surface frame = Pattern(800, 600, 808, 1);  // rows wider than the picture
  ASSERT_EQ(platform::Present(frame, false), platform::PresentResult::Ok);
  frame.pixels[0] = 0xFFFF;  // the copy must not follow later drawing
  const platform::Surface* kept = platform::LastPresentedFrame();
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->width, 800);
  EXPECT_EQ(kept->height, 600);
  // The copy keeps the padding: 1616 bytes a row, of which 1600 are picture.
  EXPECT_EQ(kept->pitch, 808 * 2);
  // A fresh pattern starts with 1, so a kept frame that shared its pixels with the changed one
  // would differ here.
  EXPECT_EQ(kept->pixels, Pattern(800, 600, 808, 1).pixels);
  EXPECT_EQ(platform::PresentCountForTesting(), before + 1);
}

TEST_F(PresentTest, ASimulatedLossAnswersLostOnceAndSkipsThatFrame) {
  ASSERT_EQ(platform::Present(Pattern(4, 3, 4, 10), false), platform::PresentResult::Ok);
  const int before = platform::PresentCountForTesting();
  platform::SimulatePresentationLoss();
  // The loss uses up this one call. The frame with seed 20 is neither counted nor kept, so the
  // copy still holds seed 10 until the next call succeeds.
  EXPECT_EQ(platform::Present(Pattern(4, 3, 4, 20), true), platform::PresentResult::Lost);
  EXPECT_EQ(platform::PresentCountForTesting(), before);
  EXPECT_EQ(platform::LastPresentedFrame()->pixels, Pattern(4, 3, 4, 10).pixels);
  EXPECT_EQ(platform::Present(Pattern(4, 3, 4, 30), false), platform::PresentResult::Ok);
  EXPECT_EQ(platform::LastPresentedFrame()->pixels, Pattern(4, 3, 4, 30).pixels);
}

TEST_F(PresentTest, LostOrMalformedBackBuffersAreNotRead) {
  platform::Surface lost = Pattern(4, 3, 4, 0);
  lost.lost = true;
  lost.pixels.clear();
  // The lost flag decides before the empty store does, since the answer is Lost and not Refused.
  EXPECT_EQ(platform::Present(lost, false), platform::PresentResult::Lost);

  platform::Surface shortRows = Pattern(4, 3, 4, 0);
  // Four pixels need 8 bytes.
  shortRows.pitch = 6;  // less than a row
  platform::Surface shortStore = Pattern(4, 3, 4, 0);
  // Three rows of four need 12 pixels.
  shortStore.pixels.resize(11);  // one pixel short of the last row
  platform::Surface oddPitch = Pattern(4, 3, 5, 0);
  // Nine bytes would hold the row of 8, but are not a whole number of 16-bit pixels.
  oddPitch.pitch = 9;
  platform::Surface empty;
  const int before = platform::PresentCountForTesting();
  for (const platform::Surface* bad : {&shortRows, &shortStore, &oddPitch, &empty}) {
    EXPECT_EQ(platform::Present(*bad, false), platform::PresentResult::Refused);
  }
  // Refused frames must not count as shown.
  EXPECT_EQ(platform::PresentCountForTesting(), before);
}

}  // namespace
