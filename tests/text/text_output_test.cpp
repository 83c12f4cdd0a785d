// PrintText and the text operations on the set-up screen: position and
// colours, the 260-byte cut, the font requests, the missing-context cases and
// the frame-rate line.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/clock.h"
#include "tests/text/text_fixture.h"

namespace {

using texttest::Count;
using texttest::PixelOf;

const uint16_t kWhite = platform::PackRgb(255, 255, 255);
const uint16_t kDarkBlue = platform::PackRgb(0, 0, 128);

// The columns and rows of the back buffer that are not 0.
platform::Rect InkBounds(const platform::Surface& s) {
  platform::Rect r{s.width, s.height, -1, -1};
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) {
      if (PixelOf(s, x, y) == 0) continue;
      r.left = std::min(r.left, x), r.top = std::min(r.top, y);
      r.right = std::max(r.right, x + 1), r.bottom = std::max(r.bottom, y + 1);
    }
  }
  return r;
}

using PrintTextTest = TextScreenTest;

TEST_F(PrintTextTest, LifeCounterIsWhiteOnADarkBlueBoxAtItsPosition) {
  PrintText(400, 300, "%d", 18);
  platform::Rect ink = InkBounds(Back());
  EXPECT_EQ(ink.left, 400);
  EXPECT_EQ(ink.top, 300);
  EXPECT_EQ(ink.right, 412);   // two half-width digits
  EXPECT_EQ(ink.bottom, 312);  // the 12-pixel cell
  int white = Count(Back(), kWhite), blue = Count(Back(), kDarkBlue);
  EXPECT_GT(white, 10);
  EXPECT_EQ(white + blue, 12 * 12);
  EXPECT_EQ(elDraw::GetBackDC(), 1);  // PrintText gave the back buffer back
  elDraw::ReleaseBackDC();
}

TEST_F(PrintTextTest, EmptyTextDrawsNothing) {
  PrintText(10, 10, "%s", "");
  ShowText(10, 10, "");
  EXPECT_EQ(Count(Back(), 0), 800 * 600);
}

TEST_F(PrintTextTest, FormattedTextIsCutTo259BytesOnACharacterBoundary) {
  std::string many = "ab";
  for (int i = 0; i < 100; ++i) many += "あ";
  // 2 + 3 x 85 = 257 bytes fit; the 86th character would end at byte 260.
  PrintText(-500, 0, "%s", many.c_str());
  EXPECT_EQ(InkBounds(Back()).right, -500 + 12 + 85 * 12);
}

TEST_F(PrintTextTest, FontRequestsRewriteTheDescription) {
  const elFontDescription* d = GetFontDescription();
  ASSERT_NE(d, nullptr);
  EXPECT_STREQ(d->faceName, "");  // no request yet
  BeginText(0, 20, 3, 1, 1, 1);
  EXPECT_STREQ(d->faceName, "標準明朝");
  EXPECT_EQ(d->height, 20);
  EXPECT_EQ(d->escapement, 30);
  EXPECT_EQ(d->weight, 700);
  EXPECT_EQ(d->italic, 1);
  EXPECT_EQ(d->underline, 1);
  EXPECT_EQ(d->charSet, 128);
  EndText();
  // Another face value keeps the name; another weight value is 0.
  BeginText(7, 12, 0, 5, 0, 0);
  EXPECT_STREQ(d->faceName, "標準明朝");
  EXPECT_EQ(d->weight, 0);
  EndText();
  BeginText(1, 12, 0, 0, 0, 0);
  EXPECT_STREQ(d->faceName, "標準ゴシック");
  EXPECT_EQ(d->weight, 400);
  EndText();
}

