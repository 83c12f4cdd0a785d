// A whole program run with a looping song: the end of each pass reaches the
// window procedure through the main loop, and the shutdown closes the song.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "el/draw/el_draw.h"
#include "el/sound/midi.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/music.h"
#include "platform/settings.h"
#include "tests/sound/midi_fixture.h"
#include "tests/system/system_fixture.h"

namespace {

// Shared by the two callbacks and the test body, because the callbacks take no arguments.
// playResult stays -1 until PlaySongAtStart has run.
struct LoopScript {
  int frames = 0;
  int passesHeard = 0;
  int32_t playResult = -1;
};
LoopScript loopScript;

void PlaySongAtStart() {
  elSystem::SetFrameRate(75);
  CurrentScene = 1;
  // The backslash name has to find music/loop.mid in the scratch folder. The 1 asks for a loop.
  loopScript.playResult = elSound::PlayMidi("music\\loop.mid", 1);
}

// Each frame stands in for the sound device and renders one block of music.
void RenderMusicEachFrame() {
  ++loopScript.frames;
  std::vector<float> block(2 * 1024, 0.0f);
  platform::RenderMusic(block.data(), 1024, 44100);
  // An end counts only once the song is playing again, which shows that the loop restarted it. A
  // restart leaves midiEnded at 1, so it is cleared here to count each pass once.
  if (elMidiState.midiEnded && platform::GetMusicMode() == platform::MusicMode::Playing) {
    ++loopScript.passesHeard;
    elMidiState.midiEnded = 0;
  }
  // The frame limit ends the program when no restart comes, so the test fails instead of running
  // for ever.
  if (loopScript.passesHeard == 2 || loopScript.frames > 1000) {
    platform::WindowEvent escape;
    escape.message = platform::WindowMessage::KeyDown;
    escape.vk = platform::vk::Escape;
    platform::PostEvent(escape);
  }
}

class MidiProgramTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    clock.advancePerRead = 1;
    platform::UseSettingsTextForTesting(std::string());
    folder_ = (std::filesystem::temp_directory_path() / ("poko_midi_run_" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(folder_ + "/music");
    const std::vector<uint8_t> song = QuarterNoteSong(2);
    std::ofstream(folder_ + "/music/loop.mid", std::ios::binary)
        .write(reinterpret_cast<const char*>(song.data()), static_cast<std::streamsize>(song.size()));
    platform::OverrideExecutableDir(folder_ + "/");
    // The run takes the one-copy lock: in a runtime folder of its own it
    // never meets another run of this test (another build's, at the same
    // time), which would find the lock held and end the program at once.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime) oldRuntime_ = runtime;
    std::string pattern = (std::filesystem::temp_directory_path() / "poko-midi-run-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);  // mode 0700, as the lock wants
    runtime_ = pattern;
    setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
    loopScript = LoopScript{};
  }
  void TearDown() override {
    if (oldRuntime_) {
      setenv("XDG_RUNTIME_DIR", oldRuntime_->c_str(), 1);
    } else {
      unsetenv("XDG_RUNTIME_DIR");
    }
    if (!runtime_.empty()) std::filesystem::remove_all(runtime_);
    platform::OverrideExecutableDir("");
    platform::UseSettingsTextForTesting(std::nullopt);
    std::filesystem::remove_all(folder_);
    SystemTest::TearDown();
  }
  std::string folder_;
  std::string runtime_;
  std::optional<std::string> oldRuntime_;
};

TEST_F(MidiProgramTest, MainLoopRestartsALoopingSongAndShutdownClosesIt) {
  elProgramSetup setup;
  setup.title = "pokopoko-test-midi";
  setup.programName = "pokopoko";
  setup.windowOptions = kWindowNotTopmost | kWindowRunInactive;
  setup.init = PlaySongAtStart;
  setup.sceneFrame = RenderMusicEachFrame;
  const char* args[] = {"pokopoko", nullptr};
  EXPECT_EQ(elSystem::StartProgram(1, const_cast<char**>(args), setup), 0);

  EXPECT_EQ(loopScript.playResult, elSound::kMidiOk);
  EXPECT_EQ(loopScript.passesHeard, 2);
  // Each pass of the one-second song takes 43 blocks of 1024 frames.
  EXPECT_GE(loopScript.frames, 2 * 43);
  // Two spare blocks a pass allow for an end inside a block and for the notification being seen in
  // a later frame. A song that never restarts runs past 1000 frames and fails here.
  EXPECT_LE(loopScript.frames, 2 * 45);
  // The song was still looping when Escape was posted, so it cannot have closed by running out.
  EXPECT_EQ(platform::GetMusicMode(), platform::MusicMode::NotOpen);
}

}  // namespace
