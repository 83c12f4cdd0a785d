// The adventure's HUD, sound effects, music choice and first-room aids:
// what the HUD reads off the party, which song plays where, the effects
// that start on the game's events and the menus, and the help a new
// player gets (the controls, the swing's reach, the blink of the grace).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "el/sound/el_sound.h"
#include "platform/audio.h"
#include "platform/keys.h"
#include "shell/adventure/edition_rules.h"
#include "shell/adventure/first_room_aids.h"
#include "shell/adventure/hud.h"
#include "shell/adventure/music.h"
#include "shell/adventure/sound_effects.h"
#include "shell/scene_driver.h"

namespace {

namespace fs = std::filesystem;
using platform::vk::Down;
using platform::vk::Escape;
using platform::vk::Return;

bool AnyMixPlaying(int object) {
  if (object < 0) return false;
  const elSoundObject& entry = SoundObjects[object];
  for (int i = 0; i < entry.mixCount; ++i) {
    if (entry.buffers[i] && platform::IsAudioBufferPlaying(entry.buffers[i])) return true;
  }
  return false;
}

class AdventureExtras : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(POKO_PROGRAM_DIR) / "map01_teki.txt")) GTEST_SKIP() << "no game data generated";
  }
  void TearDown() override { EndScene(); }
  void Start(const std::string& pictures = POKO_PROGRAM_DIR, Edition edition = Edition::Adventure) {
    SceneSetup setup;
    setup.dataFolder = POKO_PROGRAM_DIR;
    setup.pictureFolder = pictures;
    setup.edition = edition;
    StartScene(setup);
  }
  void Press(uint32_t vk) {
    RunSceneFrames(1, {vk});
    RunSceneFrames(1);
  }
};

TEST(AdventureHud, MemberStatesReadOffTheParty) {
  const struct {
    MemberState state;
    int32_t knockPhase;
    MemberHudState shown;
  } kCases[] = {
      {Absent, 2, MemberHudState::NotMet},   {Follow, 2, MemberHudState::With},
      {Wait, 2, MemberHudState::With},       {Rush, 2, MemberHudState::With},
      {Carried, 2, MemberHudState::With},    {Regroup, 2, MemberHudState::With},
      {Flying, 2, MemberHudState::Flying},   {Landed, 2, MemberHudState::Stunned},
      {Follow, 0, MemberHudState::Stunned},  {Idle, 2, MemberHudState::Waiting},
      {Idle, 1, MemberHudState::Stunned},
  };
  for (const auto& c : kCases) {
    memberState[1] = c.state;
    partyMembers[1].knockPhase = c.knockPhase;
    EXPECT_EQ(HudStateOf(1), c.shown) << "state " << c.state << " knock " << c.knockPhase;
  }
  memberState[1] = Absent;
  partyMembers[1].knockPhase = 0;
  EXPECT_EQ(HudStateOf(-1), MemberHudState::NotMet);
  EXPECT_EQ(HudStateOf(MemberCount), MemberHudState::NotMet);
}

TEST(AdventureHud, HeartsHoldTwoLifeEachAndNeverMoreThanTheRow) {
  const struct {
    int32_t life;
    int full;
    bool half;
  } kCases[] = {{18, 9, false}, {17, 8, true}, {1, 0, true}, {0, 0, false}, {-3, 0, false},
                {20, 10, false}, {21, 10, false}, {9999, 10, false}};
  for (const auto& c : kCases) {
    EXPECT_EQ(FullHearts(c.life), c.full) << c.life;
    EXPECT_EQ(HalfHeart(c.life), c.half) << c.life;
  }
}

TEST(AdventureMusic, EachScreenAndRoomHasItsSong) {
  using S = AdventureScreen;
  const struct {
    S screen, settingsReturn;
    int32_t x, y;
    bool dragon;
    const char* song;  // null: silence
  } kCases[] = {
      {S::Title, S::Title, 0, 0, false, "music\\title.mid"},
      {S::Settings, S::Title, 2, 2, false, "music\\title.mid"},
      {S::Play, S::Title, 0, 0, false, "music\\field.mid"},
      {S::Play, S::Title, 1, 1, false, "music\\field.mid"},
      {S::Play, S::Title, 1, 2, false, "music\\castle.mid"},
      {S::Paused, S::Title, 2, 2, false, "music\\castle.mid"},
      {S::Settings, S::Paused, 2, 2, false, "music\\castle.mid"},
      {S::Play, S::Title, 2, 2, true, "music\\dragon.mid"},
      {S::Play, S::Title, 7, -1, false, "music\\field.mid"},
      {S::Falling, S::Title, 0, 0, false, nullptr},
      {S::GameOver, S::Title, 0, 0, false, "music\\game_over.mid"},
      {S::Quit, S::Title, 0, 0, false, nullptr},
  };
  for (const auto& c : kCases) {
    const SongChoice song = SongFor(c.screen, c.settingsReturn, c.x, c.y, c.dragon);
    if (c.song == nullptr) {
      EXPECT_EQ(song.file, nullptr) << static_cast<int>(c.screen);
    } else {
      ASSERT_NE(song.file, nullptr) << c.song;
      EXPECT_STREQ(song.file, c.song);
      EXPECT_EQ(song.loop, c.screen != S::GameOver) << c.song;
    }
  }
}

