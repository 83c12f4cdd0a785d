/*
 * Gives each scene test a private folder to fill with input files and starts the game from it.
 * SetUp creates empty data and pictures folders, the write helpers put files into them, and Start
 * passes both paths and the random seed to StartScene. The helpers only touch the disk, so a test
 * writes what the scene should load before it calls Start. TearDown ends the scene first and then
 * deletes the folder.
 */
#pragma once
// Whole scenes run by the scene driver from a temporary data folder that the
// test fills with its own small map.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "platform/surface.h"
#include "shell/scene_driver.h"

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep test programs running side by side out of each
    // other's folders.
    folder_ = std::filesystem::temp_directory_path() /
              ("poko_scene_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "data");
    std::filesystem::create_directories(folder_ / "pictures");
  }
  void TearDown() override {
    EndScene();
    std::filesystem::remove_all(folder_);
  }

  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / "data" / name, std::ios::binary) << text;
  }
  // A spawn layer holding the given codes at (column, row), 0 elsewhere.
  void WriteSpawns(const std::map<std::pair<int, int>, int>& codes) {
    std::ostringstream out;
    for (int row = 0; row < kMapRows; ++row) {
      for (int column = 0; column < kMapColumns; ++column) {
        // Keys are (column, row) although the file is written row by row: {96, 40} becomes the
        // 97th number of the 41st line.
        auto found = codes.find({column, row});
        out << (found == codes.end() ? 0 : found->second) << ' ';
      }
      out << '\n';
    }
    Write("map01_teki.txt", out.str());
  }
  // A w x h picture "BMP/<name>" in the picture folder, pixel (x, y) = at(x, y).
  void WritePicture(const std::string& name, int w, int h, const std::function<uint16_t(int, int)>& at) {
    platform::Surface* s = platform::CreateSurface(w, h);
    // A failed ASSERT leaves only this helper; the calling test carries on with the failure
    // recorded.
    ASSERT_NE(s, nullptr);
    int pitch = 0;
    uint16_t* rows = platform::Lock(*s, pitch);
    ASSERT_NE(rows, nullptr);
    for (int y = 0; y < h; ++y) {
      // The pitch counts bytes and a pixel takes two, so half of it is the step from one row to
      // the next.
      for (int x = 0; x < w; ++x) rows[y * (pitch / 2) + x] = at(x, y);
    }
    platform::Unlock(*s);
    std::filesystem::create_directories(folder_ / "pictures" / "BMP");
    ASSERT_TRUE(WriteSceneBmp(*s, (folder_ / "pictures" / "BMP" / name).string()));
    platform::ReleaseSurface(s);
  }
  static uint16_t Pixel(const platform::Surface& s, int x, int y) { return s.pixels[y * (s.pitch / 2) + x]; }

  void Start(unsigned seed = 1) {
    SceneSetup setup;
    setup.dataFolder = (folder_ / "data").string();
    setup.pictureFolder = (folder_ / "pictures").string();
    setup.seed = seed;
    StartScene(setup);
  }

  std::filesystem::path folder_;
};

inline bool AllMembersIn(int32_t state) {
  for (int k = 0; k < MemberCount; ++k) {
    if (memberState[k] != state) return false;
  }
  return true;
}
