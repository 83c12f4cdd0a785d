#pragma once
// The SDL window under SDL's dummy video driver, which needs no display:
// each test starts with no window and the SDL backend chosen, and ends with
// the window closed, the settings text the program's and the headless
// window back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/settings.h"
#include "platform/window.h"

class DummyWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);  // never a real display from a test
    platform::UseHeadlessWindow(false);
    platform::ResetWindowForTesting();
  }
  void TearDown() override {
    platform::DestroyMainWindow();
    platform::UseSettingsTextForTesting(std::nullopt);
    platform::UseHeadlessWindow(true);
    platform::ResetWindowForTesting();
  }
};
