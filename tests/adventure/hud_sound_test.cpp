// The adventure's HUD, sound effects, music choice and first-room aids:
// what the HUD reads off the party, which song plays where, the effects
// that start on the game's events and the menus, and the help a new
// player gets (the controls, the swing's reach, the blink of the grace).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>
#include <vector>
#include <filesystem>

#include "el/sound/el_sound.h"
#include "platform/audio.h"
#include "platform/keys.h"
#include "el/draw/el_draw.h"
#include "platform/surface.h"
#include "shell/adventure/difficulty.h"
#include "shell/adventure/edition_rules.h"
#include "shell/adventure/first_room_aids.h"
#include "shell/adventure/hud.h"
#include "shell/adventure/hud_sheet.h"
#include "shell/adventure/music.h"
#include "shell/adventure/sound_effects.h"
#include "shell/scene_driver.h"
#include "tests/adventure/adventure_fixture.h"

namespace {

namespace fs = std::filesystem;
using platform::vk::Down;
using platform::vk::Escape;
using platform::vk::Return;

// A sound object keeps several buffers so that one effect can overlap itself, and any of them may
// be the one sounding, so all are asked. A negative index, which SoundObjectOf gives for a sound
// that did not load, counts as silent and must not reach the array.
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
    SKIP_WITHOUT_GAME_DATA();
  }
  // Runs after a skip or a failed ASSERT as well, and after tests that already ended their scene,
  // so EndScene has to bear being called with no scene open.
  void TearDown() override { EndScene(); }
  void Start(const std::string& pictures = POKO_PROGRAM_DIR, Edition edition = Edition::Adventure) {
    StartGameScene("", pictures, edition);
  }
};

TEST(AdventureHud, MemberStatesReadOffTheParty) {
  // The knock phase can override the state: Follow at phase 0 and Idle at phase 1 both read
  // Stunned, while at phase 2 they read With and Waiting. Landed reads Stunned even at phase 2.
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
  // Both arrays are globals that outlive the test, so member 1 is left absent for whichever test
  // runs next.
  memberState[1] = Absent;
  partyMembers[1].knockPhase = 0;
  // One below the first index and one past the last: both must answer NotMet without reading
  // outside the party arrays.
  EXPECT_EQ(HudStateOf(-1), MemberHudState::NotMet);
  EXPECT_EQ(HudStateOf(MemberCount), MemberHudState::NotMet);
}

TEST(AdventureHud, HeartsHoldTwoLifeEachAndAsManyAsAFullLifeNeeds) {
  EXPECT_EQ(HeartSlotsFor(FullLifeFor(Difficulty::Normal)), 9);
  EXPECT_EQ(HeartSlotsFor(FullLifeFor(Difficulty::Easy)), 15);
  // Half the life rounded up, held between 1 and 15: 17 needs 9 slots, 31 would need 16 but gets
  // 15, and zero or less still shows one. INT32_MAX catches a rounding that adds before it divides
  // and overflows.
  for (const auto& [fullLife, slots] :
       std::vector<std::pair<int32_t, int>>{{17, 9}, {2, 1}, {1, 1}, {0, 1}, {-4, 1}, {31, 15}, {INT32_MAX, 15}}) {
    EXPECT_EQ(HeartSlotsFor(fullLife), slots) << fullLife;
  }
  // Life 17 in 9 slots is 8 full hearts and a half. Life 19 would want a half in a tenth slot, so
  // it shows 9 full and no half; negative life shows the same as 0.
  const struct {
    int32_t life;
    int slots;
    int full;
    bool half;
  } kCases[] = {{18, 9, 9, false},   {17, 9, 8, true},    {1, 9, 0, true},      {0, 9, 0, false},
                {-3, 9, 0, false},   {19, 9, 9, false},   {20, 9, 9, false},    {9999, 9, 9, false},
                {30, 15, 15, false}, {29, 15, 14, true},  {18, 15, 9, false},   {31, 15, 15, false},
                {9999, 15, 15, false}};
  for (const auto& c : kCases) {
    EXPECT_EQ(FullHearts(c.life, c.slots), c.full) << c.life << " in " << c.slots;
    EXPECT_EQ(HalfHeart(c.life, c.slots), c.half) << c.life << " in " << c.slots;
  }
}

