// Text boxes through the Font sprite on the set-up screen: the copy to the
// back buffer, the key colour replacement, the reveal, and rectangle text.
#include <gtest/gtest.h>

#include <string>

#include "tests/text/text_fixture.h"

namespace {

using texttest::Count;
using texttest::PixelOf;

const uint16_t kWhite = platform::PackRgb(255, 255, 255);
const uint16_t kNearBlack = platform::PackRgb(16, 16, 16);

int InkIn(const platform::Surface& s, const elTextRect& r) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) n += PixelOf(s, x, y) != 0;
  }
  return n;
}

using TextBoxScreenTest = TextScreenTest;

TEST_F(TextBoxScreenTest, ABoxIsDrawnIntoTheFontSpriteAndCopiedToTheBackBuffer) {
  BeginText(1, 12, 0, 0, 0, 0);
  SetTextColors(TextRgb(255, 255, 255), TextRgb(0, 0, 128), 0);
  TextBox(100, 50, 400, 200, "あいうえお", 0);
  EXPECT_EQ(boxCharCount, 6);
  int white = Count(FontSprite(), kWhite);
  EXPECT_GT(white, 0);
  EXPECT_EQ(white + Count(FontSprite(), 0), 800 * 600);  // glyphs without a fringe, no box
  EXPECT_EQ(Back().pixels, FontSprite().pixels);  // all of it lies in rectangle 0
  // The caller's EndText still closes the reopened back-buffer context.
  EXPECT_EQ(elDraw::GetBackDC(), 0);
  EndText();
  EXPECT_EQ(elDraw::GetBackDC(), 1);
  elDraw::ReleaseBackDC();
  EXPECT_EQ(boxAutoShow, 1);
}

TEST_F(TextBoxScreenTest, BlackIsDrawnAsNearBlackAndStaysThatColour) {
  BeginText(1, 12, 0, 0, 0, 0);
  SetTextColors(TextRgb(0, 0, 0), TextRgb(15, 3, 0), 1);
  TextBox(0, 0, 300, 100, "当たった", kBoxShadow);
  EndText();
  int nearBlack = Count(FontSprite(), kNearBlack);
  EXPECT_GT(nearBlack, 0);
  EXPECT_EQ(nearBlack + Count(FontSprite(), 0), 800 * 600);  // no other shade, no key-coloured ink
  EXPECT_EQ(TextState.textColour, TextRgb(16, 16, 16));
  EXPECT_EQ(TextState.backColour, TextRgb(16, 16, 16));
  // Later text keeps the replaced colour.
  BeginText(1, 12, 0, 0, 0, 0);
  PutText(0, 300, "あ");
  EndText();
  EXPECT_GT(Count(Back(), kNearBlack), nearBlack);
  // A colour with one channel at 16 or more is kept.
  SetTextColors(TextRgb(0, 16, 0), 0, 1);
  BeginText(1, 12, 0, 0, 0, 0);
  TextBox(0, 0, 300, 100, "あ", 0);
  EndText();
  EXPECT_EQ(TextState.textColour, TextRgb(0, 16, 0));
}

TEST_F(TextBoxScreenTest, RevealShowsOneMoreCharacterPerPeriodAndTheWholeBoxLast) {
  BeginText(1, 12, 0, 0, 0, 0);
  SetTextColors(TextRgb(255, 255, 255), 0, 1);
  PrepareTextBox(0, 0, 36, 100, "あいう。", 0);  // "。" hangs past the edge
  EndText();
  EXPECT_EQ(Count(Back(), 0), 800 * 600);  // prepared: nothing shown yet
  ASSERT_EQ(boxCharCount, 4);
  elTextRect hung{36, 0, 48, 12};

  // Half a frame per character: one step of the count per call.
  const float period = FrameStep / 2;
  int shownAfter[6] = {};
  int results[6] = {};
  for (int call = 0; call < 6; ++call) {
    results[call] = RevealText(period);
    shownAfter[call] = 0;
    for (int i = 1; i <= 3; ++i) shownAfter[call] += InkIn(Back(), BoxRects[i]) > 0;
    if (call < 5) {
      EXPECT_EQ(InkIn(Back(), hung), 0) << call;
    }
  }
  const int expectedShown[6] = {0, 0, 1, 2, 3, 3};
  const int expectedResults[6] = {0, 0, 0, 0, 0, 1};
  for (int call = 0; call < 6; ++call) {
    EXPECT_EQ(shownAfter[call], expectedShown[call]) << call;
    EXPECT_EQ(results[call], expectedResults[call]) << call;
  }
  EXPECT_GT(InkIn(Back(), hung), 0);  // the last call shows the whole box
}

TEST_F(TextBoxScreenTest, RevealWithZeroShowsTheWholeBoxAtOnce) {
  BeginText(1, 12, 0, 0, 0, 0);
  SetTextColors(TextRgb(255, 255, 255), 0, 1);
  PrepareTextBox(10, 10, 300, 100, "あいうえお", 0);
  EndText();
  EXPECT_EQ(RevealText(0.0f), 1);
  EXPECT_EQ(Back().pixels, FontSprite().pixels);
}

TEST_F(TextBoxScreenTest, RectangleTextAlignsWrapsAndClips) {
  BeginText(1, 12, 0, 0, 0, 0);
  SetTextColors(TextRgb(255, 255, 255), TextRgb(0, 0, 128), 0);
  const uint16_t blue = platform::PackRgb(0, 0, 128);
  auto boxColumns = [&](int row, int& first, int& last) {
    first = -1, last = -1;
    for (int x = 0; x < 800; ++x) {
      if (PixelOf(Back(), x, row) == 0) continue;
      if (first < 0) first = x;
      last = x;
    }
  };
  int first = 0, last = 0;
  const int rows[3] = {100, 150, 200};
  for (int alignment = 0; alignment < 3; ++alignment) {
    PutTextInRect(100, rows[alignment], 300, rows[alignment] + 50, "あい", alignment);
    boxColumns(rows[alignment], first, last);
    const int expectedFirst[3] = {100, 188, 276};
    EXPECT_EQ(first, expectedFirst[alignment]) << alignment;
    EXPECT_EQ(last, expectedFirst[alignment] + 23) << alignment;
  }
  std::vector<uint16_t> before = Back().pixels;
  PutTextInRect(100, 300, 300, 350, "あい", 3);
  EXPECT_EQ(Back().pixels, before);

  // Words wrap at spaces, Japanese between any two characters.
  EXPECT_EQ(MeasureTextInRect(0, 0, 50, 100, "abcd efgh ijkl"), 36);  // 24 pixels a word
  EXPECT_EQ(MeasureTextInRect(0, 0, 50, 100, "ああああああああああ"), 36);
  EXPECT_EQ(MeasureTextInRect(0, 0, 50, 100, "ab\ncd\r\nef\n"), 36);
  EXPECT_EQ(MeasureTextInRect(0, 0, 50, 100, ""), 0);
  // A word wider than the rectangle is cut off at its edge.
  std::fill(Back().pixels.begin(), Back().pixels.end(), 0);
  PutTextInRect(400, 400, 430, 420, "abcdefghijklmnop", 0);
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      if (x < 400 || x >= 430 || y < 400 || y >= 420) {
        ASSERT_EQ(PixelOf(Back(), x, y), 0) << x << "," << y;
      }
    }
  }
  EXPECT_GT(Count(Back(), blue), 0);
  EndText();
}

}  // namespace
