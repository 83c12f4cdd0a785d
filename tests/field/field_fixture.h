/*
 * Gives a test an empty folder as current directory, so data files opened by bare name are the
 * ones it puts there with Write. SetUp moves into the folder, then resets field, enemies and
 * party. TearDown moves back before deleting it.
 */
#pragma once
// A temporary current directory for the field's data files, with every field
// and actor record back at its program-start state.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "actors/enemies/enemies.h"
#include "actors/party/party.h"
#include "actors/party/player.h"
#include "field/rooms.h"
#include "field/stage.h"

class FieldFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    folder_ = std::filesystem::temp_directory_path() /
              ("poko_field_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    // A parameterized test's name contains a slash, as in "Name/0", so the path can be nested.
    std::filesystem::create_directories(folder_);
    std::filesystem::current_path(folder_);
    ResetField();
    ResetEnemies();
    ResetParty();
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }

  std::filesystem::path previous_;
  std::filesystem::path folder_;
};
