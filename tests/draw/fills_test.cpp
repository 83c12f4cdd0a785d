// Fills: the frame bands, whole-screen fills in both layouts, refusal of
// rectangles outside the back buffer, and the 50 % overlay with its clip.
#include "tests/draw/draw_fixture.h"

namespace {

using FillTest = DrawTest;

// Fills the back buffer through the layer's calls and checks both the return value and the number
// of pixels that hold each colour. Right and bottom edges are exclusive throughout. Plain fills
// refuse a rectangle that reaches outside the back buffer and return 0, while the half fill cuts
// it to the clip and the buffer and returns 1 even if nothing is left. Tests that change the pixel
// layout call StartLayer again for each case.
TEST_F(FillTest, FrameRectBlackensTheFourEdges) {
  FillBack(0x5555);
  EXPECT_EQ(elDraw::FrameRect(10, 10, 20, 20), 1);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 30; ++x) {
      const bool inBox = x >= 10 && x < 20 && y >= 10 && y < 20;
      const bool edge = inBox && (x == 10 || x == 19 || y == 10 || y == 19);
      ASSERT_EQ(BackPixel(x, y), edge ? 0 : 0x5555) << x << "," << y;
    }
  }
  // Four edges of 10 pixels share their corners: 4 * 10 - 4 = 36.
  EXPECT_EQ(CountBack(0), 36);
}

TEST_F(FillTest, ScreenFillsInBothLayouts) {
  const std::pair<platform::PixelLayout, uint16_t> cases[] = {
      {platform::PixelLayout::Rgb565, 0xFFFF}, {platform::PixelLayout::Rgb555, 0x7FFF}};
  for (auto [layout, white] : cases) {
    StartLayer(layout);
    EXPECT_EQ(elDraw::WhiteScreen(), 1);
    EXPECT_EQ(CountBack(white), 800 * 600);
    EXPECT_EQ(elDraw::ClearRect(0, 0, 800, 1), 1);
    EXPECT_EQ(CountBack(0), 800);
    EXPECT_EQ(elDraw::ClearScreen(), 1);
    EXPECT_EQ(CountBack(0), 800 * 600);
    // Columns 5 and 6 of row 5 alone, hence two pixels.
    EXPECT_EQ(elDraw::WhiteRect(5, 5, 7, 6), 1);
    EXPECT_EQ(CountBack(white), 2);
    EXPECT_EQ(elDraw::FillRect(0, 599, 800, 600, 0x1234), 1);
    EXPECT_EQ(CountBack(0x1234), 800);
  }
}

TEST_F(FillTest, FillsReachingOutsideTheBackBufferDrawNothing) {
  FillBack(0x5555);
  const struct {
    // The last two are a reversed rectangle and one whose width, INT32_MAX - INT32_MIN, does not
    // fit in 32 bits.
    int left, top, right, bottom;
  } rects[] = {{-1, 0, 10, 10}, {0, -1, 10, 10}, {790, 0, 801, 10}, {0, 590, 10, 601},
               {20, 20, 10, 30}, {INT32_MIN, 0, INT32_MAX, 10}};
  for (auto r : rects) {
    EXPECT_EQ(elDraw::FillRect(r.left, r.top, r.right, r.bottom, 1), 0);
    EXPECT_EQ(elDraw::ClearRect(r.left, r.top, r.right, r.bottom), 0);
  }
  EXPECT_EQ(CountBack(0x5555), 800 * 600);
  // Each band of a frame is refused or drawn on its own: here only the
  // right-hand band lies inside.
  EXPECT_EQ(elDraw::FrameRect(-5, 10, 20, 20), 0);
  EXPECT_EQ(CountBack(0), 10);
  for (int y = 10; y < 20; ++y) EXPECT_EQ(BackPixel(19, y), 0);
  // With corners at the integer limits, stepping one pixel in or out for a band can overflow;
  // neither call may draw, so the count stays at 10.
  EXPECT_EQ(elDraw::FrameRect(INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN), 0);
  EXPECT_EQ(elDraw::FrameRect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX), 0);
  EXPECT_EQ(CountBack(0), 10);
  // Clearing an object uses its own size.
  const int object = elDraw::CreateObject(4, 4, 2);
  EXPECT_EQ(elDraw::ClearObject(object), 1);
  EXPECT_EQ(elDraw::ClearObject(-1), 0);
  EXPECT_EQ(elDraw::ClearObject(300), 0);
}

TEST_F(FillTest, HalfFillHalvesTowardTheColour) {
  const struct {
    platform::PixelLayout layout;
    // Each channel is halved on its own and loses its lowest bit. In 565 white becomes 15, 31, 15
    // = 0x7BEF; over black that is the result, and over white two such halves add up to 0xF7DE,
    // slightly below white.
    uint16_t white, halfWhite, half;
  } cases[] = {{platform::PixelLayout::Rgb565, 0xFFFF, 0xF7DE, 0x7BEF},
               {platform::PixelLayout::Rgb555, 0x7FFF, 0x7BDE, 0x3DEF}};
  for (const auto& c : cases) {
    StartLayer(c.layout);
    FillBack(c.white);
    EXPECT_EQ(elDraw::HalfFillRect(0, 0, 10, 10, c.white), 1);
    EXPECT_EQ(CountBack(c.halfWhite), 100);
    elDraw::ClearScreen();
    EXPECT_EQ(elDraw::HalfFillRect(0, 0, 10, 10, c.white), 1);
    EXPECT_EQ(CountBack(c.half), 100);
  }
}

TEST_F(FillTest, HalfFillStaysInsideTheClipAndTheBackBuffer) {
  FillBack(0xFFFF);
  // Only the part from (0, 0) to (10, 10) is inside, so 100 pixels change.
  EXPECT_EQ(elDraw::HalfFillRect(-50, -50, 10, 10, 0xFFFF), 1);
  EXPECT_EQ(CountBack(0xF7DE), 100);
  // A clip rectangle larger than the back buffer does not widen the fill.
  FillBack(0xFFFF);
  elDraw::SetClip(-100, -100, 1000, 1000);
  EXPECT_EQ(elDraw::HalfFillRect(-500, -500, 2000, 2000, 0xFFFF), 1);
  EXPECT_EQ(CountBack(0xF7DE), 800 * 600);
  elDraw::SetClip(100, 100, 200, 200);
  // FillBack writes to the surface directly, so the narrow clip does not limit it.
  FillBack(0xFFFF);
  EXPECT_EQ(elDraw::HalfFillRect(0, 0, 800, 600, 0xFFFF), 1);
  EXPECT_EQ(CountBack(0xF7DE), 100 * 100);
  EXPECT_EQ(elDraw::HalfFillRect(300, 300, 400, 400, 0xFFFF), 1);  // clipped away
  EXPECT_EQ(CountBack(0xF7DE), 100 * 100);
  elDraw::SetClip(0, 0, 800, 600);
  platform::MarkLost(*elDraw::BackBuffer());
  // A lost surface makes the fill fail with 0, which sets it apart from a fill that was clipped
  // away.
  EXPECT_EQ(elDraw::HalfFillRect(0, 0, 10, 10, 0), 0);
}

}  // namespace
