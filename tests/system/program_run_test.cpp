// Whole runs of the program entry on the headless window: start-up, the
// loop, and the two ways the program ends.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/keys.h"
#include "platform/single_instance.h"
#include "tests/system/system_fixture.h"

namespace {

// What the test's scene does, frame by frame.
struct SceneScript {
  int frames = 0;
  int initCalls = 0;
  std::vector<std::vector<platform::WindowEvent>> postAtFrame;  // index = frame - 1
  std::vector<uint32_t> mouseXAtFrame;
};
SceneScript script;

// Like the game's start-up: the rate it plays at, then the play scene.
void ScriptInit() {
  ++script.initCalls;
  elSystem::SetFrameRate(75);
  CurrentScene = 1;
}

void ScriptFrame() {
  ++script.frames;
  script.mouseXAtFrame.push_back(elInputState.mouseX);
  if (script.frames <= static_cast<int>(script.postAtFrame.size())) {
    for (const platform::WindowEvent& event : script.postAtFrame[script.frames - 1]) platform::PostEvent(event);
  }
  // A runaway loop fails the test instead of hanging it.
  if (script.frames > 1000) {
    ADD_FAILURE() << "the loop did not end";
    elSystem::Shutdown();
  }
}

// A run's title names its single-instance lock, which every process of the
// user shares: the process id keeps test runs of two builds at once apart.
std::string UniqueTitle(const std::string& base) { return base + "-" + std::to_string(getpid()); }

// The variables that name a display or a video driver, unset while it lives
// so that SDL finds no display of its own; Restore (or the end of its scope)
// puts back the values they had.
class DisplayVariablesCleared {
 public:
  DisplayVariablesCleared() {
    for (Saved& v : saved_) {
      if (const char* value = std::getenv(v.name)) v.value = value;
      unsetenv(v.name);
    }
  }
  ~DisplayVariablesCleared() { Restore(); }
  DisplayVariablesCleared(const DisplayVariablesCleared&) = delete;
  DisplayVariablesCleared& operator=(const DisplayVariablesCleared&) = delete;
  void Restore() {
    for (const Saved& v : saved_) {
      if (v.value) {
        setenv(v.name, v.value->c_str(), 1);
      } else {
        unsetenv(v.name);
      }
    }
  }

