// A program with a pause menu turns Escape's quitting off: the key then
// reaches the scene like any other, and only the close box ends the run.
#include <unistd.h>

#include <string>

#include "platform/keys.h"
#include "tests/system/system_fixture.h"

namespace {

int frames = 0;
void Init() {
  elSystem::SetFrameRate(75);
  CurrentScene = 1;
}
void Frame() {
  ++frames;
  platform::WindowEvent event;
  event.vk = platform::vk::Escape;
  event.message = frames == 2 ? platform::WindowMessage::KeyDown : platform::WindowMessage::Close;
  if (frames == 2 || frames == 5) platform::PostEvent(event);
  if (frames > 100) elSystem::Shutdown();
}

class EscapePause : public SystemTest {};

TEST_F(EscapePause, EscapeDoesNotQuitWhenTurnedOffAndTheCloseBoxStillDoes) {
  clock.advancePerRead = 1;
  frames = 0;
  elSystem::SetEscapeQuits(false);
  const std::string title = "pokopoko-test-escape-" + std::to_string(getpid());
  elProgramSetup setup;
  setup.title = title.c_str();
  setup.programName = "pokopoko";
  setup.windowOptions = kWindowNotTopmost | kWindowRunInactive;
  setup.init = Init;
  setup.sceneFrame = Frame;
  const char* args[] = {"pokopoko", nullptr};
  EXPECT_EQ(elSystem::StartProgram(1, const_cast<char**>(args), setup), 0);
  elSystem::SetEscapeQuits(true);
  EXPECT_EQ(frames, 5);
  EXPECT_EQ(elInputState.lastKeyPressed, platform::vk::Escape);
  EXPECT_EQ(elWindowState.shutdownRuns, 1);
}

}  // namespace
