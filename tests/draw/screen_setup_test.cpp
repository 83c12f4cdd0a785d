// Screen set-up and release: internal entries, pixel format and effect
// tables in both layouts, start-up of the later layers, failure reports,
// and a layer that is missing or released drawing nothing.
#include <cstring>

#include "el/draw/el_draw.h"
#include "el/sound/midi.h"
#include "tests/draw/draw_fixture.h"

namespace {

using ScreenTest = DrawTest;

TEST_F(ScreenTest, SetsUpFourInternalScreenSizedEntriesKeyedOnBlack) {
  // The digits are full-width characters, and the comparison is byte for byte, so ASCII digits
  // would not match.
  const char* names[4] = {"内部用１", "内部用２", "内部用３", "内部用４"};
  for (int i = 0; i < 4; ++i) {
    const elDrawObject& entry = ObjectTable[i];
    // Stops the test on a missing surface, because the key checks below read through the pointer.
    ASSERT_NE(entry.surface, nullptr);
    EXPECT_STREQ(entry.name, names[i]);
    EXPECT_EQ(entry.width, 800);
    EXPECT_EQ(entry.height, 600);
    EXPECT_EQ(entry.placement, 2);
    EXPECT_EQ(entry.colorKey, 0);
    EXPECT_TRUE(entry.surface->hasKey);
    EXPECT_EQ(entry.surface->key, 0);
  }
  for (int i = 4; i < kObjectCount; ++i) ASSERT_EQ(ObjectTable[i].name[0], '\0');
  EXPECT_EQ(ClipRect.left, 0);
  EXPECT_EQ(ClipRect.right, 800);
  EXPECT_EQ(ClipRect.bottom, 600);
  EXPECT_EQ(elDraw::BackBuffer()->width, 800);
  // The internal entries hold 0 to 3, so the first object created by a caller gets 4.
  EXPECT_EQ(elDraw::CreateObject(8, 8, 2), 4);
  EXPECT_TRUE(reports.empty());
}

TEST_F(ScreenTest, WidthMinusOneTakesTheDefaultSize) {
  elWindowState.windowWidth = 640;
  elWindowState.windowHeight = 480;
  // The width of -1 overrides the height as well: 123 is ignored and 480 comes from the window
  // state.
  ASSERT_EQ(elDraw::Screen(-1, 123, 1), 1);
  EXPECT_EQ(elDraw::ScreenWidth(), 640);
  EXPECT_EQ(elDraw::ScreenHeight(), 480);
  EXPECT_EQ(ObjectTable[3].width, 640);
  // The window state is not local to this test, so the usual size is put back after the change.
  elWindowState.windowWidth = 800;
  elWindowState.windowHeight = 600;
}

TEST_F(ScreenTest, PixelFormatAndTablesInBothLayouts) {
  struct Case {
    platform::PixelLayout layout;
    // The first set places a channel at its native width, the second places a 5-bit value. They
    // differ only for 5-6-5 green, where five bits go into the upper part of a six-bit channel, at
    // 6 instead of 5.
    uint16_t shifts[3], shifts5[3];
    // The half mask clears the top bit of each channel, so after a one-bit right shift no bit
    // spills into the channel below. The pair is the same mask twice, for two pixels in one 32-bit
    // word.
    uint32_t halfMask, halfMaskPair, fullMask;
    uint16_t white, green;
  } cases[] = {
      {platform::PixelLayout::Rgb565, {11, 5, 0}, {11, 6, 0}, 0x7BEF, 0x7BEF7BEF, 0xFFFF, 0xFFFF, 0x07E0},
      {platform::PixelLayout::Rgb555, {10, 5, 0}, {10, 5, 0}, 0x3DEF, 0x3DEF3DEF, 0x7FFF, 0x7FFF, 0x03E0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fullMask);
    // The format record and the tables depend on the layout, so the layer is started again before
    // anything is read from them.
    StartLayer(c.layout);
    const PixelFormatRecord& f = PixelFormat;
    EXPECT_EQ(f.redMask | f.greenMask | f.blueMask, c.fullMask);
    EXPECT_EQ((std::array<int, 3>{f.redShift, f.greenShift, f.blueShift}),
              (std::array<int, 3>{c.shifts[0], c.shifts[1], c.shifts[2]}));
    EXPECT_EQ((std::array<int, 3>{f.redShift5, f.greenShift5, f.blueShift5}),
              (std::array<int, 3>{c.shifts5[0], c.shifts5[1], c.shifts5[2]}));
    EXPECT_EQ(f.halfMask, c.halfMask);
    EXPECT_EQ(f.halfMaskPair, c.halfMaskPair);
    EXPECT_EQ(f.fullMask, c.fullMask);

    EXPECT_EQ((std::array<int, 3>{SplitTable[c.white][0], SplitTable[c.white][1], SplitTable[c.white][2]}),
              (std::array<int, 3>{31, 31, 31}));
    // Full green splits to 31 in both layouts, although 5-6-5 stores it as 63.
    EXPECT_EQ((std::array<int, 3>{SplitTable[c.green][0], SplitTable[c.green][1], SplitTable[c.green][2]}),
              (std::array<int, 3>{0, 31, 0}));
    for (int ch = 0; ch < 3; ++ch) {
      const int shift = c.shifts5[ch];
      for (int b = 0; b < 32; ++b) {
        for (int d = 0; d < 32; ++d) {
          // Step 0 keeps the first operand whole and step 31 the second. The entries are already
          // shifted into place, so the three channels can be joined with a plain OR.
          ASSERT_EQ(FadeTable[ch][0][b][d], b << shift);
          ASSERT_EQ(FadeTable[ch][31][b][d], d << shift);
          // Sums stop at 31 instead of carrying into the next channel: 20 + 20 gives 31.
          ASSERT_EQ(SubAddTable[ch][0][b][d], std::min(b + d, 31) << shift);
          // Differences stop at 0 instead of borrowing: 5 - 9 gives 0.
          ASSERT_EQ(SubTable[ch][b][d], std::max(b - d, 0) << shift);
        }
      }
      // A step in between takes 10 from the first value and 31 - 10 = 21 from the second: 20 - 10
      // = 10 and 25 - 21 = 4.
      EXPECT_EQ(FadeTable[ch][10][20][25], (10 + 4) << shift);
    }
  }
  // The top bit of a 5-5-5 value is no pixel of the layout.
  EXPECT_EQ(SplitTable[0x8000][0] + SplitTable[0x8000][1] + SplitTable[0x8000][2], 0);
  // 93 is three channels of 31 added up, the largest such sum; 5 / 3 shows that the division
  // truncates.
  EXPECT_EQ(ThirdTable[93], 31);
  EXPECT_EQ(ThirdTable[5], 1);
  for (uint8_t n : NoiseTable) ASSERT_LT(n, 3);
}

TEST_F(ScreenTest, SineTableTruncatesAndRepeatsForCosines) {
  // The table holds the sine times 360, cut towards zero. At 30 degrees the floating-point product
  // falls just short of 180, which leaves 179. A cosine is read 90 entries further on, so the
  // index runs up to 359 + 90 = 449.
  const std::pair<int, int> cases[] = {{0, 0},     {30, 179}, {90, 360},  {180, 0},
                                       {270, -360}, {360, 0},  {390, 179}, {449, 359}};
  for (auto [index, value] : cases) EXPECT_EQ(SineTable[index], value) << index;
}

TEST_F(ScreenTest, EffectTablesAreBuiltOnlyAtDepth16) {
  // The fixture has already built these tables at depth 16. They are cleared so that a rebuild at
  // another depth would show as a value other than 0.
  std::memset(SplitTable, 0, sizeof SplitTable);
  std::memset(ThirdTable, 0, sizeof ThirdTable);
  // The depth has to change before Screen runs, because Screen decides from it whether to build
  // the tables.
  platform::SetDesktopDepth(32);
  ASSERT_EQ(elDraw::Screen(800, 600, 1), 1);
  EXPECT_EQ(SplitTable[0xFFFF][0], 0);
  EXPECT_EQ(ThirdTable[93], 0);
  EXPECT_EQ(SineTable[90], 360);
}

TEST_F(ScreenTest, StartsTheSystemLayerModes) {
  // The text input and system key modes start from values other than 0, so the checks below can
  // tell a reset from a mode that was never touched.
  elWindowState.textInputMode = 1;
  elWindowState.systemKeyMode = 2;
  elWindowState.cursorConfinement = 1;
  elMidiState = {1, 1, 0};
  // Leaves the error flag raised, which Screen has to clear.
  elSystem::ReportError("test", "raise the error flag");
  ASSERT_EQ(elDraw::Screen(800, 600, 1), 1);
  EXPECT_EQ(elSystem::HasError(), 0);
  EXPECT_EQ(elMidiState.midiOpen, 0);
  EXPECT_EQ(elMidiState.midiEnded, 0);
  EXPECT_EQ(elMidiState.midiLoop, 1);
  EXPECT_EQ(elWindowState.textInputMode, 0);
  EXPECT_EQ(elWindowState.systemKeyMode, 0);
  int left, top, right, bottom;
  EXPECT_TRUE(platform::GetCursorConfinementForTesting(left, top, right, bottom));
  // Only the width is compared, so the check does not depend on where the area lies on the
  // desktop.
  EXPECT_EQ(right - left, 800);
  // The confinement would outlast this test, so it is lifted and its setting put back to 0.
  elSystem::ReleaseCursorClip();
  elWindowState.cursorConfinement = 0;
}

TEST_F(ScreenTest, AFullScreenConfinesTheCursorToTheScreenAWindowDoesNot) {
  const int32_t savedFullScreen = elWindowState.fullScreen;
  // With this setting off, full screen is the only reason left for confining the cursor.
  elWindowState.cursorConfinement = 0;
  for (int32_t fullScreen : {1, 0}) {
    SCOPED_TRACE(fullScreen);
    // Lifts what the set-up or the pass before left in force; otherwise the windowed pass could
    // see the full-screen confinement.
    elSystem::ReleaseCursorClip();
    elWindowState.fullScreen = fullScreen;
    ASSERT_EQ(elDraw::Screen(800, 600, 1), 1);
    int left = -1, top = -1, right = -1, bottom = -1;
    EXPECT_EQ(platform::GetCursorConfinementForTesting(left, top, right, bottom), fullScreen == 1);
    EXPECT_EQ(elWindowState.cursorConfined, fullScreen);
    if (fullScreen) {
      EXPECT_EQ((std::array<int, 4>{left, top, right, bottom}), (std::array<int, 4>{0, 0, 800, 600}));
    }
  }
  elSystem::ReleaseCursorClip();
  elWindowState.fullScreen = savedFullScreen;
}

TEST_F(ScreenTest, FailuresAreReportedAndLeaveALayerThatDrawsNothing) {
  // The width of 0 already fails at the front surface, while 70000 gets past it and fails at the
  // back buffer, so each case reaches its own message.
  const std::pair<int, const char*> cases[] = {
      {0, "elDraw::Screen : 表画面が生成できません"},
      {70000, "elDraw::Screen : 裏画面が生成できません"},
  };
  for (auto [width, message] : cases) {
    reports.clear();
    EXPECT_EQ(elDraw::Screen(width, 600, 1), 0);
    // Exactly one report per failure; the assertion also guards the index below.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], message);
    EXPECT_FALSE(elDraw::IsReady());
    EXPECT_EQ(elDraw::LoadObject("BMP\\none.bmp", 2), 0);
    EXPECT_EQ(elDraw::ClearScreen(), 0);
    elDraw::Draw(0, 0, 0, 0, 0, 10, 10);
    elDraw::Present();
    // Still the one report from Screen: the calls on the missing layer have added none.
    EXPECT_EQ(reports.size(), 1u);
  }
}

// Every operation after the release (or before any set-up) does nothing and
// reports nothing.
TEST_F(ScreenTest, OperationsAfterReleaseDoNothing) {
  WriteSolid("BMP/a.bmp", 4, 4, 0xFFFFFF);
  // The file exists and loads here, so the later loads of the same path can fail only because the
  // layer is gone.
  const int object = elDraw::LoadObject("BMP\\a.bmp", 2);
  ASSERT_EQ(object, 4);
  elDraw::ReleaseAll();
  EXPECT_EQ(elDraw::BackBuffer(), nullptr);
  for (const elDrawObject& entry : ObjectTable) ASSERT_EQ(entry.surface, nullptr);
  // Covers a negative number, an internal entry, the entry that was just loaded and the numbers at
  // the upper end. All must be turned away before a surface is used.
  for (int n : {-1, 0, 4, 511, 512}) {
    elDraw::Draw(0, 0, n, 0, 0, 4, 4);
    elDraw::DrawNoKey(0, 0, n, 0, 0, 4, 4);
    elDraw::DrawToObject(n, 0, 0, n, 0, 0, 4, 4);
    elDraw::CopyScreenToObject(n, 0, 0, 4, 4);
    EXPECT_EQ(elDraw::ClearObject(n), 0);
    EXPECT_EQ(elDraw::SetObjectColorKey(n, 0), 0);
    EXPECT_EQ(elDraw::SwapObject("BMP\\a.bmp", n, 2), 0);
    elDraw::ReleaseObject(n);
  }
  EXPECT_EQ(elDraw::LoadObject("BMP\\a.bmp", 2), 0);
  EXPECT_EQ(elDraw::CreateObject(4, 4, 2), 0);
  EXPECT_EQ(elDraw::ClearScreen(), 0);
  EXPECT_EQ(elDraw::FrameRect(0, 0, 4, 4), 0);
  EXPECT_EQ(elDraw::HalfFillRect(0, 0, 4, 4, 0), 0);
  EXPECT_EQ(elDraw::GetBackDC(), 0);
  elDraw::RestoreAll();
  elDraw::Present();
  // A second release finds nothing left to free and must be harmless.
  elDraw::ReleaseAll();
  EXPECT_TRUE(reports.empty());
}

// GetBackDC and ReleaseBackDC work as a pair: a second take fails while the first is held, and a
// second return fails because nothing is held any more.
TEST_F(ScreenTest, BackDCIsTakenOnceUntilGivenBack) {
  EXPECT_EQ(elDraw::GetBackDC(), 1);
  EXPECT_EQ(elDraw::GetBackDC(), 0);
  EXPECT_EQ(elDraw::ReleaseBackDC(), 1);
  EXPECT_EQ(elDraw::ReleaseBackDC(), 0);
}

}  // namespace
