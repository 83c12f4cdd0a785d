#pragma once
// The adventure edition run by the scene driver on the game's own built map,
// pictures and sounds (the program folder): whether they were built, a
// scene started on them, a key pressed, and a temporary folder per test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "shell/edition.h"
#include "shell/scene_driver.h"

// Whether the game's data files were generated into the program folder.
inline bool HaveGameData() {
  return std::filesystem::exists(std::filesystem::path(POKO_PROGRAM_DIR) / "map01_teki.txt");
}

// Skips the test (from SetUp or its body) when the game's data were not generated.
#define SKIP_WITHOUT_GAME_DATA() \
  if (!HaveGameData()) GTEST_SKIP() << "no game data generated"

// A scene on the program folder's data: `saveFolder` "" keeps no saved game.
inline void StartGameScene(const std::string& saveFolder = "", const std::string& pictures = POKO_PROGRAM_DIR,
                           Edition edition = Edition::Adventure) {
  SceneSetup setup;
  setup.dataFolder = POKO_PROGRAM_DIR;
  setup.pictureFolder = pictures;
  setup.edition = edition;
  setup.saveFolder = saveFolder;
  StartScene(setup);
}

// One press: the key held for a frame, then let go for a frame.
inline void Press(uint32_t vk) {
  RunSceneFrames(1, {vk});
  RunSceneFrames(1);
}

// <temp>/<prefix><pid>_<test name>, emptied: one folder per test and run.
inline std::filesystem::path EmptyTestFolder(const std::string& prefix) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      (prefix + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(folder);
  return folder;
}
