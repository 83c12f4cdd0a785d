// Key phases through successive samples, and the modes that silence keys.
#include "platform/keys.h"
#include "tests/system/system_fixture.h"

namespace {

using KeySamplingTest = SystemTest;

// Both lists run in step: held drives the loop and phases is read at the same index, so a case
// needs one phase for each sample. As the cases read, 1 is the first sample down, 3 a further one,
// 2 the first sample up and 0 idle.
struct KeyCase {
  const char* name;
  std::vector<bool> held;  // key state at each sample
  std::vector<KeyPhase> phases;
};

TEST_F(KeySamplingTest, PhasesFollowTheKeyAcrossSamples) {
  const KeyCase cases[] = {
      {"held three samples then released", {true, true, true, false, false}, {1, 3, 3, 2, 0}},
      {"tapped for one sample", {true, false, false}, {1, 2, 0}},
      {"down again right after the release sample", {true, true, false, true, true}, {1, 3, 2, 3, 3}},
      {"down again after a sample up", {true, false, false, true}, {1, 2, 0, 1}},
      {"never pressed", {false, false}, {0, 0}},
  };
  const uint32_t vk = 'C';
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // UpdateKey works out the new phase from the one passed in, so each case has to begin at 0.
    KeyPhase phase = 0;
    for (size_t i = 0; i < c.held.size(); ++i) {
      platform::SetKeyDownForTesting(vk, c.held[i]);
      // In the fourth row's neighbour above, up at sample 2 gives 2 and down at sample 3 gives 3,
      // not 1: a fresh press needs a sample at 0 first.
      elSystem::UpdateKey(vk, phase);
      EXPECT_EQ(phase, c.phases[i]) << "sample " << i;
    }
    // Two cases end with the key down, and that state lives in the platform layer, not in phase.
    platform::SetKeyDownForTesting(vk, false);
  }
}

// The play scene samples C once a frame, as the game samples its keys.
KeyPhase sampledPhase = 0;
// Takes no arguments because it is handed to RunFrame as the scene's work, so its phase has to
// live outside it.
void SampleC() { elSystem::UpdateKey('C', sampledPhase); }

TEST_F(KeySamplingTest, AKeyTappedBetweenFramesReadsAPressThenARelease) {
  struct TapCase {
    const char* name;
    // An inner list is applied in order before one frame's sample; an empty one leaves the key as
    // it was.
    std::vector<std::vector<bool>> changes;  // key changes before each frame
    std::vector<KeyPhase> phases;
  };
  const TapCase cases[] = {
      {"tapped inside one frame", {{true, false}, {}, {}}, {1, 2, 0}},
      {"tapped twice in a row", {{true, false}, {true, false}, {}}, {1, 3, 2}},
      {"held across frames", {{true}, {}, {false}, {}}, {1, 3, 2, 0}},
      {"let go and pressed again inside one frame", {{true}, {false, true}, {false}}, {1, 3, 2}},
  };
  clock.advancePerRead = 1;  // lets the frame's pacing wait end
  // The callback runs in scene 1; in scene 0 sampledPhase would never move.
  CurrentScene = 1;
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.name);
    sampledPhase = 0;
    for (size_t frame = 0; frame < c.changes.size(); ++frame) {
      // A tap is already over when the frame samples, yet has to read 1, so the press must outlast
      // the key's own state. A second tap before the next frame finds phase 1 and reads 3, and the
      // release shows as 2 one frame later.
      for (bool down : c.changes[frame]) platform::SetKeyDownForTesting('C', down);
      elSystem::RunFrame(SampleC);
      EXPECT_EQ(sampledPhase, c.phases[frame]) << "frame " << frame;
    }
    platform::SetKeyDownForTesting('C', false);
    elSystem::RunFrame(nullptr);
  }
  // While keys are silenced a tap reads nothing, and is gone afterwards.
  sampledPhase = 0;
  elSystem::BeginTextInput();
  platform::SetKeyDownForTesting('C', true);
  platform::SetKeyDownForTesting('C', false);
  elSystem::RunFrame(SampleC);
  EXPECT_EQ(sampledPhase, 0u);
  elSystem::EndTextInput();
  // This frame shows the tap was dropped and not just held back: a remembered press would read 1
  // here.
  elSystem::RunFrame(SampleC);
  EXPECT_EQ(sampledPhase, 0u);
  CurrentScene = 0;
}

