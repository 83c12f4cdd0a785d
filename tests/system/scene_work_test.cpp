// The scene work of one frame: the play scene with its pacing, other scene
// numbers, and the hand-over at the end of a closing wipe.
#include "el/draw/el_draw.h"
#include "tests/system/system_fixture.h"

namespace {

int sceneFrames = 0;
void CountSceneFrame() { ++sceneFrames; }

class SceneWorkTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    sceneFrames = 0;
    clock.advancePerRead = 1;
    elSystem::SetFrameRate(75);
  }
  void TearDown() override {
    elDraw::ReleaseAll();
    elSystem::SetFrameRate(60);
    SystemTest::TearDown();
  }
};

TEST_F(SceneWorkTest, OnlyThePlaySceneRunsAndIsPaced) {
  struct SceneCase {
    int32_t scene;
    int frames;
    bool paced;
  };
  const SceneCase cases[] = {{1, 1, true}, {0, 0, false}, {2, 0, false}};
  for (const SceneCase& c : cases) {
    SCOPED_TRACE(c.scene);
    sceneFrames = 0;
    clock.sleeps.clear();
    CurrentScene = c.scene;
    elSystem::RunFrame(CountSceneFrame);
    EXPECT_EQ(sceneFrames, c.frames);
    EXPECT_EQ(!clock.sleeps.empty(), c.paced);
  }
}

TEST_F(SceneWorkTest, ClosingWipeHandsOverToThePendingSceneAndSilencesKeys) {
  ASSERT_EQ(elDraw::Screen(800, 600, 1), 1);
  platform::SetKeyDownForTesting('C', true);
  KeyPhase phase = 0;
  CurrentScene = 1;
  PendingScene = 5;
  elDraw::WipeOut();
  int framesToHandOver = 0;
  while (CurrentScene == 1 && framesToHandOver < 20) {
    elSystem::UpdateKey('C', phase);
    EXPECT_EQ(phase, 0u);
    elSystem::RunFrame(CountSceneFrame);
    ++framesToHandOver;
  }
  EXPECT_EQ(CurrentScene, 5);
  EXPECT_EQ(framesToHandOver, 10);  // one presented wipe frame each
  EXPECT_EQ(sceneFrames, 0);
  EXPECT_TRUE(clock.sleeps.empty());  // wipe frames are not paced
  elSystem::UpdateKey('C', phase);
  EXPECT_EQ(phase, 1u);
}

}  // namespace
