// The screen set-up starts the sound layer and frees its table; the
// shutdown gives the device up. Without a device the program runs silent.
#include "el/draw/el_draw.h"
#include "tests/sound/sound_fixture.h"

namespace {

class SoundStartupTest : public SoundTest {
 protected:
  void TearDown() override {
    elDraw::ReleaseAll();
    platform::SetAudioDeviceMissingForTesting(false);
    SoundTest::TearDown();
  }
};

TEST_F(SoundStartupTest, TheScreenSetUpStartsTheLayerAndTheShutdownReleasesIt) {
  platform::UseHeadlessWindow(true);
  WriteConstant("a.wav", 1000, 10);
  ASSERT_EQ(elSound::LoadObject("a.wav", 1), 0);
  ASSERT_EQ(elDraw::Screen(800, 600, 1), 1);
  EXPECT_EQ(elSound::IsReady(), 1);
  EXPECT_EQ(SoundObjects[0].used, 0);  // the set-up frees every entry
  ASSERT_EQ(elSound::LoadObject("a.wav", 1), 0);
  elWindowState.shutdownDone = 0;
  elSystem::Shutdown();
  EXPECT_FALSE(platform::IsAudioDeviceOpen());
  EXPECT_EQ(SoundObjects[0].buffers[0], nullptr);
  EXPECT_TRUE(reports.empty());
}

TEST_F(SoundStartupTest, WithoutADeviceTheScreenSetUpSucceedsSilently) {
  platform::UseHeadlessWindow(true);
  elSound::Release();
  platform::SetAudioDeviceMissingForTesting(true);
  ASSERT_EQ(elDraw::Screen(800, 600, 1), 1);
  EXPECT_EQ(elSound::IsReady(), 0);
  WriteConstant("a.wav", 1000, 10);
  EXPECT_EQ(elSound::LoadObject("a.wav", 1), -1);
  elWindowState.shutdownDone = 0;
  elSystem::Shutdown();
  EXPECT_TRUE(reports.empty());
}

}  // namespace
