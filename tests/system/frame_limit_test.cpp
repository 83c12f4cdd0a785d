// POKO_FRAMES=N: a run ends by itself after N frames, also with a window
// that never has the focus (headless), and a value that is no number of
// frames is reported and leaves the run to end as it would.
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/system/system_fixture.h"

namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

int frames = 0;
int stopAt = 0;  // the scene shuts the program down at this frame; 0 never

void Init() { CurrentScene = 1; }

void Frame() {
  ++frames;
  if (frames == stopAt || frames > 1000) elSystem::Shutdown();
}

class FrameLimitTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    clock.advancePerRead = 1;
    const char* old = std::getenv("POKO_FRAMES");
    saved = old ? std::optional<std::string>(old) : std::nullopt;
    frames = 0;
    stopAt = 0;
  }
  void TearDown() override {
    if (saved) {
      setenv("POKO_FRAMES", saved->c_str(), 1);
    } else {
      unsetenv("POKO_FRAMES");
    }
    SystemTest::TearDown();
  }
  int Run(int32_t windowOptions) {
    const std::string title = "frame-limit-test-" + std::to_string(getpid());
    elProgramSetup setup;
    setup.title = title.c_str();
    setup.windowOptions = windowOptions;
    setup.init = Init;
    setup.sceneFrame = Frame;
    const char* args[] = {"frame-limit-test", nullptr};
    return elSystem::StartProgram(1, const_cast<char**>(args), setup);
  }
  std::optional<std::string> saved;
};

TEST_F(FrameLimitTest, TheRunEndsAfterThatManyFramesFocusedOrNot) {
  for (const int32_t options : {kWindowNotTopmost, kWindowNotTopmost | kWindowRunInactive}) {
    SCOPED_TRACE(options);
    platform::ResetWindowForTesting();
    frames = 0;
    setenv("POKO_FRAMES", "7", 1);
    EXPECT_EQ(Run(options), 0);
    EXPECT_EQ(frames, 7);
    EXPECT_EQ(elWindowState.shutdownRuns, 1);
    EXPECT_FALSE(platform::HasMainWindow());
  }
}

TEST_F(FrameLimitTest, AValueThatIsNoNumberOfFramesIsReportedAndIgnored) {
  for (const char* value : {"0", "-3", "5x", " 5", "many", "1000000001", "99999999999999999999"}) {
    SCOPED_TRACE(value);
    platform::ResetWindowForTesting();
    frames = 0;
    stopAt = 12;
    setenv("POKO_FRAMES", value, 1);
    CaptureStderr();
    EXPECT_EQ(Run(kWindowNotTopmost | kWindowRunInactive), 0);
    const std::string errors = GetCapturedStderr();
    EXPECT_EQ(frames, 12);
    EXPECT_NE(errors.find(std::string("POKO_FRAMES=") + value + " is not a number of frames"), std::string::npos)
        << errors;
  }
}

}  // namespace
