#pragma once
// Keys and controllers on the headless window and the headless joysticks,
// each test from a fresh window, no controllers and the default buttons;
// afterwards the settings text and the key actions go back to the program's.
#include <gtest/gtest.h>

#include <optional>

#include "platform/gamepad_keys.h"
#include "platform/joystick.h"
#include "platform/key_actions.h"
#include "platform/settings.h"
#include "platform/window.h"

class HeadlessInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::UseHeadlessWindow(true);
    platform::UseHeadlessJoysticks(true);
    platform::ResetWindowForTesting();
    platform::ResetJoysticksForTesting();
    platform::ResetGamepadKeys();
  }
  void TearDown() override {
    platform::ResetWindowForTesting();
    platform::ResetJoysticksForTesting();
    platform::ResetGamepadKeys();
    platform::UseSettingsTextForTesting(std::nullopt);
    platform::ResetKeyActionsForTesting();
  }
};