TEST(AdventureMusic, EachScreenAndRoomHasItsSong) {
  using S = AdventureScreen;
  // Settings takes the song of the screen it returns to, so room (2, 2) gives the title song when
  // opened from the title and the castle song when opened from the pause. The dragon flag outranks
  // the room's own song, and a room off the map, (7, -1), falls back to the field.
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
      // The game over song is the one that plays through once; the others here repeat.
      EXPECT_EQ(song.loop, c.screen != S::GameOver) << c.song;
    }
  }
}

TEST_F(AdventureExtras, TheSwingThePauseAndTheMenusAreHeardAndTheSongsFollowTheScreens) {
  Start();
  RunSceneFrames(2);
  EXPECT_STREQ(CurrentSong(), "music\\title.mid");
  // Index 0 is a valid sound object, so loaded means zero or more, not nonzero.
  for (GameEvent e : {GameEvent::Swing, GameEvent::Launch, GameEvent::ArrowShot, GameEvent::WingBeat}) {
    EXPECT_GE(SoundObjectOf(e), 0) << static_cast<int>(e);
  }
  Press(Down);
  EXPECT_TRUE(AnyMixPlaying(SoundObjectOf(MenuSound::Move)));
  // Undoes the Down above, so that Return picks the entry that starts play.
  Press(platform::vk::Up);
  Press(Return);
  ASSERT_EQ(CurrentAdventureScreen(), AdventureScreen::Play);
  EXPECT_TRUE(AnyMixPlaying(SoundObjectOf(MenuSound::Select)));
  EXPECT_STREQ(CurrentSong(), "music\\field.mid");

  // Silence and an unused control are checked before the key goes down, so the same checks after
  // it can only pass because of the press.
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
  // The streamed text is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(SceneErrorReports().empty()) << SceneErrorReports().front();
}

TEST_F(AdventureExtras, MissingPicturesSoundsAndSongsAddNoReportOfTheirOwn) {
  // The process id in the name keeps test processes running side by side out of each other's
  // folder.
  const fs::path empty = fs::temp_directory_path() / ("poko_extras_" + std::to_string(::getpid()));
  fs::create_directories(empty);
  Start(empty.string(), Edition::Classic);
  RunSceneFrames(3);
  // The classic edition over the same empty folder sets the baseline: its count covers the files
  // both editions miss, and the adventure must end with exactly as many.
  const size_t classicReports = SceneErrorReports().size();
  EndScene();

  Start(empty.string());
  RunSceneFrames(3);
  Press(Return);
  // Walking and swinging for 30 frames makes the game draw the HUD and ask for effects that are
  // not there, rather than only failing to load them.
  RunSceneFrames(30, {platform::vk::Right, KeySwing});
  EXPECT_EQ(CurrentAdventureScreen(), AdventureScreen::Play);
  EXPECT_EQ(SceneErrorReports().size(), classicReports);
  EXPECT_EQ(HudSheetObject(), -1);
  EXPECT_EQ(SoundObjectOf(GameEvent::Swing), -1);
  fs::remove_all(empty);
}

// The rightmost column the HUD drew in the life panel's rows, on a back
// buffer cleared to a colour the HUD never draws.
int LifePanelRightEdge() {
  constexpr uint16_t kClear = 0x07E0;
  platform::Surface* back = elDraw::BackBuffer();
  int pitch = 0;
  uint16_t* pixels = platform::Lock(*back, pitch);
  std::fill_n(pixels, back->pixels.size(), kClear);
  platform::Unlock(*back);
  DrawAdventureHud();
  int right = -1;
  // Only the panel's own rows are scanned, so HUD parts drawn above or below it do not count. The
  // result stays -1 if nothing was drawn there.
  for (int y = 18; y < 18 + hud_sheet::kLifePanel.h; ++y) {
    for (int x = 0; x < 500; ++x) {
      if (back->pixels[static_cast<size_t>(y) * back->width + x] != kClear) right = std::max(right, x);
    }
  }
  return right;
}

