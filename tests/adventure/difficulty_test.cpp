// The difficulty chosen on the title screen: left and right on はじめる
// switch it, and a new game on easy starts (and continues) with more life.
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "shell/adventure/adventure_scene.h"
#include "shell/adventure/difficulty.h"
#include "shell/scene_driver.h"
#include "tests/adventure/adventure_fixture.h"

namespace {

TEST(Difficulty, LeftAndRightOnTheFirstItemChooseItAndEasyGivesMoreLife) {
  SKIP_WITHOUT_GAME_DATA();
  StartGameScene();
  RunSceneFrames(2);
  EXPECT_EQ(CurrentDifficulty(), Difficulty::Normal);
  Press(platform::vk::Right);
  EXPECT_EQ(CurrentDifficulty(), Difficulty::Easy);
  Press(platform::vk::Left);
  EXPECT_EQ(CurrentDifficulty(), Difficulty::Normal);
  Press(platform::vk::Down);  // off はじめる the arrows do not change it
  Press(platform::vk::Right);
  EXPECT_EQ(CurrentDifficulty(), Difficulty::Normal);
  Press(platform::vk::Up);
  Press(platform::vk::Right);
  ASSERT_EQ(AdventureMenuCursor(), 0);
  Press(platform::vk::Return);
  ASSERT_EQ(CurrentAdventureScreen(), AdventureScreen::Play);
  EXPECT_EQ(player.life, FullLifeFor(Difficulty::Easy));
  EXPECT_GT(FullLifeFor(Difficulty::Easy), FullLifeFor(Difficulty::Normal));
  // Beaten, she continues with the easy life too.
  player.life = 0;
  RunSceneFrames(200);
  ASSERT_EQ(CurrentAdventureScreen(), AdventureScreen::GameOver);
  Press(platform::vk::Return);
  ASSERT_EQ(CurrentAdventureScreen(), AdventureScreen::Play);
  EXPECT_EQ(player.life, FullLifeFor(Difficulty::Easy));
  EndScene();
  EXPECT_EQ(CurrentDifficulty(), Difficulty::Normal) << "a new scene starts on normal";
}

}  // namespace
