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

namespace {

namespace fs = std::filesystem;

class Recording : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(POKO_PROGRAM_DIR) / "map01_teki.txt")) {
      GTEST_SKIP() << "the game's data files have not been generated";
    }
    std::string pattern = (fs::temp_directory_path() / "poko-record-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    previous = fs::current_path();
  }
  void TearDown() override {
    unsetenv("POKOPOKO_RECORD");
    platform::UseSettingsTextForTesting(std::nullopt);
    if (!folder.empty()) {
      fs::current_path(previous);
      fs::remove_all(folder);
    }
  }

  // Plays the way the program does: the record starts before GameInit, and
  // every frame runs through the recording hook with the keys held for real.
  void PlayRecorded(const std::vector<std::pair<int, std::vector<uint32_t>>>& script, unsigned& seed) {
    StartSessionRecording();
    Session header;
    std::string error;
    const std::string path = (folder / "a.session").string();
    // The header is on disk before the first frame; its seed starts the scene.
    ASSERT_TRUE(ReadSessionFile(path, header, error)) << error;
    seed = header.seed;
    SceneSetup setup;
    setup.pictureFolder = POKO_PROGRAM_DIR;
    setup.seed = seed;
    StartScene(setup);
    fs::current_path(POKO_PROGRAM_DIR);
    for (const auto& [frames, keys] : script) {
      for (uint32_t vk : keys) platform::SetKeyDownForTesting(vk, true);
      for (int i = 0; i < frames; ++i) RecordedGameFrame();
      for (uint32_t vk : keys) platform::SetKeyDownForTesting(vk, false);
    }
    EndSessionRecording();
    EndScene();
    fs::current_path(previous);
  }

  fs::path folder;
  fs::path previous;
};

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
