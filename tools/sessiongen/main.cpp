// sessiongen PROGRAM_DIR OUT_DIR: plays the scripted sessions on the game's
// own map (the pictures and data files of the program folder, e.g.
// build/bin) through the scene driver and records each as
// OUT_DIR/<name>.session: a walk through all nine rooms, a fight with each
// enemy kind, the dragon's entrance, and the adventure edition's sessions
// (only those with --adventure-only; only the one that wins the dragon
// fight and reaches the ending with --ending-only). Prints what each script reached and
// fails when a script did not reach its aim.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "adventure_sessions.h"
#include "autopilot.h"
#include "ending_session.h"
#include "platform/keys.h"
#include "platform/window.h"
#include "shell/game_checksum.h"
#include "shell/scene_driver.h"
#include "shell/session_file.h"

namespace {

constexpr unsigned kSeed = 20260101;

struct Recording {
  SessionWriter writer;
  bool ok = true;
};

void Frame(Recording& rec, const std::vector<uint32_t>& keys) {
  RunSceneFrames(1, keys);
  AddSessionFrame(rec.writer, SessionKeyBits(keys), GameRecordsChecksum);
}

// The room a leg of a walk heads for, and the room it comes from.
int targetRoomX = 0, targetRoomY = 0, fromRoomX = 0, fromRoomY = 0;

bool InRoom(MapSpot s, int rx, int ry) {
  const int cx = s.x + 48, cy = s.y + 60;  // her feet's centre
  return cx >= rx * kRoomWidth && cx < (rx + 1) * kRoomWidth && cy >= ry * kRoomHeight &&
         cy < (ry + 1) * kRoomHeight;
}
// Well inside the target room, so the edge is crossed for good.
bool DeepInTarget(MapSpot s) {
  const int cx = s.x + 48 - targetRoomX * kRoomWidth, cy = s.y + 60 - targetRoomY * kRoomHeight;
  return cx > 160 && cx < kRoomWidth - 160 && cy > 140 && cy < kRoomHeight - 140;
}
bool InLegRooms(MapSpot s) { return InRoom(s, fromRoomX, fromRoomY) || InRoom(s, targetRoomX, targetRoomY); }

// Walks into the next room; true once the view shows it and the scroll is over.
bool WalkToRoom(Recording& rec, int rx, int ry, int limit) {
  fromRoomX = RoomX;
  fromRoomY = RoomY;
  targetRoomX = rx;
  targetRoomY = ry;
  for (int frame = 0; frame < limit; ++frame) {
    if (RoomX == rx && RoomY == ry && RoomTransition == 0) return true;
    std::vector<uint32_t> keys = StepToward(DeepInTarget, InLegRooms);
    // Swing now and then on the way, so the party flies at what is there.
    if (frame % 97 == 50) keys.push_back(KeySwing);
    Frame(rec, keys);
  }
  return false;
}

// The live enemy of a kind nearest the princess, in map pixels of its centre.
struct Target {
  bool found = false;
  float x = 0, y = 0;
};
int fightKind = 0;  // 0 strikers, 1 archers, 2 chasers, 3 blockers
Target nearest;

Target NearestEnemy(int kind) {
  const MapSpot here = PrincessSpot();
  Target best;
  float bestDistance = 0;
  auto consider = [&](float x, float y, int32_t state) {
    if (state == kEnemyFree || state == kEnemyDying) return;
    const float dx = x + 24 - (here.x + 48), dy = y + 24 - (here.y + 48);
    const float d = dx * dx + dy * dy;
    if (!best.found || d < bestDistance) best = {true, x + 24, y + 24}, bestDistance = d;
  };
  for (int i = 0; i < kEnemyPoolSize; ++i) {
    if (kind == 0) consider(Strikers[i].x, Strikers[i].y, Strikers[i].state);
    if (kind == 1) consider(Archers[i].x, Archers[i].y, Archers[i].state);
    if (kind == 2) consider(Chasers[i].x, Chasers[i].y, Chasers[i].state);
    if (kind == 3) consider(Blockers[i].x, Blockers[i].y, Blockers[i].state);
  }
  return best;
}

// Where she fights from: 0 near it, 1 in line across, 2 in line up or down.
int fightStyle = 0;

bool FightSpot(MapSpot s, float slack) {
  const float dx = std::fabs(nearest.x - (s.x + 48)), dy = std::fabs(nearest.y - (s.y + 48));
  if (fightStyle == 1) return dy < 16.0f + slack && dx > 60.0f - slack && dx < 220.0f + slack;
  if (fightStyle == 2) return dx < 16.0f + slack && dy > 60.0f - slack && dy < 220.0f + slack;
  return dx * dx + dy * dy < (150.0f + slack) * (150.0f + slack);
}
bool NearTarget(MapSpot s) { return FightSpot(s, 0); }
bool Lined(MapSpot s) { return FightSpot(s, 12); }

int DeadOfKind(int kind) {
  int dead = 0;
  for (int i = 0; i < kEnemyPoolSize; ++i) {
    const int32_t state = kind == 0 ? Strikers[i].state : kind == 1 ? Archers[i].state
                        : kind == 2 ? Chasers[i].state : Blockers[i].state;
    dead += state == kEnemyDying;
  }
  return dead;
}

// Goes to the nearest enemy of the kind and keeps launching the party at it:
// face it, swing, call the members back now and then.
int swingsAtTarget = 0;

int Fight(Recording& rec, int kind, int frames) {
  fightKind = kind;
  swingsAtTarget = 0;
  int defeated = 0, wasDead = 0;
  for (int frame = 0; frame < frames; ++frame) {
    nearest = NearestEnemy(kind);
    std::vector<uint32_t> keys;
    if (nearest.found && !Lined(PrincessSpot())) {
      keys = StepToward(NearTarget, Anywhere);
    } else if (nearest.found) {
      const MapSpot here = PrincessSpot();
      const float dx = nearest.x - (here.x + 48), dy = nearest.y - (here.y + 48);
      const int phase = frame % 60;
      if (phase < 8) {
        // Turn to face it along its main axis.
        if (std::fabs(dx) > std::fabs(dy)) keys.push_back(dx > 0 ? platform::vk::Right : platform::vk::Left);
        else keys.push_back(dy > 0 ? platform::vk::Down : platform::vk::Up);
      } else if (phase < 14) {
        keys.push_back(KeySwing);
        swingsAtTarget += phase == 8;
      } else if (frame % 300 > 280) {
        keys.push_back(KeyCall);
      }
    }
    Frame(rec, keys);
    const int dead = DeadOfKind(kind);
    if (dead > wasDead) defeated += dead - wasDead;
    wasDead = dead;
  }
  return defeated;
}

std::string programFolder;

bool Begin(Recording& rec, const std::string& path) {
  SceneSetup setup;
  setup.dataFolder = programFolder;
  setup.pictureFolder = programFolder;
  setup.seed = kSeed;
  StartScene(setup);
  if (!SceneErrorReports().empty()) {
    std::fprintf(stderr, "sessiongen: the program folder lacks the game's pictures: %s\n",
                 SceneErrorReports().front().c_str());
    return false;
  }
  if (!StartSessionFile(rec.writer, path, kSeed)) {
    std::fprintf(stderr, "sessiongen: cannot write %s\n", path.c_str());
    return false;
  }
  Frame(rec, {});  // the first frame loads the stage and the map
  return true;
}

void End(Recording& rec, const char* name) {
  EndSessionFile(rec.writer, GameRecordsChecksum());
  std::printf("%-18s %6d frames  room (%d, %d)  boss %d  life %d  %s\n", name, SceneFrameCount(), RoomX,
              RoomY, BossActive, player.life, rec.ok ? "ok" : "DID NOT REACH ITS AIM");
  EndScene();
}

bool WalkRoute(Recording& rec, const std::vector<std::pair<int, int>>& rooms) {
  for (const auto& [rx, ry] : rooms) {
    if (!WalkToRoom(rec, rx, ry, 4000)) {
      std::fprintf(stderr, "sessiongen: stuck on the way to room (%d, %d), in (%d, %d)\n", rx, ry, RoomX, RoomY);
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const bool adventureOnly = argc == 4 && std::string(argv[3]) == "--adventure-only";
  const bool endingOnly = argc == 4 && std::string(argv[3]) == "--ending-only";
  if (argc != 3 && !adventureOnly && !endingOnly) {
    std::fprintf(stderr, "usage: sessiongen PROGRAM_DIR OUT_DIR [--adventure-only | --ending-only]\n");
    return 2;
  }
  platform::UseHeadlessWindow(true);
  programFolder = std::string(argv[1]) + "/";
  const std::string out = std::string(argv[2]) + "/";
  if (adventureOnly) return RecordAdventureSessions(programFolder, out) && RecordEndingSession(programFolder, out) ? 0 : 1;
  if (endingOnly) return RecordEndingSession(programFolder, out) ? 0 : 1;
  bool allOk = true;

  {
    Recording rec;
    if (!Begin(rec, out + "walk_nine_rooms.session")) return 1;
    rec.ok = WalkRoute(rec, {{1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 2}, {1, 2}, {2, 2}});
    for (int i = 0; i < 120; ++i) Frame(rec, {});
    allOk &= rec.ok;
    End(rec, "walk_nine_rooms");
  }
  {
    Recording rec;
    if (!Begin(rec, out + "dragon_entrance.session")) return 1;
    rec.ok = WalkRoute(rec, {{0, 1}, {0, 2}, {1, 2}, {2, 2}});
    for (int i = 0; i < 1500 && rec.ok; ++i) Frame(rec, (i / 40) % 3 == 0 ? std::vector<uint32_t>{KeySwing} : std::vector<uint32_t>{});
    rec.ok = rec.ok && BossActive == 1;
    allOk &= rec.ok;
    End(rec, "dragon_entrance");
  }
  const char* kinds[] = {"fight_strikers", "fight_archers", "fight_chasers", "fight_blockers"};
  for (int kind = 0; kind < 4; ++kind) {
    // The first way of fighting that defeats one of the kind is kept.
    bool won = false;
    for (fightStyle = 0; fightStyle < 3 && !won; ++fightStyle) {
      Recording rec;
      if (!Begin(rec, out + kinds[kind] + ".session")) return 1;
      const int defeated = Fight(rec, kind, 2400);
      std::printf("%-18s style %d: %d swings at it, %d defeated\n", kinds[kind], fightStyle, swingsAtTarget,
                  defeated);
      // The members stop at a blocker rather than fly into it, so a fight
      // with blockers is one where the party is launched at them.
      won = rec.ok = kind == 3 ? swingsAtTarget > 0 : defeated > 0;
      if (won || fightStyle == 2) {
        End(rec, kinds[kind]);
      } else {
        EndSessionFile(rec.writer, 0);
        EndScene();
      }
    }
    allOk &= won;
  }
  allOk &= RecordAdventureSessions(programFolder, out);
  allOk &= RecordEndingSession(programFolder, out);
  return allOk ? 0 : 1;
}
