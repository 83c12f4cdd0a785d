#pragma once
// Recording as the program does it, from a fresh temporary folder: the
// record starts before the scene, and every frame runs through the
// recording hook with the keys held for real.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/keys.h"
#include "platform/settings.h"
#include "platform/window.h"
#include "shell/scene_driver.h"
#include "shell/session_file.h"
#include "shell/session_recording.h"

class Recording : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::filesystem::path(POKO_PROGRAM_DIR) / "map01_teki.txt")) {
      GTEST_SKIP() << "the game's data files have not been generated";
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "poko-record-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    previous = std::filesystem::current_path();
  }
  void TearDown() override {
    unsetenv("POKOPOKO_RECORD");
    platform::UseSettingsTextForTesting(std::nullopt);
    if (!folder.empty()) {
      std::filesystem::current_path(previous);
      std::filesystem::remove_all(folder);
    }
  }

  // Plays the way the program does: the record starts before GameInit, and
  // every frame runs through the recording hook with the keys held for real.
  void PlayRecorded(const std::vector<std::pair<int, std::vector<uint32_t>>>& script, unsigned& seed,
                    Edition edition = Edition::Classic) {
    StartSessionRecording(edition);
    Session header;
    std::string error;
    const std::string path = (folder / "a.session").string();
    // The header is on disk before the first frame; its seed starts the scene.
    ASSERT_TRUE(ReadSessionFile(path, header, error)) << error;
    seed = header.seed;
    SceneSetup setup;
    setup.pictureFolder = POKO_PROGRAM_DIR;
    setup.seed = seed;
    setup.edition = edition;
    StartScene(setup);
    std::filesystem::current_path(POKO_PROGRAM_DIR);
    for (const auto& [frames, keys] : script) {
      for (uint32_t vk : keys) platform::SetKeyDownForTesting(vk, true);
      for (int i = 0; i < frames; ++i) RecordedGameFrame();
      for (uint32_t vk : keys) platform::SetKeyDownForTesting(vk, false);
    }
    EndSessionRecording();
    EndScene();
    std::filesystem::current_path(previous);
  }

  std::filesystem::path folder;
  std::filesystem::path previous;
};