 private:
  struct Saved {
    const char* name;
    std::optional<std::string> value;
  };
  Saved saved_[3] = {{"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}, {"SDL_VIDEODRIVER", {}}};
};

class ProgramRunTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    clock.advancePerRead = 1;
    script = SceneScript{};
  }
  int Run(const char* title, std::vector<const char*> args = {"pokopoko"}) {
    const std::string unique = UniqueTitle(title);
    elProgramSetup setup;
    setup.title = unique.c_str();
    setup.programName = "pokopoko";
    setup.windowOptions = kWindowNotTopmost | kWindowRunInactive;
    setup.init = ScriptInit;
    setup.sceneFrame = ScriptFrame;
    args.push_back(nullptr);
    return elSystem::StartProgram(static_cast<int>(args.size()) - 1, const_cast<char**>(args.data()), setup);
  }
};

TEST_F(ProgramRunTest, EscapeAndTheCloseBoxEachShutDownOnceAndEndTheRun) {
  using platform::WindowMessage;
  struct EndCase {
    const char* name;
    std::vector<platform::WindowEvent> events;  // posted during frame 3
  };
  const EndCase cases[] = {
      {"Escape", {Event(WindowMessage::KeyDown, platform::vk::Escape)}},
      {"close box", {Event(WindowMessage::Close)}},
      {"Escape, then the close box before the posted close",
       {Event(WindowMessage::KeyDown, platform::vk::Escape), Event(WindowMessage::Close)}},
      {"close box, then Escape", {Event(WindowMessage::Close), Event(WindowMessage::KeyDown, platform::vk::Escape)}},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    platform::ResetWindowForTesting();
    script = SceneScript{};
    script.postAtFrame = {{}, {}, c.events};
    EXPECT_EQ(Run("pokopoko-test-end"), 0);
    EXPECT_EQ(script.initCalls, 1);
    EXPECT_EQ(script.frames, 3);  // no frame runs once the shutdown began
    EXPECT_EQ(elWindowState.shutdownRuns, 1);
    EXPECT_EQ(elWindowState.closeState, 2);
    EXPECT_EQ(elWindowState.haveMutex, 0);
    EXPECT_FALSE(platform::HasMainWindow());
    EXPECT_TRUE(TakeQueued().empty());  // nothing was left behind
  }
}

TEST_F(ProgramRunTest, QueuedEventsAreAllHandledBeforeTheNextFrame) {
  std::vector<platform::WindowEvent> burst;
  for (int i = 1; i <= 20; ++i) burst.push_back(Event(platform::WindowMessage::MouseMove, 0, i));
  script.postAtFrame = {burst, {Event(platform::WindowMessage::KeyDown, platform::vk::Escape)}};
  EXPECT_EQ(Run("pokopoko-test-burst"), 0);
  ASSERT_EQ(script.mouseXAtFrame.size(), 2u);
  EXPECT_EQ(script.mouseXAtFrame[1], 20u);
}

TEST_F(ProgramRunTest, StartUpSetsTheWindowModesAndKeepsTheCommandLine) {
  script.postAtFrame = {{Event(platform::WindowMessage::Close)}};
  EXPECT_EQ(Run("pokopoko-test-start", {"pokopoko", "-x", "two words"}), 0);
  EXPECT_STREQ(elSystem::GetCommandLine(), "-x two words");
  EXPECT_EQ(elWindowState.windowOptions, 3);
  EXPECT_EQ(elWindowState.fullScreen, 0);
  EXPECT_EQ(elWindowState.cursorConfinement, 0);
  EXPECT_EQ(elWindowState.imeEnabled, 0);
  EXPECT_EQ(elWindowState.windowWidth, 800);
  EXPECT_EQ(elWindowState.windowHeight, 600);
}

TEST_F(ProgramRunTest, PacedFramesAdvanceByThePeriodWhateverTheSceneDoes) {
  script.postAtFrame = {{}, {}, {}, {}, {Event(platform::WindowMessage::Close)}};
  const uint32_t start = clock.now;
  EXPECT_EQ(Run("pokopoko-test-pace"), 0);
  // Five frames of 13 ms each, plus the few clock reads outside the waits.
  EXPECT_GE(clock.now - start, 5u * 13u);
  EXPECT_LT(clock.now - start, 5u * 13u + 13u);
}

TEST_F(ProgramRunTest, WithoutADisplayTheStartFailsWithOneLineAndStatusOne) {
  DisplayVariablesCleared cleared;
  platform::UseHeadlessWindow(false);
  testing::internal::CaptureStderr();
  int status = Run("pokopoko-test-nodisplay");
  std::string errors = testing::internal::GetCapturedStderr();
  platform::UseHeadlessWindow(true);
  cleared.Restore();
  EXPECT_EQ(status, 1);
  EXPECT_EQ(script.initCalls, 0);
  EXPECT_EQ(errors.rfind("pokopoko: ", 0), 0u) << errors;
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  EXPECT_EQ(elWindowState.haveMutex, 0);
}

TEST_F(ProgramRunTest, ADisplayThatRefusesTheConnectionFailsTheStartAndLeavesTheLockFree) {
  // Nothing listens on this X display, and no driver is chosen: SDL must not
  // settle for a driver without a window.
  DisplayVariablesCleared cleared;
  setenv("DISPLAY", ":987", 1);
  platform::UseHeadlessWindow(false);
  platform::ResetWindowForTesting();
  const std::string title = "pokopoko-test-refused";
  testing::internal::CaptureStderr();
  const int status = Run(title.c_str());
  const std::string errors = testing::internal::GetCapturedStderr();
  const bool windowOpened = platform::HasMainWindow();
  platform::DestroyMainWindow();
  platform::UseHeadlessWindow(true);
  cleared.Restore();
  platform::ResetWindowForTesting();
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(windowOpened);
  EXPECT_EQ(script.initCalls, 0);
  EXPECT_EQ(errors.rfind("pokopoko: cannot open the display ':987'", 0), 0u) << errors;
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  EXPECT_EQ(elWindowState.haveMutex, 0);
  // A later start with a good display finds the lock free.
  EXPECT_EQ(platform::AcquireInstance(UniqueTitle(title) + ":ElMutex"), platform::InstanceStatus::First);
  platform::ReleaseInstance();
}

TEST_F(ProgramRunTest, SecondStartRaisesTheFirstAndEndsWithStatusZero) {
  const std::string title = "pokopoko-test-second";
  ASSERT_EQ(platform::AcquireInstance(UniqueTitle(title) + ":ElMutex"), platform::InstanceStatus::First);
  EXPECT_EQ(Run(title.c_str()), 0);
  EXPECT_EQ(script.initCalls, 0);
  EXPECT_FALSE(platform::HasMainWindow());
  // The first copy answers the request on its next loop iteration.
  platform::ServeInstanceRequests();
  EXPECT_EQ(TakeQueued(), std::vector<platform::WindowMessage>{platform::WindowMessage::Raise});
  EXPECT_EQ(platform::RaiseCountForTesting(), 1);
  platform::ReleaseInstance();
}

}  // namespace
