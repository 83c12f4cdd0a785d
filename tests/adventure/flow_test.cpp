// The adventure's screens played through the scene driver on the game's own
// map: the title, a new game, the pause menu, the fall, the game over and
// the continue, and the save they leave.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/gamepad_keys.h"
#include "platform/input_taps.h"
#include "platform/joystick.h"
#include "platform/keys.h"
#include "platform/window.h"
#include "shell/adventure/adventure_scene.h"
#include "shell/adventure/play_session.h"
#include "shell/adventure/save_game.h"
#include "shell/scene_driver.h"
#include "tests/adventure/adventure_fixture.h"

namespace {

namespace fs = std::filesystem;
using platform::vk::Down;
using platform::vk::Escape;
using platform::vk::Return;

class AdventureFlow : public ::testing::Test {
 protected:
  // The folder is only named and cleared here, not created, so a test starts without a save unless
  // it calls WriteSave.
  void SetUp() override {
    SKIP_WITHOUT_GAME_DATA();
    saves_ = EmptyTestFolder("poko_adventure_");
  }
  // GoogleTest runs this even when SetUp skipped the test, so EndScene can be reached with no
  // scene started. It also follows the EndScene calls a test makes itself.
  void TearDown() override {
    EndScene();
    fs::remove_all(saves_);
  }
  void Start() { StartGameScene(saves_.string()); }
  // A press shorter than a frame: down and up again before the next frame
  // begins, as a quick tap between two of the window's samples; then a
  // frame with nothing pressed.
  void Tap(uint32_t vk) {
    // No frame runs between the two calls, so the key is already up when the frame samples it;
    // only the remembered tap can make it count.
    platform::SetKeyDownForTesting(vk, true);
    platform::SetKeyDownForTesting(vk, false);
    RunTappedFrame();
  }
  // The first BeginInputFrame takes in the taps made since the last frame, the second starts a
  // frame without them. Plain RunSceneFrames calls would not do this for the test.
  static void RunTappedFrame() {
    platform::BeginInputFrame();
    RunSceneFrames(1);
    platform::BeginInputFrame();
    RunSceneFrames(1);
  }
  void WriteSave(const std::string& text) {
    // The folder may not exist yet, and opening a stream does not create one. Binary mode keeps
    // the bytes exactly as given, which the damaged saves rely on.
    fs::create_directories(saves_);
    std::ofstream(saves_ / kSaveFileName, std::ios::binary) << text;
  }

