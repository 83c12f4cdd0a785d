// The dragon fight played through the scene driver on the game's own map,
// from a game saved in the dragon's hall: the blows of each member kind,
// the wings that only glance, the stun window, the patterns quickening,
// the princess beaten and continuing, and the dragon beaten.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "actors/enemies/dragon_boss.h"
#include "platform/keys.h"
#include "shell/adventure/adventure_scene.h"
#include "shell/adventure/best_time.h"
#include "shell/adventure/dragon/dragon_attacks.h"
#include "shell/adventure/dragon/dragon_fight.h"
#include "shell/adventure/dragon/dragon_hazards.h"
#include "shell/adventure/screens/ending_screen.h"
#include "shell/scene_driver.h"
#include "tests/adventure/adventure_fixture.h"

namespace {

namespace fs = std::filesystem;
using platform::vk::Down;
using platform::vk::Return;

constexpr float kPrincessX = 150.0f, kPrincessY = 300.0f;

class DragonFightTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SKIP_WITHOUT_GAME_DATA();
    saves_ = EmptyTestFolder("poko_dragon_");
    fs::create_directories(saves_);
    // Saved on entering the dragon's hall (the bottom-right room).
    std::ofstream(saves_ / "save.txt") << "pokopoko save 1\nroom 2 2\nentry " << kPrincessX << " " << kPrincessY
                                       << "\nlife 18\nvisited 1ff\n";
    StartGameScene(saves_.string());
    RunSceneFrames(2);
    Press(Down);  // つづきから
    Press(Return);
    // The dragon wakes at once and makes its entrance; the fight follows.
    for (int i = 0; i < 1200 && dragonFight.step != DragonStep::Ready; ++i) RunSceneFrames(1);
    // The hall's guards blink away meanwhile.
    RunSceneFrames(150);
    Calm();
  }
  void TearDown() override {
    EndScene();
    fs::remove_all(saves_);
  }
  // Member k sent flying straight up from (x, y), its sprite's top-left.
  static void Launch(int k, float x, float y) {
    PartyMember& m = partyMembers[k];
    memberState[k] = Flying;
    m.x = x;
    m.y = y;
    m.flightDir = 6;
    m.launchFacing = FacingUp;
    m.flightDistance = 0.0f;
    m.powerLaunch = 0;
    m.hitOffsetX = m.hitOffsetY = 0;
  }
  // Member k flown into the head from below; the frames it took.
  static int StrikeHead(int k) {
    // Right of the pillar under the head.
    Launch(k, 232.0f, 200.0f);
    const int32_t before = dragonFight.hitsTaken;
    int frames = 0;
    while (dragonFight.hitsTaken == before && frames < 120) {
      RunSceneFrames(1);
      ++frames;
    }
    return frames;
  }
  // Keeps the dragon resting, so no attack gets in the way of a blow.
  static void Calm() {
    dragonFight.step = DragonStep::Rest;
    dragonFight.timer = -100.0f;
    ClearHazards();
  }

  fs::path saves_;
};

TEST_F(DragonFightTest, ASavedGameInTheHallWakesTheDragonAndTheFightFollowsItsEntrance) {
  ASSERT_EQ(CurrentAdventureScreen(), AdventureScreen::Play);
  EXPECT_EQ(BossActive, 1);
  EXPECT_EQ(dragonBoss.done, 1);
  EXPECT_EQ(dragonFight.life, kDragonLife);
  EXPECT_EQ(player.inputLock, 0u);
  int guards = 0;
  for (const StrikerRecord& e : Strikers) guards += e.state != kEnemyFree && e.x >= 2 * kRoomWidth && e.y >= 2 * kRoomHeight;
  EXPECT_EQ(guards, 0) << "the hall's strikers are still there";
}

