#include "ending_session.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "actors/enemies/dragon_boss.h"
#include "adventure_recording.h"
#include "autopilot.h"
#include "platform/keys.h"
#include "shell/adventure/adventure_scene.h"
#include "shell/adventure/dragon/dragon_attacks.h"
#include "shell/adventure/dragon/dragon_fight.h"
#include "shell/adventure/dragon/dragon_hazards.h"
#include "shell/adventure/edition_rules.h"
#include "shell/adventure/run_stats.h"
#include "shell/scene_driver.h"

namespace {

constexpr unsigned kSeed = 20270102;
using namespace platform::vk;

AdventureRecording rec;
int blows = 0, glances = 0;
int gameOvers = 0;

// After a fall: waits for the game-over menu and continues.
void ContinueIfFallen() {
  if (CurrentAdventureScreen() != AdventureScreen::Falling && CurrentAdventureScreen() != AdventureScreen::GameOver)
    return;
  ++gameOvers;
  for (int i = 0; i < 150; ++i) AdventureFrame(rec, {});
  AdventurePress(rec, Return);
}

// Where the princess's sprite stands, as a screen point of its top-left.
float ScreenX(MapSpot s) { return static_cast<float>(s.x) + 16.0f - CameraOrigin.x; }
float ScreenY(MapSpot s) { return static_cast<float>(s.y) + 12.0f - CameraOrigin.y; }

int targetRoomX = 0, targetRoomY = 0;
bool InTarget(MapSpot s) {
  const int cx = s.x + 48 - targetRoomX * kRoomWidth, cy = s.y + 60 - targetRoomY * kRoomHeight;
  return cx > 160 && cx < kRoomWidth - 160 && cy > 140 && cy < kRoomHeight - 140;
}

bool WalkTo(int rx, int ry) {
  targetRoomX = rx;
  targetRoomY = ry;
  for (int frame = 0; frame < 6000; ++frame) {
    if (RoomX == rx && RoomY == ry && RoomTransition == 0) return true;
    std::vector<uint32_t> keys = StepToward(InTarget, Anywhere);
    if (frame % 60 < 6) keys.push_back(KeySwing);
    if (frame % 240 > 230) keys.push_back(KeyCall);
    AdventureFrame(rec, keys);
    ContinueIfFallen();
  }
  return false;
}

// The spot under the dragon's head it strikes from, and the spots clear of
// the fire it steps back to.
float wantX = 0, wantY = 0;
bool AtWanted(MapSpot s) { return std::fabs(ScreenX(s) - wantX) < 14.0f && std::fabs(ScreenY(s) - wantY) < 14.0f; }

bool BreathComing() {
  const DragonFight& f = dragonFight;
  return f.pattern == DragonPattern::FireBreath && (f.step == DragonStep::Tell || f.step == DragonStep::Attack);
}

// A member standing still where a swing facing up catches it, and whose
// flight up goes into the head; -1 when none.
int MemberInReach() {
  for (int k = 0; k < MemberCount; ++k) {
    if (memberState[k] != Wait && memberState[k] != Idle) continue;
    const float cx = partyMembers[k].x + 28.0f;
    const float dx = cx - (player.x + 48.0f), dy = partyMembers[k].y + 28.0f - (player.y + 48.0f);
    if (dx > 4.0f && dx < 68.0f && dy > -66.0f && dy < 44.0f && cx > 252.0f && cx < 300.0f) return k;
  }
  return -1;
}

// Strikes from under the head. Members waiting at the princess's right
// are the ones her swing facing up sends flying, so she comes in from the
// right with the party trailing her, stops where the member beside her
// stands right of the pillar under the head, steps up to it, turns up and
// swings. When no one is in reach she comes in again.
enum class Strike { Start, WalkLeft, Settle, Align, Swing, Recall };
Strike strike = Strike::Start;
int strikeFrames = 0;
int misses = 0;
constexpr float kStrikeRow = 172.0f;

std::vector<uint32_t> StrikeKeys() {
  ++strikeFrames;
  switch (strike) {
    case Strike::Start:
      wantX = 420.0f;
      wantY = kStrikeRow;
      // Anywhere along the row right of the spot will do.
      if (player.x > 300.0f && std::fabs(player.y - kStrikeRow) < 16.0f) {
        strike = Strike::WalkLeft;
        strikeFrames = 0;
        return {};
      }
      // Members left standing by the head are called back on the way.
      if (strikeFrames % 40 == 1 && (memberState[0] == Idle || memberState[1] == Idle || memberState[2] == Idle))
        return {KeyCall};
      if (!AtWanted(PrincessSpot()) && strikeFrames < 300) {
        std::vector<uint32_t> keys = StepToward(AtWanted, Anywhere);
        if (!keys.empty()) return keys;
      }
      strike = Strike::WalkLeft;
      strikeFrames = 0;
      return {};
    case Strike::WalkLeft:
      if (player.x > 178.0f && strikeFrames < 200) return player.x > 240.0f ? std::vector<uint32_t>{Left, KeyDash} : std::vector<uint32_t>{Left};
      strike = Strike::Settle;
      strikeFrames = 0;
      return {};
    case Strike::Settle:
      if (strikeFrames < 90 && (memberState[0] == Follow || memberState[1] == Follow || memberState[2] == Follow))
        return {};
      strike = Strike::Align;
      strikeFrames = 0;
      misses = 0;
      return {};
    case Strike::Align:
      if (MemberInReach() >= 0) {
        strike = Strike::Swing;
        strikeFrames = 0;
        return {};
      }
      if (strikeFrames > 12) {
        strike = ++misses > 2 ? Strike::Start : Strike::Recall;
        strikeFrames = 0;
      }
      return {Right};
    case Strike::Recall: {
      // The member that struck lands by the head and stands a moment; the
      // call brings it back to stand up and to her right.
      bool away = false, coming = false;
      for (int k = 0; k < MemberCount; ++k) {
        away = away || memberState[k] == Flying || memberState[k] == Landed;
        coming = coming || memberState[k] == Follow;
      }
      if (away && strikeFrames < 120) return {};
      if (strikeFrames < 200 && (coming || strikeFrames % 30 == 0)) {
        return strikeFrames % 30 == 0 ? std::vector<uint32_t>{KeyCall} : std::vector<uint32_t>{};
      }
      strike = Strike::Align;
      strikeFrames = 0;
      return {};
    }
    case Strike::Swing:
      if (strikeFrames > 20) {
        strike = Strike::Recall;
        strikeFrames = 0;
        misses = 0;
      }
      if (player.facing != FacingUp && strikeFrames < 4) return {Up};
      return strikeFrames < 12 ? std::vector<uint32_t>{KeySwing} : std::vector<uint32_t>{};
  }
  return {};
}

// A fireball whose line passes near her feet.
bool BallComing() {
  const float fx = player.x + 48.0f, fy = player.y + 76.0f;
  for (const Fireball& b : fireballs) {
    if (b.age < 0.0f) continue;
    const float dx = fx - b.x, dy = fy - b.y;
    const float speed = std::sqrt(b.vx * b.vx + b.vy * b.vy);
    if (speed <= 0.0f) continue;
    const float along = (dx * b.vx + dy * b.vy) / speed;
    if (along < -20.0f) continue;  // gone by
    const float across = std::fabs(dx * b.vy - dy * b.vx) / speed;
    if (across < 44.0f) return true;
  }
  return false;
}

std::vector<uint32_t> FightKeys() {
  const PatternTiming t = CurrentPatternTiming();
  if (BreathComing() && strike != Strike::Swing) {
    // Back down out of the band the breath sweeps; the party comes along.
    strike = Strike::Start;
    strikeFrames = 0;
    wantX = player.x;
    wantY = static_cast<float>(t.bandBottom) - 16.0f;
    if (ScreenY(PrincessSpot()) < wantY) return {Down, KeyDash};
    return {};
  }
  if (BallComing() && (strike == Strike::Start || strike == Strike::Recall)) {
    // Each ball flies to where she stood when it left: while moving round
    // she keeps walking one way, across their line, until they have gone
    // by, and then comes round again. Set to strike, she stands her ground.
    strike = Strike::Start;
    strikeFrames = 0;
    if (player.y < kStrikeRow - 8.0f) return {Down};
    if (player.y > kStrikeRow + 8.0f) return {Up};
    return {player.x < 600.0f ? Right : Down};
  }
  return StrikeKeys();
}

}  // namespace

