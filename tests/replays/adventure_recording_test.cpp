// Recording the adventure edition as the program does: the record names the
// edition, holds the menu keys, and replays through the title, the play and
// the pause menu with every checksum the same; and the recorded win over
// the dragon, played again, reaches the ending.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "actors/enemies/dragon_boss.h"
#include "platform/keys.h"
#include "platform/window.h"
#include "shell/adventure/dragon/dragon_fight.h"
#include "shell/adventure/screens/ending_screen.h"
#include "shell/scene_driver.h"
#include "shell/session_file.h"
#include "shell/session_recording.h"
#include "shell/session_replay.h"
#include "tests/replays/recording_fixture.h"

namespace {

namespace fs = std::filesystem;

// The adventure's recording, on the same fixture as the classic one's.
class AdventureRecording : public Recording {};

TEST_F(AdventureRecording, RecordsTheEditionAndTheMenuKeysAndReplaysTheSame) {
  using namespace platform::vk;
  const std::string path = (folder / "a.session").string();
  setenv("POKOPOKO_RECORD", path.c_str(), 1);
  unsigned seed = 0;
  const std::vector<std::pair<int, std::vector<uint32_t>>> script = {
      {20, {}}, {1, {Return}}, {200, {Right}}, {30, {Right, 'C'}}, {1, {Escape}},
      {40, {}}, {1, {Down}},   {1, {}},        {1, {Escape}},      {400, {Down, 'B'}}};
  ASSERT_NO_FATAL_FAILURE(PlayRecorded(script, seed, Edition::Adventure));

  std::string error;
  Session session;
  ASSERT_TRUE(ReadSessionFile(path, session, error)) << error;
  EXPECT_EQ(session.edition, Edition::Adventure);
  EXPECT_EQ(session.frames, 695);
  ASSERT_GE(session.runs.size(), 5u);
  EXPECT_EQ(session.runs[1].keys, SessionKeyBits({Return}));
  int points = 0;
  const int mismatches = ReplaySession(session, POKO_PROGRAM_DIR, POKO_PROGRAM_DIR, [&](const ReplayCheckpoint& p) {
    EXPECT_TRUE(p.recorded) << p.frame;
    ++points;
  });
  EXPECT_EQ(mismatches, 0);
  EXPECT_EQ(points, 2);
}

}  // namespace

namespace {

// The recorded win: its keys, played again, bring down the dragon and
// reach the ending's results.
TEST(AdventureEndingSession, WinsTheFightAndReachesTheEnding) {
  if (!fs::exists(fs::path(POKO_PROGRAM_DIR) / "map01_teki.txt")) GTEST_SKIP() << "no game data generated";
  Session session;
  std::string error;
  ASSERT_TRUE(ReadSessionFile(std::string(POKO_SOURCE_DIR) + "/tests/replays/adventure_ending.session", session, error))
      << error;
  ASSERT_EQ(session.edition, Edition::Adventure);
  SceneSetup setup;
  setup.dataFolder = POKO_PROGRAM_DIR;
  setup.pictureFolder = POKO_PROGRAM_DIR;
  setup.seed = session.seed;
  setup.edition = Edition::Adventure;
  StartScene(setup);
  bool fought = false, fell = false;
  for (const SessionRun& run : session.runs) {
    for (int64_t i = 0; i < run.frames; ++i) {
      RunSceneFrames(1, SessionKeysHeld(run.keys));
      fought = fought || (BossActive == 1 && dragonBoss.done == 1 && dragonFight.hitsTaken > 0);
      fell = fell || dragonFight.step == DragonStep::Falling;
    }
  }
  EXPECT_TRUE(fought);
  EXPECT_TRUE(fell);
  EXPECT_EQ(CurrentAdventureScreen(), AdventureScreen::Ending);
  EXPECT_GE(AdventureScreenTime(), kEndingResultsAt) << "the results were not reached";
  EXPECT_GT(CurrentEndingResults().frames, 0);
  EndScene();
}

}  // namespace
