// The message box's picture: Japanese text drawn in lines, the sign, and
// buttons that can be found again by position.
#include "platform/box_picture.h"

#include <gtest/gtest.h>

namespace {

using platform::BoxPicture;

constexpr uint32_t kBackground = 0xFFF0F0F0;

// Pixels that are neither background nor part of a button, in a rectangle.
int InkIn(const BoxPicture& picture, int left, int top, int right, int bottom) {
  int ink = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (platform::BoxButtonAt(picture, x, y) < 0 && picture.pixels[y * picture.width + x] != kBackground) ++ink;
    }
  }
  return ink;
}

TEST(BoxPictureTest, TextSignAndTwoButtonsAreLaidOutInsideTheBox) {
  BoxPicture picture;
  ASSERT_TRUE(platform::DrawBoxPicture("フルスクリーンに切り換えますか？\r\n", platform::BoxSign::Question,
                                       {"はい", "いいえ"}, 0, picture));
  ASSERT_EQ(picture.pixels.size(), static_cast<size_t>(picture.width * picture.height));
  ASSERT_EQ(picture.buttons.size(), 2u);
  const platform::BoxButton& yes = picture.buttons[0];
  const platform::BoxButton& no = picture.buttons[1];
  EXPECT_LT(yes.right, no.left);
  EXPECT_LE(no.right, picture.width);
  EXPECT_LE(no.bottom, picture.height);
  EXPECT_EQ(platform::BoxButtonAt(picture, (yes.left + yes.right) / 2, (yes.top + yes.bottom) / 2), 0);
  EXPECT_EQ(platform::BoxButtonAt(picture, (no.left + no.right) / 2, (no.top + no.bottom) / 2), 1);
  EXPECT_EQ(platform::BoxButtonAt(picture, 0, 0), -1);
  EXPECT_EQ(platform::BoxButtonAt(picture, no.right, no.top), -1);

  // Ink in the text line, right of the sign, and nowhere between the text
  // and the buttons.
  EXPECT_GT(InkIn(picture, 76, 16, picture.width, 44), 100);
  EXPECT_EQ(InkIn(picture, 0, 60, picture.width, yes.top - 2), 0);
}

TEST(BoxPictureTest, LongTextWrapsAndBadBytesAreDrawnNotSkipped) {
  BoxPicture one, wrapped, broken;
  ASSERT_TRUE(platform::DrawBoxPicture("あ", platform::BoxSign::Warning, {"OK"}, 0, one));
  ASSERT_TRUE(platform::DrawBoxPicture(std::string(240, 'x') + "\nあいう",
                                       platform::BoxSign::Warning, {"OK"}, 0, wrapped));
  EXPECT_GT(wrapped.height, one.height + 40);  // at least two more lines
  EXPECT_LE(wrapped.width, 700);
  // A cut-off character at the end is one odd character, not a crash.
  ASSERT_TRUE(platform::DrawBoxPicture("ab\xE3\x81", platform::BoxSign::Warning, {"OK"}, 0, broken));
  EXPECT_EQ(broken.buttons.size(), 1u);
}

TEST(BoxPictureTest, LabelsWiderThanTheRowAreCutAtTheBoxEdges) {
  // Each label is wider than the whole box: it runs off both sides, and what
  // lies outside the picture is left out.
  std::string wide;
  for (int i = 0; i < 24; ++i) wide += "い";
  BoxPicture picture;
  ASSERT_TRUE(platform::DrawBoxPicture("?", platform::BoxSign::Question, {wide, wide}, 0, picture));
  ASSERT_EQ(picture.pixels.size(), static_cast<size_t>(picture.width * picture.height));
  ASSERT_EQ(picture.buttons.size(), 2u);
  const platform::BoxButton& yes = picture.buttons[0];
  EXPECT_GT(InkIn(picture, 0, yes.top, 20, yes.bottom), 0);
  EXPECT_GT(InkIn(picture, picture.width - 20, yes.top, picture.width, yes.bottom), 0);
}

}  // namespace