bool RecordEndingSession(const std::string& programFolder, const std::string& out) {
  if (!StartAdventureRecording(rec, programFolder, out + "adventure_ending.session", kSeed)) return false;
  AdventurePress(rec, Right);   // やさしい
  AdventurePress(rec, Return);  // はじめる
  bool ok = CurrentAdventureScreen() == AdventureScreen::Play;
  for (const auto& [rx, ry] : std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 2}, {2, 2}}) {
    ok = ok && WalkTo(rx, ry);
  }
  for (int i = 0; i < 1200 && ok && BossActive == 0; ++i) {
    AdventureFrame(rec, {});
    ContinueIfFallen();
  }
  for (int i = 0; i < 1200 && ok && dragonBoss.done == 0; ++i) AdventureFrame(rec, {});
  ok = ok && dragonBoss.done == 1;
  for (int frame = 0; frame < 30000 && ok && CurrentAdventureScreen() != AdventureScreen::Ending; ++frame) {
    AdventureFrame(rec, FightKeys());
    blows += EventCount(GameEvent::DragonHurt);
    glances += EventCount(GameEvent::Blocked);
    ContinueIfFallen();
  }
  ok = ok && CurrentAdventureScreen() == AdventureScreen::Ending;
  for (int i = 0; i < 600 && ok; ++i) AdventureFrame(rec, {});
  if (ok) AdventurePress(rec, Return);  // on to the results
  for (int i = 0; i < 120 && ok; ++i) AdventureFrame(rec, {});
  const RunStats& stats = CurrentRunStats();
  std::printf("adventure_ending   %6d frames  run %d frames  blows on the head %d, glances %d  defeated %d  hits taken %d  "
              "game overs %d  %s\n",
              SceneFrameCount(), stats.frames, blows, glances, stats.defeated, stats.hitsTaken, gameOvers,
              ok ? "ok" : "DID NOT REACH ITS AIM");
  EndAdventureRecording(rec);
  return ok;
}
