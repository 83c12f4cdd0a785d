#include "ending_session.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "actors/enemies/dragon_boss.h"
#include "autopilot.h"
#include "platform/keys.h"
#include "shell/adventure/adventure_checksum.h"
#include "shell/adventure/adventure_scene.h"
#include "shell/adventure/dragon_attacks.h"
#include "shell/adventure/dragon_fight.h"
#include "shell/adventure/dragon_hazards.h"
#include "shell/adventure/run_stats.h"
#include "shell/scene_driver.h"
#include "shell/session_file.h"

namespace {

constexpr unsigned kSeed = 20270102;
using namespace platform::vk;

SessionWriter writer;
int gameOvers = 0;

void Frame(const std::vector<uint32_t>& keys) {
  RunSceneFrames(1, keys);
  AddSessionFrame(writer, SessionKeyBits(keys), AdventureRecordsChecksum);
}

void Press(uint32_t vk) {
  Frame({vk});
  Frame({});
}

// After a fall: waits for the game-over menu and continues.
void ContinueIfFallen() {
  if (CurrentAdventureScreen() != AdventureScreen::Falling && CurrentAdventureScreen() != AdventureScreen::GameOver)
    return;
  ++gameOvers;
  for (int i = 0; i < 150; ++i) Frame({});
  Press(Return);
}

// Where the princess's sprite stands, as a screen point of its top-left.
float ScreenX(MapSpot s) { return static_cast<float>(s.x) + 16.0f - CameraOrigin.x; }
float ScreenY(MapSpot s) { return static_cast<float>(s.y) + 12.0f - CameraOrigin.y; }

int targetRoomX = 0, targetRoomY = 0;
bool InTarget(MapSpot s) {
  const int cx = s.x + 48 - targetRoomX * kRoomWidth, cy = s.y + 60 - targetRoomY * kRoomHeight;
  return cx > 160 && cx < kRoomWidth - 160 && cy > 140 && cy < kRoomHeight - 140;
}
bool Anywhere(MapSpot) { return true; }

bool WalkTo(int rx, int ry) {
  targetRoomX = rx;
  targetRoomY = ry;
  for (int frame = 0; frame < 6000; ++frame) {
    if (RoomX == rx && RoomY == ry && RoomTransition == 0) return true;
    std::vector<uint32_t> keys = StepToward(InTarget, Anywhere);
    if (frame % 60 < 6) keys.push_back(KeySwing);
    if (frame % 240 > 230) keys.push_back(KeyCall);
    Frame(keys);
    ContinueIfFallen();
  }
  return false;
}

// The spot under the dragon's head it strikes from, and the spots clear of
// the fire it steps back to.
float wantX = 0, wantY = 0;
bool AtWanted(MapSpot s) { return std::fabs(ScreenX(s) - wantX) < 10.0f && std::fabs(ScreenY(s) - wantY) < 10.0f; }

bool BreathComing() {
  const DragonFight& f = dragonFight;
  return f.pattern == DragonPattern::FireBreath && (f.step == DragonStep::Tell || f.step == DragonStep::Attack);
}

bool FireballsComing() {
  const DragonFight& f = dragonFight;
  return f.pattern == DragonPattern::Fireballs && (f.step == DragonStep::Tell || f.step == DragonStep::Attack);
}

// The member standing at the princess's right, within `slack` pixels of
// (dx, 0) from her centre; -1 when none.
int MemberAtRight(float dx, float slack) {
  for (int k = 0; k < MemberCount; ++k) {
    if (memberState[k] != Wait && memberState[k] != Idle) continue;
    const float mx = partyMembers[k].x + 28.0f - (player.x + 48.0f);
    const float my = partyMembers[k].y + 28.0f - (player.y + 48.0f);
    if (std::fabs(mx - dx) < slack && std::fabs(my) < 30.0f) return k;
  }
  return -1;
}

// Strikes from under the head. The head is up and to the right of where
// she strikes from, and members waiting there are the ones her swing
// facing up sends into it. So she comes in from up and to the right, with
// the party trailing her, and swings up; a member that has struck lands
// by the head, and her call brings it back to stand up and to her right
// again. When no one has been sent for a while she comes in again.
enum class Strike { Start, WalkIn, Swing };
Strike strike = Strike::Start;
int strikeFrames = 0;
int idleSwings = 0;

bool AnyoneFlying() {
  for (int k = 0; k < MemberCount; ++k) {
    if (memberState[k] == Flying) return true;
  }
  return false;
}

std::vector<uint32_t> StrikeKeys() {
  ++strikeFrames;
  switch (strike) {
    case Strike::Start:
      wantX = 330.0f;
      wantY = 140.0f;
      if (!AtWanted(PrincessSpot()) && strikeFrames < 300) return StepToward(AtWanted, Anywhere);
      strike = Strike::WalkIn;
      strikeFrames = 0;
      return {};
    case Strike::WalkIn:
      wantX = 150.0f;
      wantY = 172.0f;
      if (!AtWanted(PrincessSpot()) && strikeFrames < 300) return StepToward(AtWanted, Anywhere);
      strike = Strike::Swing;
      strikeFrames = 0;
      idleSwings = 0;
      return {};
    case Strike::Swing: {
      const int phase = strikeFrames % 48;
      if (phase == 20) {
        idleSwings = AnyoneFlying() ? 0 : idleSwings + 1;
        if (idleSwings > 3) {
          strike = Strike::Start;
          strikeFrames = 0;
        }
      }
      if (phase < 2) return {Up};
      if (phase < 8) return {KeySwing};
      if (phase > 30 && phase < 36) return {KeyCall};
      return {};
    }
  }
  return {};
}

std::vector<uint32_t> FightKeys(int frame) {
  const PatternTiming t = TimingFor(DragonRage(dragonFight.life, kDragonLife), CurrentDifficulty());
  if (BreathComing()) {
    // Back down out of the band the breath sweeps.
    strike = Strike::Start;
    wantX = 125.0f;
    wantY = static_cast<float>(t.bandBottom) - 10.0f;
    return StepToward(AtWanted, Anywhere);
  }
  if (FireballsComing() && strike != Strike::Swing) {
    // Sidestep: the balls fly to where she stood when they left.
    strike = Strike::Start;
    wantX = (frame / 40) % 2 ? 60.0f : 220.0f;
    wantY = 200.0f;
    return StepToward(AtWanted, Anywhere);
  }
  return StrikeKeys();
}

}  // namespace

