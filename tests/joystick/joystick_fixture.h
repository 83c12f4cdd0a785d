#pragma once
// The joystick layer over headless devices that a test plugs in and moves,
// with FrameStep at the play scene's 1/60 s.
#include <gtest/gtest.h>

#include "el/joystick/el_joystick.h"
#include "el/system/el_system.h"
#include "platform/joystick.h"
#include "platform/window.h"

class JoystickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::UseHeadlessWindow(true);
    platform::UseHeadlessJoysticks(true);
    platform::ResetJoysticksForTesting();
    elSystem::Initialize();
    FrameStep = 0.016666668f;
  }
  void TearDown() override {
    elJoystick::Release();
    platform::ResetJoysticksForTesting();
    elWindowState.textInputMode = 0;
  }

  // A device at rest (centre 32767, 32767) plugged in before Init.
  int PlugAtRest(bool gameController = false) {
    const int id = platform::PlugTestJoystick(gameController);
    platform::SetTestJoystick(id, platform::JoystickReading{32767, 32767, 0});
    return id;
  }
  static void Set(int id, uint32_t x, uint32_t y, uint32_t buttons = 0) {
    platform::SetTestJoystick(id, platform::JoystickReading{x, y, buttons});
  }
};
