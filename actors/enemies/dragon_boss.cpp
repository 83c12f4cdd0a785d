/*
 * Runs the dragon's entrance as a chain of timed phases on one shared record. UpdateDragonBoss
 * sets the record up on its first call, moves wings and head by their velocities, lets
 * PlayEntrance correct the positions and advance the phase, and then draws. The set-up raises the
 * player's input lock and the end of the last phase lowers it. ResetDragonBoss arms the set-up
 * again.
 */
#include "actors/enemies/dragon_boss.h"

#include <cstring>

#include "actors/enemies/enemies.h"
#include "actors/party/player.h"
#include "el/draw/el_draw.h"
#include "el/system/el_system.h"
#include "shell/edition_hooks.h"
#include "shell/game_objects.h"

DragonBoss dragonBoss;
int dragonSetUpCount = 0;
char dragonWingName[32] = "bmp\\boss01\\dragon_haba00.bmp";

namespace {

constexpr char kWingNameStart[] = "bmp\\boss01\\dragon_haba00.bmp";
constexpr int kWingDigit = 23;  // the character just before ".bmp"
constexpr int32_t kFlapFrames[4] = {0, 1, 2, 1};

// Loads wing frame `frame` into a new picture entry and draws from it from
// now on. Each flap loads again; earlier entries stay allocated.
void LoadWingFrame(int32_t frame) {
  dragonWingName[kWingDigit] = static_cast<char>('0' + frame);
  ObjDragonWings = elDraw::LoadObject(dragonWingName, 2);
}

void SetUp() {
  dragonBoss = DragonBoss{};
  dragonBoss.headX = 150.0f;
  dragonBoss.headY = -396.0f;
  dragonBoss.wingX = 100.0f;
  dragonBoss.wingY = -250.0f;
  dragonBoss.wingVY = 40.0f;
  dragonBoss.headVY = 40.0f;
  player.inputLock = 1;
  dragonSetUpCount += 1;
}

void StopMoving() {
  dragonBoss.wingVX = dragonBoss.wingVY = 0.0f;
  dragonBoss.headVX = dragonBoss.headVY = 0.0f;
}

void PlayEntrance() {
  DragonBoss& b = dragonBoss;
  // The phase clock stands still during the descent, which ends by position, so the hover counts
  // from zero.
  if (b.phase > 0) b.phaseTimer += FrameStep;
  if (b.phase == 0 || b.phase == 1) {
    b.flapTimer += FrameStep;
    if (b.flapTimer >= 0.25f) {
      b.flapTimer = 0.0f;
      b.flapIndex += 1;
      if (b.flapIndex > 3) b.flapIndex = 0;
      // Index 0 comes round after four steps of 0.25 seconds, so a wing beat is announced about
      // once a second.
      if (b.flapIndex == 0) AnnounceGameEvent(GameEvent::WingBeat);
      LoadWingFrame(kFlapFrames[b.flapIndex]);
    }
  }
  // At 40 px per second the wings need about 6.1 seconds from -250 to -5, while the head goes from
  // -396 to -151. Both are set exactly because a frame's step can overshoot.
  if (b.phase == 0 && b.wingY > -5.0f) {
    b.wingY = -5.0f;
    b.headY = -151.0f;
    b.phase = 1;
    StopMoving();
  }
  if (b.phase == 1 && b.phaseTimer > 2.0f) {
    b.phase = 2;
    b.phaseTimer = 0.0f;
    b.wingY = 0.0f;
    b.headY = -146.0f;
    LoadWingFrame(0);
  }
  if (b.phase == 2 && b.phaseTimer > 1.0f) {
    b.headColumn = 2;
    AnnounceGameEvent(GameEvent::DragonRoar);
    b.headY = -136.0f;
    b.phase = 3;
    b.phaseTimer = 0.0f;
  }
  if (b.phase == 3 && b.phaseTimer > 3.0f) {
    b.headColumn = 0;
    b.headY = -146.0f;
    // Phase 0 does not start the descent again, since UpdateDragonBoss skips PlayEntrance once
    // done is set.
    b.phase = 0;
    b.done = 1;
    b.phaseTimer = 0.0f;
    player.inputLock = 0;
  }
}

}  // namespace

void UpdateDragonBoss() {
  if (dragonSetUpCount <= 0) SetUp();
  DragonBoss& b = dragonBoss;
  b.wingX += FrameStep * b.wingVX;
  b.wingY += FrameStep * b.wingVY;
  b.headX += FrameStep * b.headVX;
  b.headY += FrameStep * b.headVY;
  if (b.done == 0) PlayEntrance();
  elDraw::Draw(static_cast<int>(b.wingX), static_cast<int>(b.wingY), ObjDragonWings, 0, 0, 600, 250);
  const int left = 180 * b.headColumn, top = 250 * b.headRow;
  elDraw::Draw(static_cast<int>(b.headX), static_cast<int>(b.headY), ObjDragonHead, left, top, left + 180,
               top + 250);
}

void ResetDragonBoss() {
  dragonBoss = DragonBoss{};
  dragonSetUpCount = 0;
  // Flapping rewrites the frame digit in place, so the name is restored too.
  std::memcpy(dragonWingName, kWingNameStart, sizeof kWingNameStart);
}
