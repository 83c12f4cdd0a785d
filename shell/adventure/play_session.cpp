#include "shell/adventure/play_session.h"

#include <algorithm>
#include <cstdio>

#include "actors/enemies/dragon_boss.h"
#include "actors/party/party.h"
#include "actors/party/player.h"
#include "field/rooms.h"
#include "field/stage.h"
#include "shell/adventure/difficulty.h"
#include "shell/adventure/dragon/dragon_fight.h"
#include "shell/adventure/edition_rules.h"
#include "shell/adventure/run_stats.h"
#include "shell/arrows.h"
#include "shell/game.h"

namespace {

struct RunRecord {
  std::string saveFolder;
  bool damageReported = false;
  SaveGame entry;             // the room last entered, as it would be saved
  int32_t lastTransition = 0;  // RoomTransition after the previous frame
};
RunRecord run;

uint32_t RoomBit(int32_t x, int32_t y) { return 1u << (y * kRoomsAcross + x); }

void Save() {
  if (run.saveFolder.empty()) return;
  std::string why;
  if (!WriteSave(run.saveFolder, run.entry, why)) {
    std::fprintf(stderr, "pokopoko: the game cannot be saved in %s: %s\n", run.saveFolder.c_str(), why.c_str());
  }
}

void EnterRoom() {
  run.entry.roomX = RoomX;
  run.entry.roomY = RoomY;
  run.entry.entryX = static_cast<int32_t>(player.x);
  run.entry.entryY = static_cast<int32_t>(player.y);
  run.entry.life = std::min(player.life, kSaveMaxLife);
  run.entry.visited |= RoomBit(RoomX, RoomY);
  // A life run out on the way in is no game to go on from, and the title
  // would refuse it: the save on disk stays as it was, and the continue
  // after the game over saves this room with the life it gives back.
  if (run.entry.life > 0) Save();
}

void PlaceCamera() {
  ResetRooms();
  CameraOrigin.x = static_cast<float>(RoomX * kRoomWidth);
  CameraOrigin.y = static_cast<float>(RoomY * kRoomHeight);
}

// The princess at (x, y) ready to walk, and every member who has joined
// the story standing around her, following.
void GatherPartyAt(float x, float y) {
  player.x = x;
  player.y = y;
  player.controlMode = 1;
  player.inputLock = 0;
  player.swinging = 0;
  player.invulnerable = 0;
  player.invulnerableTimer = 0.0f;
  player.blinkPhase = 0;
  for (int k = 0; k < MemberCount; ++k) {
    if (memberState[k] == Absent) continue;
    PartyMember& m = partyMembers[k];
    m.x = x + 20.0f;
    m.y = y + 20.0f;
    m.vx = m.vy = 0.0f;
    m.knockPhase = 2;
    m.invulnerable = 0;
    m.invulnerableTimer = 0.0f;
    m.blinkPhase = 0;
    m.swingResult = 0;
    memberSlot[k] = -1;
    memberState[k] = Follow;
  }
  for (int k = 0; k < MemberCount; ++k) {
    if (memberState[k] == Follow) memberSlot[k] = ChooseSlot(k);
  }
  ClearGrace();
}

}  // namespace

void SetSaveFolder(const std::string& folder) {
  run.saveFolder = folder;
  run.damageReported = false;
}

const std::string& CurrentSaveFolder() { return run.saveFolder; }

bool LoadUsableSave(SaveGame& save) {
  std::string why;
  switch (ReadSave(run.saveFolder, save, why)) {
    case SaveRead::Loaded:
      return true;
    case SaveRead::Damaged:
      if (!run.damageReported) {
        std::fprintf(stderr, "pokopoko: the saved game in %s is damaged (%s); it is ignored\n",
                     run.saveFolder.c_str(), why.c_str());
        run.damageReported = true;
      }
      return false;
    case SaveRead::Missing:
      break;
  }
  return false;
}

void PrepareField() {
  ResetGameRecords();
  ResetDragonFight();
  LoadStageData();
  LoadMap();
}

void StartNewGame() {
  PrepareField();
  ClearGrace();
  player.life = FullLifeFor(CurrentDifficulty());
  StartRunStats(true);
  run.entry = SaveGame{};
  run.lastTransition = 0;
  EnterRoom();
}

void StartSavedGame(const SaveGame& save) {
  PrepareField();
  RoomX = save.roomX;
  RoomY = save.roomY;
  PlaceCamera();
  ResetArrows();
  GatherPartyAt(static_cast<float>(save.entryX), static_cast<float>(save.entryY));
  player.life = save.life;
  run.entry = save;
  run.lastTransition = 0;
  StartRunStats(false);
  // The party does not gather in the dragon's hall when it starts there,
  // so the dragon is woken at once and makes its entrance.
  if (InBossRoom()) BossActive = 1;
}

void TrackRoomEntry() {
  if (run.lastTransition != 0 && RoomTransition == 0) EnterRoom();
  run.lastTransition = RoomTransition;
}

void ContinueFromRoomEntry() {
  RoomX = run.entry.roomX;
  RoomY = run.entry.roomY;
  PlaceCamera();
  ResetArrows();
  GatherPartyAt(static_cast<float>(run.entry.entryX), static_cast<float>(run.entry.entryY));
  player.life = FullLifeFor(CurrentDifficulty());
  run.entry.life = player.life;
  run.lastTransition = 0;
  // Beaten in the dragon's hall, the party meets it again at full strength.
  if (BossActive == 1 && dragonBoss.done == 1) RestartDragonFightSettled();
  Save();
}

uint32_t VisitedRooms() { return run.entry.visited; }

const SaveGame& LastRoomEntry() { return run.entry; }