TEST_F(DragonFightTest, EachMemberKindHurtsTheHeadInItsOwnWay) {
  struct Case {
    int member;
    int32_t damage;
    bool landsOnTheHead;
    bool stuns;
  };
  // The lance knight pierces (most damage, flies on), the warrior and the
  // mage stop on the head; only the mage stuns.
  const Case cases[] = {{0, 4, false, false}, {1, 2, true, false}, {2, 1, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    Calm();
    dragonFight.stunLeft = 0.0f;
    const int32_t before = dragonFight.life;
    ASSERT_LT(StrikeHead(c.member), 120) << "the member never reached the head";
    EXPECT_EQ(before - dragonFight.life, c.damage);
    EXPECT_EQ(memberState[c.member] == Landed, c.landsOnTheHead);
    EXPECT_EQ(dragonFight.stunLeft > 0.0f, c.stuns);
    RunSceneFrames(30);
    EXPECT_EQ(before - dragonFight.life, c.damage) << "one flight struck twice";
  }
}

TEST_F(DragonFightTest, TheWingsOnlyGlance) {
  Calm();
  const int32_t before = dragonFight.life;
  Launch(1, 460.0f, 280.0f);
  for (int i = 0; i < 90 && memberState[1] == Flying; ++i) RunSceneFrames(1);
  EXPECT_EQ(memberState[1], Landed);
  EXPECT_LT(partyMembers[1].y, 240.0f) << "it stopped before reaching the body";
  EXPECT_EQ(dragonFight.life, before);
  EXPECT_EQ(dragonFight.hitsTaken, 0);
}

TEST_F(DragonFightTest, TheMagesStunOpensAWindowOfDoubleDamageThatDoesNotRenew) {
  Calm();
  StrikeHead(2);
  ASSERT_GT(dragonFight.stunLeft, 0.0f);
  const float stun = dragonFight.stunLeft;
  int32_t before = dragonFight.life;
  StrikeHead(0);
  EXPECT_EQ(before - dragonFight.life, 2 * 4) << "the knight's blow while stunned";
  before = dragonFight.life;
  StrikeHead(2);
  EXPECT_EQ(before - dragonFight.life, 2 * 1);
  EXPECT_LT(dragonFight.stunLeft, stun) << "a second stun while stunned renewed it";
  // Once the window closes, blows count single again and the attacks resume.
  while (dragonFight.stunLeft > 0.0f) RunSceneFrames(1);
  Calm();
  before = dragonFight.life;
  StrikeHead(0);
  EXPECT_EQ(before - dragonFight.life, 4);
}

TEST_F(DragonFightTest, TheWarriorStaggersTheDragonOutOfItsWarning) {
  Calm();
  dragonFight.timer = 100.0f;  // the rest is over: the next warning starts
  RunSceneFrames(1);
  ASSERT_EQ(dragonFight.step, DragonStep::Tell);
  StrikeHead(1);
  EXPECT_EQ(dragonFight.step, DragonStep::Rest);
  EXPECT_EQ(dragonFight.pattern, DragonPattern::None) << "the attack it warned of still came";
}

TEST_F(DragonFightTest, ThePatternsQuickenAtTwoThirdsAndAtOneThirdOfItsLife) {
  struct Case {
    int32_t life;
    int32_t rage;
  };
  const Case cases[] = {{40, 0}, {27, 0}, {26, 1}, {14, 1}, {13, 2}, {1, 2}};
  for (const Case& c : cases) EXPECT_EQ(DragonRage(c.life, kDragonLife), c.rage) << c.life;
  for (int32_t rage = 1; rage <= 2; ++rage) {
    const PatternTiming slower = TimingFor(rage - 1, Difficulty::Normal), faster = TimingFor(rage, Difficulty::Normal);
    EXPECT_LT(faster.tell, slower.tell);
    EXPECT_LT(faster.rest, slower.rest);
    EXPECT_GT(faster.shots, slower.shots);
    EXPECT_LT(faster.sweep, slower.sweep);
  }
  // New patterns join the cycle as it rages: the gust, then the call.
  auto inCycle = [](int32_t rage, DragonPattern p) {
    for (int32_t i = 0; i < CycleLength(rage); ++i) {
      if (PatternInCycle(rage, i) == p) return true;
    }
    return false;
  };
  EXPECT_FALSE(inCycle(0, DragonPattern::WingGust));
  EXPECT_TRUE(inCycle(1, DragonPattern::WingGust));
  EXPECT_FALSE(inCycle(1, DragonPattern::CallStrikers));
  EXPECT_TRUE(inCycle(2, DragonPattern::CallStrikers));
  // Easy waits longer and throws slower.
  EXPECT_GT(TimingFor(0, Difficulty::Easy).tell, TimingFor(0, Difficulty::Normal).tell);
  EXPECT_LT(TimingFor(0, Difficulty::Easy).ballSpeed, TimingFor(0, Difficulty::Normal).ballSpeed);

  // In play: knocked below two thirds, its warnings come sooner.
  Calm();
  dragonFight.life = 28;
  StrikeHead(1);
  ASSERT_EQ(dragonFight.life, 26);
  dragonFight.timer = 100.0f;
  RunSceneFrames(1);
  ASSERT_EQ(dragonFight.step, DragonStep::Tell);
  int frames = 0;
  while (dragonFight.step == DragonStep::Tell && frames < 200) {
    RunSceneFrames(1);
    ++frames;
  }
  EXPECT_NEAR(frames / 60.0f, TimingFor(1, Difficulty::Normal).tell, 0.05f);
}

TEST_F(DragonFightTest, FireballsAimedAtThePrincessBeatHerAndSheContinuesBeforeTheDragon) {
  player.life = 1;
  dragonFight.step = DragonStep::Rest;
  dragonFight.timer = 0.0f;
  dragonFight.cycleIndex = 0;  // fireballs first
  for (int i = 0; i < 600 && CurrentAdventureScreen() == AdventureScreen::Play; ++i) RunSceneFrames(1);
  ASSERT_EQ(CurrentAdventureScreen(), AdventureScreen::Falling);
  dragonFight.life = 10;
  RunSceneFrames(150);
  ASSERT_EQ(CurrentAdventureScreen(), AdventureScreen::GameOver);
  Press(Return);
  ASSERT_EQ(CurrentAdventureScreen(), AdventureScreen::Play);
  EXPECT_EQ(RoomX, 2);
  EXPECT_EQ(RoomY, 2);
  EXPECT_EQ(player.life, 18);
  EXPECT_EQ(dragonFight.life, kDragonLife) << "the dragon waits at full strength";
  EXPECT_EQ(LiveFireballs(), 0);
  EXPECT_EQ(dragonBoss.done, 1) << "no second entrance";
}

TEST_F(DragonFightTest, TheBreathSweepsTheBandNearTheDragonAndSparesTheFloorBelow) {
  dragonFight.step = DragonStep::Rest;
  dragonFight.timer = 0.0f;
  dragonFight.cycleIndex = 1;  // the breath
  const int32_t band = TimingFor(0, Difficulty::Normal).bandBottom;
  player.y = static_cast<float>(band);  // her feet well below the band
  const int32_t life = player.life;
  int most = 0;
  bool swept = false;
  for (int i = 0; i < 600 && !(swept && dragonFight.step == DragonStep::Rest); ++i) {
    RunSceneFrames(1);
    swept = swept || dragonFight.step == DragonStep::Attack;
    most = std::max(most, static_cast<int>(LiveFlames()));
  }
  ASSERT_TRUE(swept);
  EXPECT_GT(most, 10);
  EXPECT_EQ(player.life, life);
  // Standing in the band, she is caught.
  Calm();
  dragonFight.timer = 100.0f;
  dragonFight.cycleIndex = 1;
  player.y = 150.0f;
  for (int i = 0; i < 300 && player.life == life; ++i) RunSceneFrames(1);
  EXPECT_LT(player.life, life);
}

TEST_F(DragonFightTest, BeatingTheDragonEndsTheGameWithTheRunsResultsAndTheBestTime) {
  Calm();
  dragonFight.life = 3;
  StrikeHead(0);
  EXPECT_EQ(dragonFight.step, DragonStep::Falling);
  EXPECT_EQ(player.inputLock, 1u);
  for (int i = 0; i < 600 && CurrentAdventureScreen() == AdventureScreen::Play; ++i) RunSceneFrames(1);
  ASSERT_EQ(CurrentAdventureScreen(), AdventureScreen::Ending);
  // A run from a save keeps no best time; the results show all the same.
  EXPECT_EQ(ReadBestTime(saves_.string()), 0);
  EXPECT_GT(CurrentEndingResults().frames, 0);
  RunSceneFrames(60);
  Press(Return);  // skips the credits to the results
  EXPECT_GE(AdventureScreenTime(), kEndingResultsAt);
  RunSceneFrames(60);
  Press(Return);
  EXPECT_EQ(CurrentAdventureScreen(), AdventureScreen::Title);
}

}  // namespace