bool RecordEndingSession(const std::string& programFolder, const std::string& out) {
  SceneSetup setup;
  setup.dataFolder = programFolder;
  setup.pictureFolder = programFolder;
  setup.seed = kSeed;
  setup.edition = Edition::Adventure;
  StartScene(setup);
  const std::string path = out + "adventure_ending.session";
  if (!StartSessionFile(writer, path, kSeed, Edition::Adventure)) {
    std::fprintf(stderr, "sessiongen: cannot write %s\n", path.c_str());
    return false;
  }
  for (int i = 0; i < 30; ++i) Frame({});
  Press(Right);   // やさしい
  Press(Return);  // はじめる
  bool ok = CurrentAdventureScreen() == AdventureScreen::Play;
  for (const auto& [rx, ry] : std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 2}, {2, 2}}) {
    ok = ok && WalkTo(rx, ry);
  }
  for (int i = 0; i < 1200 && ok && BossActive == 0; ++i) {
    Frame({});
    ContinueIfFallen();
  }
  for (int i = 0; i < 1200 && ok && dragonBoss.done == 0; ++i) Frame({});
  ok = ok && dragonBoss.done == 1;
  for (int frame = 0; frame < 30000 && ok && CurrentAdventureScreen() != AdventureScreen::Ending; ++frame) {
    if (frame % 120 == 0)
      std::fprintf(stderr, "f%d life %d step %d pat %d  p(%.0f,%.0f) life %d  m %d %d %d\n", frame, dragonFight.life,
                   (int)dragonFight.step, (int)dragonFight.pattern, player.x, player.y, player.life, memberState[0],
                   memberState[1], memberState[2]);
    const int lifeBefore = player.life;
    Frame(FightKeys(frame));
    if (frame >= 300 && frame < 1200 && frame % 4 == 0) {
      std::fprintf(stderr, "  %d strike %d sw %d facing %d p(%.0f,%.0f)", frame, (int)strike, player.swinging, player.facing, player.x, player.y);
      for (int k = 0; k < 3; ++k) std::fprintf(stderr, " [%d %.0f %.0f]", memberState[k], partyMembers[k].x + 28 - player.x - 48, partyMembers[k].y + 28 - player.y - 48);
      std::fprintf(stderr, "\n");
    }
    if (player.life < lifeBefore) std::fprintf(stderr, "  HURT at %d: balls %d flames %d p(%.0f,%.0f)\n", frame, LiveFireballs(), LiveFlames(), player.x, player.y);
    if (frame % 100 == 0 && frame < 1200) WriteSceneBmp(*SceneLastFrame(), "/tmp/adv23/f" + std::to_string(frame) + ".bmp");
    ContinueIfFallen();
  }
  ok = ok && CurrentAdventureScreen() == AdventureScreen::Ending;
  for (int i = 0; i < 600 && ok; ++i) Frame({});
  if (ok) Press(Return);  // on to the results
  for (int i = 0; i < 120 && ok; ++i) Frame({});
  const RunStats& stats = CurrentRunStats();
  std::printf("adventure_ending   %6d frames  time %d  defeated %d  hits %d  game overs %d  %s\n", SceneFrameCount(),
              stats.frames, stats.defeated, stats.hitsTaken, gameOvers, ok ? "ok" : "DID NOT REACH ITS AIM");
  EndSessionFile(writer, AdventureRecordsChecksum());
  EndScene();
  return ok;
}
