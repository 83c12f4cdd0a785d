/*
 * Plays two scripted adventure games and records each to its own session file. Begin starts a
 * recording and leaves the title, the loops then choose each frame's keys from the scene's present
 * state, and End prints the outcome and closes the recording. rec.ok gathers the checks: when
 * Begin fails the play loops are skipped, but End still runs. FindStriker sets the target that
 * NextToTarget and NearTarget read, so it must be called before them.
 */
#include "adventure_sessions.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "adventure_recording.h"
#include "autopilot.h"
#include "platform/keys.h"
#include "shell/adventure/adventure_scene.h"
#include "shell/scene_driver.h"

namespace {

constexpr unsigned kSeed = 20270101;

// From the title: はじめる; true when the game has started.
bool Begin(AdventureRecording& rec, const std::string& programFolder, const std::string& path) {
  if (!StartAdventureRecording(rec, programFolder, path, kSeed)) return false;
  AdventurePress(rec, platform::vk::Return);  // はじめる
  return CurrentAdventureScreen() == AdventureScreen::Play;
}

void End(AdventureRecording& rec, const char* name) {
  // The room and life are read from the running scene, so they are printed before it is ended.
  std::printf("%-18s %6d frames  room (%d, %d)  life %d  %s\n", name, SceneFrameCount(), RoomX, RoomY,
              player.life, rec.ok ? "ok" : "DID NOT REACH ITS AIM");
  EndAdventureRecording(rec);
}

// The live striker nearest the princess, in map pixels of its centre.
float targetX = 0, targetY = 0;
bool FindStriker() {
  const MapSpot here = PrincessSpot();
  bool found = false;
  float best = 0;
  for (const StrikerRecord& e : Strikers) {
    if (e.state == kEnemyFree || e.state == kEnemyDying) continue;
    const float dx = e.x + 24 - (here.x + 48), dy = e.y + 24 - (here.y + 48);
    if (!found || dx * dx + dy * dy < best) targetX = e.x + 24, targetY = e.y + 24, best = dx * dx + dy * dy;
    found = true;
  }
  return found;
}
bool NextToTarget(MapSpot s) {
  // Distances are compared squared: 24 across and 30 down give 1476, below 1600, so that spot is
  // within 40 pixels.
  const float dx = targetX - (s.x + 48), dy = targetY - (s.y + 48);
  return dx * dx + dy * dy < 40.0f * 40.0f;
}
bool NearTarget(MapSpot s) {
  const float dx = targetX - (s.x + 48), dy = targetY - (s.y + 48);
  return dx * dx + dy * dy < 140.0f * 140.0f;
}

// The goal lies 200 pixels beyond the border, so the path does not end at the edge of the first
// room.
bool InRoomRight(MapSpot s) { return s.x + 48 > (1 * kRoomWidth) + 200; }

}  // namespace

bool RecordAdventureSessions(const std::string& programFolder, const std::string& out) {
  bool allOk = true;
  {
    // Walks up to the strikers and lets them strike until the life runs
    // out, waits through the fall, continues, and walks on to the next room.
    AdventureRecording rec;
    rec.ok = Begin(rec, programFolder, out + "adventure_game_over.session");
    bool fell = false;
    for (int frame = 0; frame < 20000 && rec.ok && !fell; ++frame) {
      std::vector<uint32_t> keys;
      // Within 40 pixels of the striker no key is held, so she stands still there.
      if (FindStriker() && !NextToTarget(PrincessSpot())) keys = StepToward(NextToTarget, Anywhere);
      AdventureFrame(rec, keys);
      fell = CurrentAdventureScreen() == AdventureScreen::Falling;
    }
    for (int i = 0; i < 180 && fell; ++i) AdventureFrame(rec, {});
    rec.ok = rec.ok && fell && CurrentAdventureScreen() == AdventureScreen::GameOver;
    if (rec.ok) AdventurePress(rec, platform::vk::Return);  // つづける
    rec.ok = rec.ok && CurrentAdventureScreen() == AdventureScreen::Play && player.life == 18;
    for (int frame = 0; frame < 4000 && rec.ok && RoomX == 0; ++frame) {
      AdventureFrame(rec, StepToward(InRoomRight, Anywhere));
    }
    // Gives the room change time to finish, since the check below wants RoomTransition back at 0.
    for (int i = 0; i < 120 && rec.ok; ++i) AdventureFrame(rec, {});
    rec.ok = rec.ok && RoomX == 1 && RoomTransition == 0;
    allOk &= rec.ok;
    End(rec, "adventure_game_over");
  }
  {
    // Fights the strikers near the start: in reach, swing; now and then
    // call the party back; a pause in the middle.
    AdventureRecording rec;
    rec.ok = Begin(rec, programFolder, out + "adventure_fight.session");
    int defeated = 0, wasDying = 0;
    for (int frame = 0; frame < 2400 && rec.ok; ++frame) {
      if (frame == 1200) {
        AdventurePress(rec, platform::vk::Escape);
        for (int i = 0; i < 30; ++i) AdventureFrame(rec, {});
        AdventurePress(rec, platform::vk::Escape);
      }
      std::vector<uint32_t> keys;
      // With no live striker, or one within 140 pixels, the swing key is held for 6 frames of
      // every 40. The call key gets frames 291 to 299 of each 300; divided by 40 these leave 11 to
      // 19 or 31 to 39, so the two never compete for a frame.
      if (FindStriker() && !NearTarget(PrincessSpot())) {
        keys = StepToward(NearTarget, Anywhere);
      } else if (frame % 40 < 6) {
        keys.push_back(KeySwing);
      } else if (frame % 300 > 290) {
        keys.push_back(KeyCall);
      }
      AdventureFrame(rec, keys);
      int dying = 0;
      for (const StrikerRecord& e : Strikers) dying += e.state == kEnemyDying;
      // Only a rise in the count is added, so a striker that stays dying over several frames is
      // not counted again: 0, 2, 1, 2 adds 2 and then 1.
      if (dying > wasDying) defeated += dying - wasDying;
      wasDying = dying;
    }
    std::printf("adventure_fight    %d strikers defeated\n", defeated);
    rec.ok = rec.ok && defeated > 0 && CurrentAdventureScreen() != AdventureScreen::Title;
    allOk &= rec.ok;
    End(rec, "adventure_fight");
  }
  return allOk;
}
