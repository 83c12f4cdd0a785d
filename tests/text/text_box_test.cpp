// The text box's layout on a surface of its own: line ends, hanging marks,
// line feeds, the bottom edge, the rectangle bound and the box effects.
#include <gtest/gtest.h>

#include <string>

#include "el/text/box_layout.h"
#include "el/text/text_box.h"
#include "tests/text/text_fixture.h"

namespace {

using texttest::Count;
using texttest::OwnSurface;
using texttest::PixelOf;

const uint16_t kWhite = platform::PackRgb(255, 255, 255);
const uint16_t kGrey = platform::PackRgb(100, 100, 100);
const BoxColours kColours{kWhite, kGrey};

void LayOut(platform::Surface& s, int right, int bottom, const std::string& text, int32_t flags = 0) {
  LayOutTextBox(s, texttest::Gothic(), 12, 0, 0, right, bottom, text, flags, kColours);
}

void ExpectRect(int index, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  const elTextRect& r = BoxRects[index];
  EXPECT_EQ(r.left, left) << "rectangle " << index;
  EXPECT_EQ(r.top, top) << "rectangle " << index;
  EXPECT_EQ(r.right, right) << "rectangle " << index;
  EXPECT_EQ(r.bottom, bottom) << "rectangle " << index;
}

int InkIn(const platform::Surface& s, int left, int top, int right, int bottom) {
  int n = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) n += PixelOf(s, x, y) != 0;
  }
  return n;
}

// Four full-width characters fill a 48-pixel line exactly.
TEST(TextBoxLayout, AHangingMarkStaysPastTheEdgeButALetterMovesDown) {
  OwnSurface hanging(100, 40), moved(100, 40);
  LayOut(*hanging, 48, 40, "あいうえ。か");
  EXPECT_EQ(boxCharCount, 6);  // the hung "。" has no rectangle of its own
  ExpectRect(5, 0, 12, 12, 24);
  ExpectRect(0, 0, 0, 60, 24);
  EXPECT_GT(InkIn(*hanging, 48, 0, 60, 12), 0);

  LayOut(*moved, 48, 40, "あいうえおか");
  EXPECT_EQ(boxCharCount, 7);
  ExpectRect(5, 0, 12, 12, 24);
  ExpectRect(6, 12, 12, 24, 24);
  ExpectRect(0, 0, 0, 48, 24);
  EXPECT_EQ(InkIn(*moved, 48, 0, 100, 40), 0);
}

TEST(TextBoxLayout, ALineFeedEndsTheLineWithoutDrawing) {
  OwnSurface a(60, 40), b(60, 40);
  LayOut(*a, 48, 40, "あ\nい");
  EXPECT_EQ(boxCharCount, 3);
  ExpectRect(1, 0, 0, 12, 12);
  ExpectRect(2, 0, 12, 12, 24);
  LayOut(*b, 48, 40, "あ");
  EXPECT_EQ(InkIn(*a, 0, 0, 60, 12), InkIn(*b, 0, 0, 60, 12));
}

TEST(TextBoxLayout, LineHeightAddsTheFlagsLowByteAndTheBoxStopsAtTheBottom) {
  OwnSurface s(100, 100);
  LayOut(*s, 24, 100, "ああいい", 4);
  ExpectRect(3, 0, 16, 12, 28);
  // Lines of 12 in a 30-pixel box: after the second line 24 + 12 passes 30.
  LayOut(*s, 24, 30, "ああいいうう");
  EXPECT_EQ(boxCharCount, 5);
  ExpectRect(0, 0, 0, 24, 24);
}

TEST(TextBoxLayout, EffectsWidenTheCharacterAndDrawTheShadowDownRight) {
  OwnSurface plain(40, 30), shadow(40, 30), widened(40, 30);
  LayOut(*plain, 100, 100, "あ");
  LayOut(*shadow, 100, 100, "あ", kBoxShadow);
  ExpectRect(1, 0, 0, 13, 13);
  LayOut(*widened, 100, 100, "あ", kBoxWiden | kBoxThicken);
  ExpectRect(1, 0, 0, 13, 13);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      if (PixelOf(*plain, x, y) != kWhite) continue;
      EXPECT_EQ(PixelOf(*shadow, x, y), kWhite);
      EXPECT_NE(PixelOf(*shadow, x + 1, y + 1), 0);  // the shadow, or the text over it
      EXPECT_EQ(PixelOf(*widened, x + 1, y), kWhite);
      EXPECT_EQ(PixelOf(*widened, x, y + 1), kWhite);
      EXPECT_EQ(PixelOf(*widened, x + 1, y + 1), kWhite);
    }
  }
  EXPECT_GT(Count(*shadow, kGrey), 0);
  EXPECT_EQ(Count(*widened, kGrey), 0);
}

TEST(TextBoxLayout, LongTextsKeepRectanglesOnlyUpToTheLastOne) {
  OwnSurface s(800, 600);
  std::string text;
  for (int i = 0; i < 4000; ++i) text += "あ";
  BoxRects[kBoxRectCount - 1] = {};
  LayOutTextBox(*s, texttest::Gothic(), 12, 0, 0, 792, 1000000, text, 0, kColours);
  EXPECT_EQ(boxCharCount, kBoxRectCount);
  // 66 characters a line: character 3199 is the 31st of line 48.
  ExpectRect(kBoxRectCount - 1, 30 * 12, 48 * 12, 31 * 12, 49 * 12);
  ExpectRect(0, 0, 0, 792, (4000 / 66 + 1) * 12);
}

TEST(TextBoxLayout, ACharacterWiderThanTheBoxEndsItAtOnce) {
  OwnSurface s(40, 40);
  LayOut(*s, 5, INT32_MAX, "あい");
  EXPECT_EQ(boxCharCount, 1);
  EXPECT_EQ(Count(*s, 0), 40 * 40);
  // An inverted box behaves the same.
  LayOutTextBox(*s, texttest::Gothic(), 12, 30, 30, 0, 0, "あ", 0, kColours);
  EXPECT_EQ(boxCharCount, 1);
}

TEST(TextBoxLayout, MalformedTextStepsOnWithoutReadingPastTheEnd) {
  OwnSurface s(200, 40);
  std::string text = "あ\xE3\x81";  // the last character is cut short
  LayOut(*s, 200, 40, text);
  EXPECT_EQ(boxCharCount, 4);  // "あ" and two one-byte characters
}

}  // namespace