TEST_F(KeySamplingTest, TextInputModeForcesKeysIdle) {
  // Starting from 3 shows that the mode sets a held key straight to 0, without the release phase 2
  // between.
  KeyPhase phase = 3;
  platform::SetKeyDownForTesting(platform::vk::Left, true);
  elSystem::BeginTextInput();
  elSystem::UpdateKey(platform::vk::Left, phase);
  EXPECT_EQ(phase, 0u);
  elSystem::EndTextInput();
  elSystem::UpdateKey(platform::vk::Left, phase);
  EXPECT_EQ(phase, 1u);  // back in play, the held key reads as a fresh press
}

TEST_F(KeySamplingTest, KeyDownRecordsTheKeyAndKeyUpClearsIt) {
  Send(platform::WindowMessage::KeyDown, 'B');
  EXPECT_EQ(elInputState.heldKey, uint32_t{'B'});
  EXPECT_EQ(elInputState.lastKeyPressed, uint32_t{'B'});
  Send(platform::WindowMessage::KeyUp, 'V');  // another key: held key stays
  EXPECT_EQ(elInputState.heldKey, uint32_t{'B'});
  Send(platform::WindowMessage::KeyUp, 'B');
  EXPECT_EQ(elInputState.heldKey, 0u);
  EXPECT_EQ(elInputState.lastKeyPressed, uint32_t{'B'});

  // In text input the key goes to textInputKey instead, which is why lastKeyPressed still holds B
  // from before.
  elSystem::BeginTextInput();
  Send(platform::WindowMessage::KeyDown, 'X');
  EXPECT_EQ(elInputState.textInputKey, uint32_t{'X'});
  EXPECT_EQ(elInputState.lastKeyPressed, uint32_t{'B'});
  Send(platform::WindowMessage::KeyUp, 'X');
  EXPECT_EQ(elInputState.textInputKey, 0u);
}

// Three down and up pairs count as 3, not 6, and naming another counted key starts again from 0.
TEST_F(KeySamplingTest, ShiftReleasesToggleAndTheCountedKeyIsCounted) {
  elSystem::SetCountedKey(platform::vk::Space);
  for (int i = 0; i < 3; ++i) {
    Send(platform::WindowMessage::KeyDown, platform::vk::Space);
    Send(platform::WindowMessage::KeyUp, platform::vk::Space);
  }
  // No KeyDown is sent for Shift: the toggle turns on the release alone, 0 to 1 and back to 0.
  Send(platform::WindowMessage::KeyUp, platform::vk::Shift);
  EXPECT_EQ(elSystem::GetKeyCount(), 3);
  EXPECT_EQ(elInputState.shiftToggle, 1);
  Send(platform::WindowMessage::KeyUp, platform::vk::Shift);
  EXPECT_EQ(elInputState.shiftToggle, 0);
  elSystem::SetCountedKey('A');
  EXPECT_EQ(elSystem::GetKeyCount(), 0);
}

TEST_F(KeySamplingTest, SystemKeysAreSwallowedInModeZero) {
  // F1 + 3 is F4, which together with Alt closes a window on Windows.
  for (uint32_t vk : {platform::vk::Menu, platform::vk::F10, uint32_t{platform::vk::F1 + 3}}) {
    EXPECT_EQ(Send(platform::WindowMessage::SysKeyDown, vk), 0);
    EXPECT_EQ(elInputState.heldKey, 0u);
    EXPECT_EQ(elInputState.lastKeyPressed, 0u);
  }
  // Alt+Escape reaches the library as a system key: still nothing happens.
  Send(platform::WindowMessage::SysKeyDown, platform::vk::Escape);
  EXPECT_EQ(elWindowState.shutdownRuns, 0);
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(KeySamplingTest, SystemKeyModeTwoSwallowsOnlyAlt) {
  elSystem::SetSystemKeyMode(2);
  EXPECT_EQ(Send(platform::WindowMessage::SysKeyDown, platform::vk::Menu), 0);
  EXPECT_EQ(elInputState.heldKey, 0u);
  // F10 is recorded and answered with 1 here, where mode 0 answers 0 and records nothing.
  EXPECT_EQ(Send(platform::WindowMessage::SysKeyDown, platform::vk::F10), 1);
  EXPECT_EQ(elInputState.heldKey, platform::vk::F10);
}

}  // namespace
