// Clipped effect copies: every member counts columns and rows from where
// the clip lets the copy start, so a copy cut by the clip draws exactly what
// a copy of its visible part alone would.
#include <functional>
#include <string>

#include "tests/effects/effect_fixture.h"

namespace {

using ClippedCopyTest = EffectTest;

using Member = std::function<int(int x, int y, int object, int left, int top, int right, int bottom)>;

struct Named {
  const char* name;
  Member draw;
  // The ripple spreads its rows and columns over the span from the clipped
  // start to the rectangle's own right and bottom, so only a cut on the
  // left or top leaves it the copy of the visible part.
  bool onlyLeftAndTop = false;
};

std::vector<uint16_t> WholeBack() { return elDraw::BackBuffer()->pixels; }

TEST_F(ClippedCopyTest, ACutCopyDrawsWhatACopyOfItsVisiblePartDraws) {
  // A 6 x 5 picture of distinct colours with a few transparent pixels.
  std::vector<uint16_t> pixels;
  for (int i = 0; i < 30; ++i) pixels.push_back(i % 7 == 3 ? 0 : Pixel5(i, 31 - i, (i * 5) % 32));
  const int object = MakePicture(6, 5, pixels);
  const Named members[] = {
      {"blur 2", [](int x, int y, int o, int l, int t, int r, int b) { return elDraw::DrawBlur(x, y, 2, o, l, t, r, b); }},
      {"blur 3", [](int x, int y, int o, int l, int t, int r, int b) { return elDraw::DrawBlur(x, y, 3, o, l, t, r, b); }},
      {"blur 9", [](int x, int y, int o, int l, int t, int r, int b) { return elDraw::DrawBlur(x, y, 9, o, l, t, r, b); }},
      {"alpha gradient rows", [](int x, int y, int o, int l, int t, int r, int b) {
         return elDraw::DrawAlphaGradient(x, y, 0.25f, 0.5f, 0.0f, 1, 0, 1, o, l, t, r, b);
       }},
      {"alpha gradient columns", [](int x, int y, int o, int l, int t, int r, int b) {
         return elDraw::DrawAlphaGradient(x, y, 0.25f, 0.5f, 0.0f, 0, 1, 1, o, l, t, r, b);
       }},
      {"fade gradient rows", [](int x, int y, int o, int l, int t, int r, int b) {
         return elDraw::DrawFadeGradient(x, y, 4, 8, 16, 1, 0, 1, o, l, t, r, b);
       }},
      {"fade gradient columns", [](int x, int y, int o, int l, int t, int r, int b) {
         return elDraw::DrawFadeGradient(x, y, 4, 8, 16, 0, 1, 1, o, l, t, r, b);
       }},
      {"flip 3", [](int x, int y, int o, int l, int t, int r, int b) { return elDraw::DrawFlip(x, y, 3, o, l, t, r, b); }},
      {"smooth", [](int x, int y, int o, int l, int t, int r, int b) { return elDraw::DrawSmooth(x, y, o, l, t, r, b); }},
      {"ripple", [](int x, int y, int o, int l, int t, int r, int b) {
         return elDraw::DrawRipple(x, y, 3, 2.0f, 1, 1.0f, 0.5f, o, l, t, r, b);
       },
       true},
  };
  struct Cut {
    const char* name;
    bool leftAndTop;
    int clipLeft, clipTop, clipRight, clipBottom;
    int x, y;                                // the cut copy of the whole picture
    int vx, vy, vl, vt, vr, vb;              // the copy of its visible part
  } cuts[] = {
      {"screen's left and top", true, 0, 0, 800, 600, -2, -1, 0, 0, 2, 1, 6, 5},
      {"screen's right and bottom", false, 0, 0, 800, 600, 796, 597, 796, 597, 0, 0, 4, 3},
      {"clip rectangle's left and top", true, 100, 50, 700, 500, 97, 48, 100, 50, 3, 2, 6, 5},
      {"clip rectangle's right and bottom", false, 100, 50, 700, 500, 697, 498, 697, 498, 0, 0, 3, 2},
  };
  for (const Named& member : members) {
    for (const Cut& cut : cuts) {
      if (member.onlyLeftAndTop && !cut.leftAndTop) continue;
      SCOPED_TRACE(std::string(member.name) + ", cut at the " + cut.name);
      elDraw::SetClip(cut.clipLeft, cut.clipTop, cut.clipRight, cut.clipBottom);
      FillBack(Pixel5(20, 10, 5));
      ASSERT_EQ(member.draw(cut.vx, cut.vy, object, cut.vl, cut.vt, cut.vr, cut.vb), 1);
      const std::vector<uint16_t> visiblePart = WholeBack();
      FillBack(Pixel5(20, 10, 5));
      ASSERT_EQ(member.draw(cut.x, cut.y, object, 0, 0, 6, 5), 1);
      EXPECT_TRUE(WholeBack() == visiblePart);
    }
  }
  elDraw::SetClip(0, 0, 800, 600);
}

TEST_F(ClippedCopyTest, BlurBlocksEndAtTheCopiedRectanglesEdge) {
  // Pixels 8, 4, 0, 12 in a row (blue channel only).
  const int row = MakePicture(4, 1, {Pixel5(0, 0, 8), Pixel5(0, 0, 4), 0, Pixel5(0, 0, 12)});
  // Cut on the right after two pixels: the block of 2 at the second one
  // moves back to the first, (8 + 4) / 2.
  FillBack(0x7777);
  ASSERT_EQ(elDraw::DrawBlur(798, 0, 2, row, 0, 0, 4, 1), 1);
  EXPECT_EQ(BackRect(798, 0, 2, 1), (std::vector<uint16_t>{Pixel5(0, 0, 6), Pixel5(0, 0, 6)}));
  // Cut on the left to the last two pixels: a block of 3 is cut to those
  // two and divided by two, (0 + 12) / 2.
  FillBack(0x7777);
  ASSERT_EQ(elDraw::DrawBlur(-2, 0, 3, row, 0, 0, 4, 1), 1);
  EXPECT_EQ(BackRect(0, 0, 2, 1), (std::vector<uint16_t>{0x7777, Pixel5(0, 0, 6)}));
}

TEST_F(ClippedCopyTest, ExtendCountsItsEdgeFromTheClippedStart) {
  const int object = MakePicture(4, 1, {1, 2, 3, 4});
  const int column = MakePicture(1, 3, {5, 6, 7});
  struct Case {
    const char* name;
    int mode, n, x, y, object;
    int readX, readY, readWidth, readHeight;
    std::vector<uint16_t> expected;
  } cases[] = {
      // Columns 0 and 1 of what is left after the cut are the picture's 1
      // and 2; the rest repeat the picture's column 2.
      {"mode 0 cut on the left", 0, 1, -1, 0, object, 0, 0, 5, 1, {2, 3, 3, 3, 3}},
      // Columns 0 to 2 of the visible part all show its column 2, the
      // picture's last one.
      {"mode 1 cut on the left", 1, 2, -1, 0, object, 0, 0, 4, 1, {4, 4, 4, 0}},
      {"mode 2 cut at the top", 2, 0, 0, -1, column, 0, 0, 1, 4, {6, 6, 6, 6}},
      {"mode 3 cut at the top", 3, 1, 0, -1, column, 0, 0, 1, 3, {7, 7, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillBack(0);
    const int right = c.object == object ? 4 : 1, bottom = c.object == object ? 1 : 3;
    ASSERT_EQ(elDraw::DrawExtend(c.x, c.y, c.mode, c.n, c.object, 0, 0, right, bottom), 1);
    EXPECT_EQ(BackRect(c.readX, c.readY, c.readWidth, c.readHeight), c.expected);
  }
}

}  // namespace