TEST_F(AdventureExtras, TheSwingThePauseAndTheMenusAreHeardAndTheSongsFollowTheScreens) {
  Start();
  RunSceneFrames(2);
  EXPECT_STREQ(CurrentSong(), "music\\title.mid");
  for (GameEvent e : {GameEvent::Swing, GameEvent::Launch, GameEvent::ArrowShot, GameEvent::WingBeat}) {
    EXPECT_GE(SoundObjectOf(e), 0) << static_cast<int>(e);
  }
  Press(Down);
  EXPECT_TRUE(AnyMixPlaying(SoundObjectOf(MenuSound::Move)));
  Press(platform::vk::Up);
  Press(Return);
  ASSERT_EQ(CurrentAdventureScreen(), AdventureScreen::Play);
  EXPECT_TRUE(AnyMixPlaying(SoundObjectOf(MenuSound::Select)));
  EXPECT_STREQ(CurrentSong(), "music\\field.mid");

  EXPECT_FALSE(AnyMixPlaying(SoundObjectOf(GameEvent::Swing)));
  EXPECT_FALSE(ControlUsed(Control::Swing));
  Press(KeySwing);
  EXPECT_TRUE(AnyMixPlaying(SoundObjectOf(GameEvent::Swing)));
  EXPECT_TRUE(ControlUsed(Control::Swing));
  EXPECT_FALSE(ControlUsed(Control::Call));

  Press(Escape);
  ASSERT_EQ(CurrentAdventureScreen(), AdventureScreen::Paused);
  EXPECT_TRUE(AnyMixPlaying(SoundObjectOf(MenuSound::Pause)));
  EXPECT_STREQ(CurrentSong(), "music\\field.mid") << "the song goes on through the pause";
  EXPECT_TRUE(SceneErrorReports().empty()) << SceneErrorReports().front();
}

TEST_F(AdventureExtras, MissingPicturesSoundsAndSongsAddNoReportOfTheirOwn) {
  const fs::path empty = fs::temp_directory_path() / ("poko_extras_" + std::to_string(::getpid()));
  fs::create_directories(empty);
  Start(empty.string(), Edition::Classic);
  RunSceneFrames(3);
  const size_t classicReports = SceneErrorReports().size();
  EndScene();

  Start(empty.string());
  RunSceneFrames(3);
  Press(Return);
  RunSceneFrames(30, {platform::vk::Right, KeySwing});
  EXPECT_EQ(CurrentAdventureScreen(), AdventureScreen::Play);
  EXPECT_EQ(SceneErrorReports().size(), classicReports);
  EXPECT_EQ(HudSheetObject(), -1);
  EXPECT_EQ(SoundObjectOf(GameEvent::Swing), -1);
  fs::remove_all(empty);
}

TEST_F(AdventureExtras, ThePrincessBlinksThroughTheGraceOnlyInTheAdventure) {
  Start();
  RunSceneFrames(1);  // the title's frame sets the game's step, which the grace counts down by
  AnnounceGameEvent(GameEvent::PrincessHurt);
  int out = 0, in = 0;
  for (int frame = 0; frame < 70; ++frame) {
    (PrincessBlinkedOut() ? out : in) += 1;
    CountDownGrace();
  }
  EXPECT_GT(out, 20);
  EXPECT_GT(in, 20);
  EXPECT_FALSE(PrincessBlinkedOut()) << "the blink ends with the grace";
  EndScene();
  AnnounceGameEvent(GameEvent::PrincessHurt);
  EXPECT_FALSE(PrincessBlinkedOut());
}

TEST(SwingReach, AgreesWithTheSwingInItsCatchingStepAndWithItsBoxes) {
  player = Player{};
  player.x = 300.0f;
  player.y = 250.0f;
  for (int32_t facing = 0; facing < 8; ++facing) {
    SwingReachBox boxes[2];
    const int count = SwingReachBoxes(facing, 48, 48, boxes, 2);
    ASSERT_GE(count, 1);
    for (int dy = -120; dy <= 120; dy += 6) {
      for (int dx = -120; dx <= 120; dx += 6) {
        // A 56-pixel member whose centre is (dx, dy) from hers.
        const int x = 348 + dx - 28, y = 298 + dy - 28;
        player.facing = facing;
        player.swinging = 1;
        player.animStep = 2;
        int32_t facingOut = -1;
        const int32_t hit = SwingHitTest(x, y, 56, 56, 48, 48, facingOut);
        player.swinging = 0;
        EXPECT_EQ(SwingReachTest(facing, x, y, 56, 56, 48, 48), hit) << facing << " " << dx << "," << dy;
        if (hit == 1) {
          bool inside = false;
          for (int i = 0; i < count; ++i) {
            inside = inside || (dx >= boxes[i].left && dx < boxes[i].right && dy >= boxes[i].top &&
                                dy < boxes[i].bottom);
          }
          EXPECT_TRUE(inside) << facing << " " << dx << "," << dy;
        }
      }
    }
  }
  EXPECT_EQ(SwingReachTest(8, 0, 0, 56, 56, 48, 48), 0);
  EXPECT_EQ(SwingReachBoxes(-1, 48, 48, nullptr, 2), 0);
  player = Player{};
}

}  // namespace
