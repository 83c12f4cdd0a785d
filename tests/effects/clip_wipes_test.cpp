// Clip wipes: the step length, every mode opening and closing back to the
// saved clip, the closed state, and the main loop's scene change.
#include <cmath>

#include "tests/effects/effect_fixture.h"

namespace {

class ClipWipeTest : public EffectTest {
 protected:
  void SetUp() override {
    EffectTest::SetUp();
    elDraw::AbandonClipWipe();
    // A wipe left closed by an earlier test is opened to nothing.
    if (elDraw::ClipWipeState() == -1) {
      elDraw::StartClipWipe(1, 1, 1e6f, 0);
      elDraw::AbandonClipWipe();
    }
    elDraw::SetClip(0, 0, 800, 600);
    FrameStep = 1.0f / 60.0f;
  }
  // Steps until the wipe stops; the number of steps that answered 1.
  static int Run() {
    int steps = 0;
    while (elDraw::ClipWipeStep() == 1 && steps < 10000) ++steps;
    return steps;
  }
  static bool ClipIs(int l, int t, int r, int b) {
    return ClipRect.left == l && ClipRect.top == t && ClipRect.right == r && ClipRect.bottom == b;
  }
};

TEST_F(ClipWipeTest, ClosingModeOneMovesTheTopElevenPixelsPerStep) {
  ASSERT_EQ(elDraw::StartClipWipe(1, 1, 600.0f, 0), 1);
  EXPECT_EQ(elDraw::ClipWipeState(), 2);
  EXPECT_TRUE(ClipIs(0, 0, 800, 600));
  EXPECT_EQ(elDraw::ClipWipeStep(), 1);
  EXPECT_TRUE(ClipIs(0, 11, 800, 600));
  EXPECT_EQ(elDraw::ClipWipeStep(), 1);
  EXPECT_TRUE(ClipIs(0, 22, 800, 600));
  // A start while it runs is refused and changes nothing.
  EXPECT_EQ(elDraw::StartClipWipe(0, 3, 10.0f, 0), 0);
  EXPECT_EQ(elDraw::ClipWipeState(), 2);
  EXPECT_TRUE(ClipIs(0, 22, 800, 600));
  // 600 rows at 11 a step: 55 steps in all, the last one reaching the bottom.
  EXPECT_EQ(Run(), 53);
  EXPECT_EQ(elDraw::ClipWipeState(), -1);
  EXPECT_TRUE(elDraw::ClipWipeClosed());
  EXPECT_EQ(elDraw::ClipWipeStep(), 0);
}

TEST_F(ClipWipeTest, AClosedWipeHidesEverythingAndTheNextStartRestoresTheClip) {
  const int object = MakeSolid(10, 10, 0x1234);
  elDraw::SetClip(5, 6, 700, 500);
  elDraw::CloseClip();
  EXPECT_EQ(elDraw::ClipWipeState(), -1);
  FillBack(0);
  elDraw::Draw(10, 10, object, 0, 0, 10, 10);
  elDraw::DrawFade(30, 10, 31, object, 0, 0, 10, 10);
  elDraw::DrawRotate(50, 10, 60, 20, 0, object, 0, 0, 10, 10);
  elDraw::DrawStretch(70, 10, object, 0, 0, 10, 10, 20, 20);
  EXPECT_EQ(CountBack(0), 800 * 600);
  // A second close keeps the clip it saved first.
  elDraw::CloseClip();
  ASSERT_EQ(elDraw::StartClipWipe(0, 1, 600.0f, 0), 1);
  EXPECT_TRUE(ClipIs(5, 500, 700, 500));  // opening from the saved bottom
  Run();
  EXPECT_TRUE(ClipIs(5, 6, 700, 500));
  EXPECT_TRUE(elDraw::ClipWipeOpened());
  EXPECT_EQ(elDraw::ClipWipeState(), 0);
}

TEST_F(ClipWipeTest, EveryModeOpensToTheSavedClipAndClosesToNothing) {
  for (int mode = 1; mode <= 9; ++mode) {
    for (int width : {0, 40, 5000, -30}) {
      elDraw::SetClip(10, 20, 610, 420);
      ASSERT_EQ(elDraw::StartClipWipe(0, mode, 1000.0f, width), 1) << mode;
      // Every opening starts with nothing visible.
      EXPECT_TRUE(ClipRect.left >= ClipRect.right || ClipRect.top >= ClipRect.bottom)
          << mode << " width " << width;
      EXPECT_GT(Run(), 0) << mode;
      EXPECT_TRUE(ClipIs(10, 20, 610, 420)) << mode << " width " << width;
      EXPECT_EQ(elDraw::ClipWipeState(), 0);

      ASSERT_EQ(elDraw::StartClipWipe(1, mode, 1000.0f, width), 1) << mode;
      EXPECT_GT(Run(), 0) << mode;
      EXPECT_EQ(elDraw::ClipWipeState(), -1) << mode;
      EXPECT_TRUE(ClipRect.left >= ClipRect.right || ClipRect.top >= ClipRect.bottom)
          << mode << " width " << width;
      // The next start (here an opening) puts the saved clip back first.
      ASSERT_EQ(elDraw::StartClipWipe(0, mode, 1e9f, width), 1);
      Run();
      EXPECT_TRUE(ClipIs(10, 20, 610, 420)) << mode << " width " << width;
    }
  }
}

TEST_F(ClipWipeTest, BadModesAndSpeedsCannotStallAWipe) {
  EXPECT_EQ(elDraw::StartClipWipe(1, 10, 100.0f, 0), 0);
  EXPECT_EQ(elDraw::StartClipWipe(1, -1, 100.0f, 0), 0);
  EXPECT_EQ(elDraw::ClipWipeState(), 0);
  for (float speed : {-1000.0f, 0.0f, NAN, INFINITY, -INFINITY}) {
    ASSERT_EQ(elDraw::StartClipWipe(0, 0, speed, 0), 1);
    EXPECT_LT(Run(), 10000) << speed;
    EXPECT_EQ(elDraw::ClipWipeState(), 0) << speed;
    EXPECT_TRUE(ClipIs(0, 0, 800, 600));
  }
}

TEST_F(ClipWipeTest, ASceneChangeDuringAWipeRestoresTheClip) {
  ASSERT_EQ(elDraw::StartClipWipe(1, 7, 300.0f, 0), 1);
  elDraw::ClipWipeStep();
  ASSERT_FALSE(ClipIs(0, 0, 800, 600));
  // The main loop changes scene when a closing screen wipe ends.
  CurrentScene = 1;
  PendingScene = 2;
  elDraw::WipeOut();
  for (int i = 0; i < 20 && CurrentScene == 1; ++i) elSystem::RunFrame(nullptr);
  EXPECT_EQ(CurrentScene, 2);
  EXPECT_EQ(elDraw::ClipWipeState(), 0);
  EXPECT_TRUE(ClipIs(0, 0, 800, 600));
  CurrentScene = 0;
  PendingScene = 0;
}

}  // namespace
