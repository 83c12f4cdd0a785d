// The SDL joystick backend against SDL's virtual devices, which need no
// hardware: a controller's stick and buttons reach the joystick layer and
// the game's keys, and pulling it out leaves neutral readings.
#include <SDL.h>
#include <gtest/gtest.h>

#include "el/joystick/el_joystick.h"
#include "platform/gamepad_keys.h"
#include "platform/joystick.h"
#include "platform/key_bindings.h"
#include "platform/key_actions.h"
#include "platform/keys.h"
#include "platform/window.h"
#include "shell/game_controls.h"

namespace {

class SdlJoystickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::UseHeadlessWindow(true);  // keys from the table; devices from SDL
    platform::ResetWindowForTesting();
    platform::UseHeadlessJoysticks(false);
    platform::ResetGamepadKeys();
    DeclareGameControls();  // the game's actions, as it declares them at start-up
    platform::RescanJoysticks();
  }
  void TearDown() override {
    elJoystick::Release();
    platform::ResetGamepadKeys();
    if (index >= 0) SDL_JoystickDetachVirtual(index);
    platform::StopJoysticks();
    platform::UseHeadlessJoysticks(true);
    platform::ResetKeyActionsForTesting();
  }
  // A virtual controller with the usual six axes and fifteen buttons, at
  // rest; its SDL joystick is opened to move it.
  void AttachController() {
    index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    platform::RescanJoysticks();
    mover = SDL_JoystickOpen(index);
    ASSERT_NE(mover, nullptr) << SDL_GetError();
  }
  void Move(int16_t x, int16_t y, int button = -1) {
    SDL_JoystickSetVirtualAxis(mover, SDL_CONTROLLER_AXIS_LEFTX, x);
    SDL_JoystickSetVirtualAxis(mover, SDL_CONTROLLER_AXIS_LEFTY, y);
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) SDL_JoystickSetVirtualButton(mover, b, b == button);
  }

  int index = -1;
  SDL_Joystick* mover = nullptr;
};

TEST_F(SdlJoystickTest, AVirtualControllerReadsAsAJoystickAndAsAController) {
  AttachController();
  ASSERT_GE(platform::JoystickCount(), 1);
  platform::Joystick* joystick = platform::OpenJoystick(index);
  ASSERT_NE(joystick, nullptr);
  EXPECT_TRUE(platform::IsGameController(joystick));

  Move(32767, -32768, SDL_CONTROLLER_BUTTON_B);
  platform::JoystickReading reading;
  ASSERT_TRUE(platform::ReadJoystick(joystick, reading));
  EXPECT_EQ(reading.x, 65535u);
  EXPECT_EQ(reading.y, 0u);
  EXPECT_EQ(reading.buttons, 1u << platform::PadEast);
  platform::GamepadReading pad;
  ASSERT_TRUE(platform::ReadGamepad(joystick, pad));
  EXPECT_EQ(pad.leftX, 32767);
  EXPECT_EQ(pad.leftY, -32768);

  // Pulled out: the handle reads as unplugged, and closing it is safe.
  SDL_JoystickClose(mover);
  mover = nullptr;
  ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
  index = -1;
  EXPECT_FALSE(platform::IsJoystickAttached(joystick));
  EXPECT_FALSE(platform::ReadJoystick(joystick, reading));
  EXPECT_EQ(reading.x, 32767u);
  EXPECT_EQ(reading.buttons, 0u);
  platform::CloseJoystick(joystick);
}

TEST_F(SdlJoystickTest, TheJoystickLayerAndTheGameKeysFollowTheController) {
  AttachController();
  Move(0, 0);
  elJoystick::Init();
  int32_t cx = 0, cy = 0;
  elJoystick::GetCentre(0, cx, cy);
  EXPECT_NEAR(cx, 32767, 1);
  EXPECT_NEAR(cy, 32767, 1);

  Move(-32768, 32767, SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(elJoystick::DirectionCode(0), 1);
  EXPECT_EQ(elJoystick::ButtonPhase(0, 1), 1u);
  EXPECT_TRUE(platform::IsKeyDown(platform::vk::Left));
  EXPECT_TRUE(platform::IsKeyDown(platform::vk::Down));
  EXPECT_TRUE(platform::IsKeyDown('C'));
  EXPECT_FALSE(platform::IsKeyDown(platform::vk::Up));

  // Stopping the service with devices open leaves them unplugged, not dangling.
  platform::StopJoysticks();
  EXPECT_EQ(elJoystick::DirectionCode(0), 5);
  EXPECT_FALSE(platform::IsKeyDown('C'));
  mover = nullptr;
  index = -1;
}

}  // namespace
