// Recording as the game does it: the setting (or the environment variable)
// names the file, the keys the game samples in each frame are written, and
// the record replays with every checksum the same.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/settings.h"
#include "platform/window.h"
#include "shell/scene_driver.h"
#include "shell/session_file.h"
#include "shell/session_recording.h"
#include "shell/session_replay.h"
#include "tests/replays/recording_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST_F(Recording, TheEnvironmentWinsAndTheRecordReplaysTheSame) {
  using namespace platform::vk;
  platform::UseSettingsTextForTesting("record = " + (folder / "from-setting.session").string() + "\n");
  setenv("POKOPOKO_RECORD", (folder / "a.session").c_str(), 1);
  unsigned seed = 0;
  PlayRecorded({{200, {Right}}, {30, {Right, 'C'}}, {500, {Down, 'B'}}, {100, {'V', Escape}}, {50, {}}}, seed);
  EXPECT_FALSE(fs::exists(folder / "from-setting.session"));

  Session session;
  std::string error;
  ASSERT_TRUE(ReadSessionFile((folder / "a.session").string(), session, error)) << error;
  EXPECT_EQ(session.seed, seed);
  EXPECT_TRUE(session.ended);
  EXPECT_EQ(session.frames, 880);
  // Escape is no game key: the fourth stretch holds V only.
  ASSERT_GE(session.runs.size(), 5u);
  EXPECT_EQ(session.runs[0].keys, SessionKeyBits({Right}));
  EXPECT_EQ(session.runs.back().keys, 0);
  ASSERT_EQ(session.checks.size(), 2u);  // frame 600 and the end

  int points = 0;
  const int mismatches = ReplaySession(session, POKO_PROGRAM_DIR, POKO_PROGRAM_DIR, [&](const ReplayCheckpoint& p) {
    EXPECT_TRUE(p.recorded) << p.frame;
    ++points;
  });
  EXPECT_EQ(mismatches, 0);
  EXPECT_EQ(points, 2);
}

TEST_F(Recording, AFileThatCannotBeWrittenLeavesTheGameUnrecorded) {
  platform::UseSettingsTextForTesting("record = " + (folder / "no-such-folder" / "a.session").string() + "\n");
  StartSessionRecording();  // reports once on standard error
  SceneSetup setup;
  setup.dataFolder = POKO_PROGRAM_DIR;
  setup.pictureFolder = POKO_PROGRAM_DIR;
  StartScene(setup);
  fs::current_path(POKO_PROGRAM_DIR);
  for (int i = 0; i < 5; ++i) RecordedGameFrame();
  EXPECT_GT(player.life, 0);  // the frames ran: the map placed the princess
  EndSessionRecording();
  EndScene();
  fs::current_path(previous);
  EXPECT_FALSE(fs::exists(folder / "no-such-folder"));
}

}  // namespace