TEST_F(AdventureExtras, TheLifePanelFitsTheHeartsOfTheDifficultyAndItsNumber) {
  Start();
  RunSceneFrames(1);
  // Without the sheet the edge measured below would say nothing about the panel's width, so the
  // test stops here.
  ASSERT_GE(HudSheetObject(), 0);
  for (const Difficulty difficulty : {Difficulty::Normal, Difficulty::Easy}) {
    SetDifficulty(difficulty);
    const int slots = HeartSlotsFor(FullLifeFor(difficulty));
    // The panel starts 24 from the left; a life far above full keeps its
    // number inside the panel too.
    for (const int32_t life : {FullLifeFor(difficulty), 9999}) {
      player.life = life;
      // The edge is the last column drawn, hence the minus one: a panel 200 wide starting at 24
      // would end at column 223.
      EXPECT_EQ(LifePanelRightEdge(), 24 + hud_sheet::LifePanelWidth(slots) - 1)
          << DifficultyLabel(difficulty) << ", life " << life;
    }
  }
  // The difficulty is shared by the whole process, so it is put back for later tests.
  SetDifficulty(Difficulty::Normal);
}

TEST_F(AdventureExtras, ThePrincessBlinksThroughTheGraceOnlyInTheAdventure) {
  Start();
  RunSceneFrames(1);  // the title's frame sets the game's step, which the grace counts down by
  AnnounceGameEvent(GameEvent::PrincessHurt);
  int out = 0, in = 0;
  // Seventy frames must outlast the grace, since the check after the loop expects the blink to be
  // over. Each frame is counted before the grace is stepped down, so the first one counted has the
  // full grace.
  for (int frame = 0; frame < 70; ++frame) {
    (PrincessBlinkedOut() ? out : in) += 1;
    CountDownGrace();
  }
  EXPECT_GT(out, 20);
  EXPECT_GT(in, 20);
  EXPECT_FALSE(PrincessBlinkedOut()) << "the blink ends with the grace";
  // With the scene ended, the same event must leave her visible.
  EndScene();
  AnnounceGameEvent(GameEvent::PrincessHurt);
  EXPECT_FALSE(PrincessBlinkedOut());
}

TEST(SwingReach, AgreesWithTheSwingInItsCatchingStepAndWithItsBoxes) {
  player = Player{};
  player.x = 300.0f;
  player.y = 250.0f;
  // Her centre is 48 pixels right and down of her position, at (348, 298). The offsets run from
  // -120 to 120 in steps of 6, which gives 41 by 41 spots for each facing.
  for (int32_t facing = 0; facing < 8; ++facing) {
    SwingReachBox boxes[2];
    const int count = SwingReachBoxes(facing, 48, 48, boxes, 2);
    ASSERT_GE(count, 1);
    for (int dy = -120; dy <= 120; dy += 6) {
      for (int dx = -120; dx <= 120; dx += 6) {
        // A 56-pixel member whose centre is (dx, dy) from hers.
        const int x = 348 + dx - 28, y = 298 + dy - 28;
        // SwingHitTest reads the swing from the global player, so the catching step is set up by
        // hand for each spot.
        player.facing = facing;
        player.swinging = 1;
        player.animStep = 2;
        int32_t facingOut = -1;
        const int32_t hit = SwingHitTest(x, y, 56, 56, 48, 48, facingOut);
        // Cleared before the aid is asked, so its answer has to come from the facing passed in and
        // not from a swing under way.
        player.swinging = 0;
        EXPECT_EQ(SwingReachTest(facing, x, y, 56, 56, 48, 48), hit) << facing << " " << dx << "," << dy;
        // Checked one way only: a spot that is hit must lie in some box, but a box may also cover
        // spots the swing misses.
        if (hit == 1) {
          bool inside = false;
          for (int i = 0; i < count; ++i) {
            // Boxes are relative to her centre and half-open: the left and top edges belong to
            // them, the right and bottom do not.
            inside = inside || (dx >= boxes[i].left && dx < boxes[i].right && dy >= boxes[i].top &&
                                dy < boxes[i].bottom);
          }
          EXPECT_TRUE(inside) << facing << " " << dx << "," << dy;
        }
      }
    }
  }
  EXPECT_EQ(SwingReachTest(8, 0, 0, 56, 56, 48, 48), 0);
  // A facing below 0 must return before anything is written, as the box array here is null.
  EXPECT_EQ(SwingReachBoxes(-1, 48, 48, nullptr, 2), 0);
  player = Player{};
}

}  // namespace