  fs::path saves_;
};

TEST_F(AdventureFlow, EnterOnTheTitleStartsANewGameAndSavesTheStartRoom) {
  Start();
  RunSceneFrames(3);
  EXPECT_EQ(CurrentAdventureScreen(), AdventureScreen::Title);
  EXPECT_EQ(AdventureMenuCursor(), 0);
  Press(Return);
  EXPECT_EQ(CurrentAdventureScreen(), AdventureScreen::Play);
  RunSceneFrames(30);
  EXPECT_EQ(player.life, 18);
  SaveGame save;
  std::string why;
  ASSERT_EQ(ReadSave(saves_.string(), save, why), SaveRead::Loaded) << why;
  EXPECT_EQ(save.roomX, RoomX);
  EXPECT_EQ(save.roomY, RoomY);
  // One bit per room, three to a row: room 1 0 is bit 1, room 2 2 is bit 8. Equality means that no
  // room but the first is marked.
  EXPECT_EQ(save.visited, 1u << (RoomY * 3 + RoomX));
}

TEST_F(AdventureFlow, EscapePausesTheGameAndQuittingAsksFirst) {
  Start();
  Press(Return);
  RunSceneFrames(20);
  Press(Escape);
  ASSERT_EQ(CurrentAdventureScreen(), AdventureScreen::Paused);
  const float x = player.x;
  RunSceneFrames(30, {platform::vk::Right});  // the play stands still under the menu
  EXPECT_EQ(player.x, x);
  // Three steps down from the first item reach the one that quits.
  for (int i = 0; i < 3; ++i) Press(Down);
  Press(Return);  // "quit" only asks
  EXPECT_EQ(CurrentAdventureScreen(), AdventureScreen::Paused);
  Press(Return);  // いいえ is the answer offered first
  EXPECT_EQ(CurrentAdventureScreen(), AdventureScreen::Paused);
  // The answer was no, so the menu is still open and Escape closes it.
  Press(Escape);
  EXPECT_EQ(CurrentAdventureScreen(), AdventureScreen::Play);
}

TEST_F(AdventureFlow, RunningOutOfLifeFallsToTheGameOverAndContinuesAtTheRoomEntry) {
  Start();
  Press(Return);
  RunSceneFrames(10);
  // A copy, so that it still holds the entry from before the fall when the continue is compared
  // with it.
  const SaveGame entry = LastRoomEntry();
  // Moves her 40 away from the entry, far outside the tolerance of 2 below, so staying where she
  // fell would fail the test.
  player.x += 40.0f;
  player.life = 0;
  RunSceneFrames(1);
  EXPECT_EQ(CurrentAdventureScreen(), AdventureScreen::Falling);
  RunSceneFrames(120);
  ASSERT_EQ(CurrentAdventureScreen(), AdventureScreen::GameOver);
  Press(Return);  // too early: a key held from the play must not choose
  EXPECT_EQ(CurrentAdventureScreen(), AdventureScreen::GameOver);
  // The same press is accepted once the screen has stood for a while.
  RunSceneFrames(60);
  Press(Return);
  ASSERT_EQ(CurrentAdventureScreen(), AdventureScreen::Play);
  EXPECT_EQ(player.life, 18);
  EXPECT_EQ(RoomX, entry.roomX);
  EXPECT_EQ(RoomY, entry.roomY);
  EXPECT_NEAR(player.x, static_cast<float>(entry.entryX), 2.0f);
  for (int k = 0; k < MemberCount; ++k) {
    // Members not in the party have no place to check. The others must be back near her, neither
    // in flight nor lying where the fall left them.
    if (memberState[k] == Absent) continue;
    EXPECT_TRUE(memberState[k] == Follow || memberState[k] == Wait) << "member " << k << " " << memberState[k];
    EXPECT_LT(std::abs(partyMembers[k].x - player.x), 120.0f) << "member " << k;
    EXPECT_LT(std::abs(partyMembers[k].y - player.y), 120.0f) << "member " << k;
  }
}

TEST_F(AdventureFlow, ARoomEnteredWithNoLifeLeftKeepsTheLastSaveUntilTheContinue) {
  Start();
  Press(Return);
  RunSceneFrames(5);
  SaveGame save;
  std::string why;
  ASSERT_EQ(ReadSave(saves_.string(), save, why), SaveRead::Loaded) << why;
  // Kept apart because the later reads overwrite save.
  const SaveGame start = save;

  // The blow that empties the life lands on the frame the scroll into the
  // next room ends.
  RoomX = start.roomX + 1;
  // The scroll's end is played by hand: one call while the transition is on, one with it off and
  // no life left. No scene frame runs in between, so TrackRoomEntry alone decides whether to save.
  RoomTransition = 1;
  TrackRoomEntry();
  RoomTransition = 0;
  player.life = 0;
  TrackRoomEntry();
  ASSERT_EQ(ReadSave(saves_.string(), save, why), SaveRead::Loaded) << "a save the title refuses: " << why;
  EXPECT_EQ(save.roomX, start.roomX);
  EXPECT_EQ(save.life, start.life);

  RunSceneFrames(1);
  ASSERT_EQ(CurrentAdventureScreen(), AdventureScreen::Falling);
  RunSceneFrames(150);
  // Continuing refills the life, and only then may the new room reach the file.
  Press(Return);
  ASSERT_EQ(CurrentAdventureScreen(), AdventureScreen::Play);
  ASSERT_EQ(ReadSave(saves_.string(), save, why), SaveRead::Loaded) << why;
  EXPECT_EQ(save.roomX, start.roomX + 1);
  EXPECT_EQ(save.life, 18);
  // The new room's bit joins the old ones: from room 0 0 with a mask of 1, the result would be 3.
  EXPECT_EQ(save.visited, start.visited | (1u << (start.roomY * 3 + start.roomX + 1)));
}

TEST_F(AdventureFlow, KeysAndButtonsTappedBetweenFramesWorkTheMenus) {
  Start();
  RunSceneFrames(2);
  Tap(Down);
  EXPECT_EQ(AdventureMenuCursor(), 2) << "past つづきから, which has no save to go on from";
  Tap(platform::vk::Up);
  EXPECT_EQ(AdventureMenuCursor(), 0);
  Tap(Return);
  ASSERT_EQ(CurrentAdventureScreen(), AdventureScreen::Play);
  RunSceneFrames(5);
  Tap(Escape);
  ASSERT_EQ(CurrentAdventureScreen(), AdventureScreen::Paused);
  Tap(Escape);
  ASSERT_EQ(CurrentAdventureScreen(), AdventureScreen::Play);

  // The controller's Start pauses and its south button chooses つづける.
  const int pad = platform::PlugTestJoystick(true);
  // Clears the keys held or remembered from a controller, so that the taps below start from
  // nothing.
  platform::ResetGamepadKeys();
  // The button goes down and up between two frames, as Tap does for a key. The last value of a
  // reading is a mask with one bit per button.
  auto tapButton = [&](uint32_t button) {
    platform::SetTestGamepad(pad, platform::GamepadReading{0, 0, 1u << button});
    platform::SetTestGamepad(pad, platform::GamepadReading{0, 0, 0});
    RunTappedFrame();
  };
  tapButton(platform::PadStart);
  EXPECT_EQ(CurrentAdventureScreen(), AdventureScreen::Paused);
  tapButton(platform::PadSouth);
  EXPECT_EQ(CurrentAdventureScreen(), AdventureScreen::Play);
  // The test controller is shared by the whole process and would otherwise stay plugged in for the
  // tests that follow.
  platform::ResetJoysticksForTesting();
  platform::ResetGamepadKeys();
}

TEST_F(AdventureFlow, ContinueIsOfferedOnlyForAUsableSave) {
  struct Case {
    const char* name;
    std::string text;
    bool usable;
  };
  // The bad saves after the garbage each break one rule of the good one. A room's column goes from
  // 0 to 2, so 3 is off the map; a mask of 1 holds only room 0 0, so room 1 0 counts as not
  // visited.
  const Case cases[] = {
      {"good", "pokopoko save 1\nroom 1 0\nentry 300 200\nlife 7\nvisited 3\n", true},
      {"empty", "", false},
      {"garbage", "\x7f" "ELF\x01\x02", false},
      {"room off the map", "pokopoko save 1\nroom 3 0\nentry 300 200\nlife 7\nvisited 3\n", false},
      {"no life left", "pokopoko save 1\nroom 1 0\nentry 300 200\nlife 0\nvisited 3\n", false},
      {"room not visited", "pokopoko save 1\nroom 1 0\nentry 300 200\nlife 7\nvisited 1\n", false},
      {"huge", "pokopoko save 1\n" + std::string(100000, '#'), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteSave(c.text);
    // Capturing starts before the scene does, so a report made at any point up to the key press is
    // caught.
    testing::internal::CaptureStderr();
    Start();
    RunSceneFrames(2);
    Press(Down);  // onto つづきから when it can be chosen
    const std::string reports = testing::internal::GetCapturedStderr();
    // Item 1 can be reached only with a usable save; otherwise the cursor steps over it to 2.
    EXPECT_EQ(AdventureMenuCursor(), c.usable ? 1 : 2);
    EXPECT_EQ(reports.find("damaged") != std::string::npos, !c.usable) << reports;
    if (c.usable) {
      Press(Return);
      ASSERT_EQ(CurrentAdventureScreen(), AdventureScreen::Play);
      EXPECT_EQ(RoomX, 1);
      // The life comes from the file, not the full 18 of a new game.
      EXPECT_EQ(player.life, 7);
    }
    // For the good save this comes after play has begun, so continuing must not rewrite the file
    // either. A refused one has to stay byte for byte as well.
    std::ifstream kept(saves_ / kSaveFileName, std::ios::binary);
    const std::string after((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(after, c.text) << "the save was rewritten before a room was entered";
    // Each case needs a scene of its own, since the next one puts another save in the same folder.
    EndScene();
  }
}

}  // namespace