TEST_F(PrintTextTest, NamedFacesAreCutToTheFieldAndTakeTheListedCharacterSet) {
  const elFontDescription* d = GetFontDescription();
  std::string longName = "とても長いフォントの名前です";  // 42 bytes
  BeginTextNamed(longName.c_str(), 12, 0, 0, 0, 0);
  EXPECT_STREQ(d->faceName, "とても長いフォントの");  // 30 bytes
  EXPECT_EQ(d->charSet, 128);  // not in the list
  EndText();
  for (int i = 0; i < FontListCount; ++i) {
    BeginTextNamed(FontList[i].faceName, 12, 0, 0, 0, 0);
    EXPECT_EQ(d->charSet, FontList[i].charset) << FontList[i].faceName;
    EndText();
  }
  // An unknown face still draws, with the gothic glyphs.
  BeginTextNamed("No Such Font Family 1234", 12, 0, 0, 0, 0);
  SetTextColors(TextRgb(255, 255, 255), 0, 1);
  PutText(0, 0, "当");
  EndText();
  std::vector<uint16_t> named = Back().pixels;
  std::fill(Back().pixels.begin(), Back().pixels.end(), 0);
  BeginText(1, 12, 0, 0, 0, 0);
  PutText(0, 0, "当");
  EndText();
  EXPECT_EQ(named, Back().pixels);
  EXPECT_GT(Count(Back(), kWhite), 0);
}

TEST_F(PrintTextTest, PutTextOutsideAnOpenTextOperationDrawsNothing) {
  PutText(0, 0, "あ");
  BeginText(1, 12, 0, 0, 0, 0);
  EndText();
  PutText(0, 0, "あ");
  EXPECT_EQ(Count(Back(), 0), 800 * 600);
}

// Text calls before a set-up, after a failed one and after shutdown do
// nothing and never touch a missing surface or font description.
TEST(TextWithoutScreen, EveryCallDoesNothing) {
  platform::UseHeadlessWindow(true);
  std::vector<std::string> reports;
  platform::SetMessageBoxHook([&](const std::string&, const std::string& text) { reports.push_back(text); });
  auto everything = [] {
    PrintText(400, 300, "%d", 18);
    ShowText(0, 0, "x");
    ShowFrameRate();
    BeginText(1, 12, 0, 0, 0, 0);
    SetTextColors(0xFFFFFF, 0, 0);
    PutText(0, 0, "x");
    PutTextInRect(0, 0, 100, 100, "x", 0);
    EXPECT_EQ(MeasureTextInRect(0, 0, 100, 100, "x"), 0);
    TextBox(0, 0, 100, 100, "あいう", 0);
    EXPECT_EQ(RevealText(0.0f), 1);
    EndText();
    BeginSmoothText(1, 12);
    SmoothTextBox(0, 0, 100, 100, "あいう", 0);
    EXPECT_EQ(ResolveSmoothLine(0, 0, 0, 0, 10, 10), 0);
    EndSmoothText();
    EXPECT_EQ(elDraw::BackBuffer(), nullptr);
  };
  FreeFontDescription();
  elDraw::ReleaseAll();
  everything();  // before any set-up

  EXPECT_EQ(elDraw::Screen(0, 0, 1), 0);  // a failed set-up
  everything();
  elDraw::ReleaseAll();

  ASSERT_EQ(elDraw::Screen(800, 600, 1), 1);
  FreeFontDescription();
  elDraw::ReleaseAll();
  everything();  // after shutdown
  FreeFontDescription();  // a second free is harmless
  platform::SetMessageBoxHook(nullptr);
}

struct DrivenClock {
  uint32_t now = 0;
  static uint32_t Now(void* self) { return static_cast<DrivenClock*>(self)->now; }
  static void Sleep(void*, uint32_t) {}
};

TEST_F(PrintTextTest, FrameRateIsMeasuredOverTwoSecondSpans) {
  DrivenClock clock;
  platform::SetClockHooks({&DrivenClock::Now, &DrivenClock::Sleep, &clock});
  FrameRateState = FrameRateRecord{};
  ShowFrameRate();
  EXPECT_EQ(FrameRateState.rate, 0.0f);
  EXPECT_FLOAT_EQ(FrameRateState.lowest, 999.9f);  // no non-zero rate yet
  EXPECT_GT(Count(Back(), kDarkBlue), 0);          // the line is drawn at (0, 0)
  EXPECT_EQ(InkBounds(Back()).top, 0);
  for (int frame = 1; frame <= 120; ++frame) {
    clock.now = static_cast<uint32_t>(frame * 2000 / 120);
    ShowFrameRate();
  }
  EXPECT_FLOAT_EQ(FrameRateState.rate, 60.0f);
  EXPECT_FLOAT_EQ(FrameRateState.highest, 60.0f);
  EXPECT_FLOAT_EQ(FrameRateState.lowest, 60.0f);
  platform::SetClockHooks({});
}

}  // namespace
