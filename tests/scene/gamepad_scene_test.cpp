// The princess played with a game controller alone: the stick walks her
// diagonally, the d-pad turns her and the lowest face button swings; once
// with a scripted headless pad, once with SDL's virtual controller.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/gamepad_keys.h"
#include "platform/joystick.h"
#include "scene_fixture.h"

namespace {

class GamepadScene : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    platform::UseHeadlessJoysticks(true);
    platform::ResetJoysticksForTesting();
    platform::ResetGamepadKeys();
    pad = platform::PlugTestJoystick(true, "scripted pad");
  }
  void TearDown() override {
    platform::ResetJoysticksForTesting();
    platform::ResetGamepadKeys();
    SceneTest::TearDown();
  }
  // Runs frames with the controller in this state and no key held.
  void Play(int frames, int32_t stickX, int32_t stickY, uint32_t buttons = 0) {
    platform::SetTestGamepad(pad, platform::GamepadReading{stickX, stickY, buttons});
    RunSceneFrames(frames);
  }

  int pad = 0;
};

// The princess at cell (40, 40), member 1 just right of her, the others out
// of the way.
std::map<std::pair<int, int>, int> PartyFacingRight() {
  return {{{40, 40}, 1}, {{44, 40}, 3}, {{10, 8}, 2}, {{22, 8}, 4}};
}

TEST_F(GamepadScene, TheStickWalksHerDiagonally) {
  WriteSpawns(PartyFacingRight());
  Start();
  Play(1, 0, 0);
  const float startX = player.x, startY = player.y;
  Play(30, 26000, 26000);  // down-right
  EXPECT_EQ(player.keyCode, 110);
  EXPECT_EQ(player.facing, FacingDownRight);
  EXPECT_GT(player.x - startX, 20.0f);
  EXPECT_NEAR(player.x - startX, player.y - startY, 0.01f);

  const float stopX = player.x;
  Play(5, 0, 0);  // let go: she stands
  EXPECT_EQ(player.keyCode, 0);
  EXPECT_EQ(player.x, stopX);
}

TEST_F(GamepadScene, TheDpadTurnsHerAndTheFaceButtonSwingsAMemberAway) {
  WriteSpawns(PartyFacingRight());
  Start(3);
  Play(1, 0, 0);
  Play(2, 0, 0, 1u << platform::PadDpadRight);
  Play(1, 0, 0);
  EXPECT_EQ(player.facing, FacingRight);
  Play(1, 0, 0, 1u << platform::PadSouth);
  EXPECT_EQ(player.keySwing, 1u);
  EXPECT_EQ(player.swinging, 1);
  const int frames = RunSceneUntil([] { return memberState[1] == Flying; }, 60);
  EXPECT_EQ(memberState[1], Flying) << "after " << frames << " frames";
}

// The same through SDL: a virtual controller, read by the SDL backend.
class SdlGamepadScene : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    platform::UseHeadlessJoysticks(false);
    platform::ResetGamepadKeys();
    platform::RescanJoysticks();
    index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    mover = SDL_JoystickOpen(index);
    ASSERT_NE(mover, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    platform::ResetGamepadKeys();
    if (mover != nullptr) SDL_JoystickClose(mover);
    if (index >= 0) SDL_JoystickDetachVirtual(index);
    platform::StopJoysticks();
    platform::UseHeadlessJoysticks(true);
    SceneTest::TearDown();
  }
  void Play(int frames, int16_t stickX, int16_t stickY, int button = -1) {
    SDL_JoystickSetVirtualAxis(mover, SDL_CONTROLLER_AXIS_LEFTX, stickX);
    SDL_JoystickSetVirtualAxis(mover, SDL_CONTROLLER_AXIS_LEFTY, stickY);
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) SDL_JoystickSetVirtualButton(mover, b, b == button);
    RunSceneFrames(frames);
  }

  int index = -1;
  SDL_Joystick* mover = nullptr;
};

TEST_F(SdlGamepadScene, AVirtualControllerWalksAndSwings) {
  WriteSpawns(PartyFacingRight());
  Start(3);
  Play(1, 0, 0);
  const float startX = player.x, startY = player.y;
  Play(20, 26000, -26000);  // up-right
  EXPECT_EQ(player.facing, FacingUpRight);
  EXPECT_GT(player.x - startX, 10.0f);
  EXPECT_LT(player.y - startY, -10.0f);
  Play(1, 0, 0);
  Play(1, 0, 0, SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(player.swinging, 1);
}

}  // namespace
