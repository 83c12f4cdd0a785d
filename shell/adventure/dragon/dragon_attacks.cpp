/*
 * Starts and runs the dragon's attacks on the shared dragonFight state. BeginAttack sets up the
 * counters once, then RunAttack advances them a frame at a time and reports the end. The volley
 * counts its own shots and the breath follows its front, while the gust and the call are measured
 * by f.timer, which must therefore restart when the attack begins. Fire is handed to the hazard
 * pools and lives on there after the attack ends.
 */
#include "shell/adventure/dragon/dragon_attacks.h"

#include "actors/enemies/enemies.h"
#include "actors/enemies/enemy_records.h"
#include "actors/party/party.h"
#include "actors/party/player.h"
#include "el/system/el_system.h"
#include "field/stage.h"
#include "shell/adventure/dragon/dragon_hazards.h"
#include "shell/edition_hooks.h"

namespace {

constexpr float kHallLeft = 40.0f, kHallRight = 760.0f;
constexpr float kFlameStep = 44.0f;  // flames stand this far apart along the front

float lastFlameColumn = 0.0f;
float gustBeat = 0.0f;

void ShootAtPrincess(const PatternTiming& timing) {
  // The target is the middle of the princess's feet box, which spans 32 to 64 across and 62 to 90
  // down from her position.
  AddFireball(kMouthX, kMouthY, player.x + 48.0f, player.y + 76.0f, timing.ballSpeed);
  AnnounceGameEvent(GameEvent::FireballShot);
}

// Lays a column of flames over the band wherever the front has moved a
// flame's width since the last column.
void SweepBreath(const PatternTiming& timing) {
  DragonFight& f = dragonFight;
  // The hall is 720 pixels wide, so a sweep of 2 seconds would move the front 360 pixels a second.
  const float speed = (kHallRight - kHallLeft) / timing.sweep;
  f.breathFront += (f.breathFromLeft ? speed : -speed) * FrameStep;
  const float moved = f.breathFront - lastFlameColumn;
  if (moved < kFlameStep && moved > -kFlameStep) return;
  lastFlameColumn = f.breathFront;
  // The first flame is centred at 144, half a cell below the band's top. With a bandBottom of 300
  // the column would hold four, at 144, 188, 232 and 276.
  for (float y = static_cast<float>(kBreathTop) + 24.0f; y <= static_cast<float>(timing.bandBottom); y += kFlameStep) {
    AddFlame(f.breathFront, y);
  }
}

bool BreathDone() {
  const DragonFight& f = dragonFight;
  return f.breathFromLeft ? f.breathFront >= kHallRight : f.breathFront <= kHallLeft;
}

// Pushes a sprite down the screen unless a wall stands below its feet.
void BlowBack(float& x, float& y, int footX, int footY) {
  const float step = kGustSpeed * FrameStep;
  if (!WallProbe(x, y + step, footX, footY)) y += step;
}

void Gust() {
  BlowBack(player.x, player.y, 48, 92);
  for (int k = 0; k < MemberCount; ++k) {
    // Absent and carried members are left out; a carried one is not pushed on its own.
    if (memberState[k] == Absent || memberState[k] == Carried) continue;
    BlowBack(partyMembers[k].x, partyMembers[k].y, 28, 54);
  }
  gustBeat += FrameStep;
  if (gustBeat >= 0.35f) {
    gustBeat = 0.0f;
    AnnounceGameEvent(GameEvent::WingBeat);
  }
}

// Strikers run in at three places along the dragon's feet, into free
// places of their pool.
void CallStrikers() {
  static constexpr float kSpots[kCalledStrikers][2] = {{120.0f, 290.0f}, {420.0f, 300.0f}, {660.0f, 290.0f}};
  int spot = 0;
  for (int slot = 0; slot < kEnemyPoolSize && spot < kCalledStrikers; ++slot) {
    // Only free slots are used, so a nearly full pool yields fewer than three strikers. The spots
    // are screen positions, and the camera origin turns them into field positions.
    if (Strikers[slot].state != kEnemyFree) continue;
    SpawnStriker(slot, CameraOrigin.x + kSpots[spot][0], CameraOrigin.y + kSpots[spot][1]);
    ++spot;
  }
}

}  // namespace

void BeginAttack(DragonPattern pattern, const PatternTiming& timing) {
  DragonFight& f = dragonFight;
  switch (pattern) {
    case DragonPattern::Fireballs:
      f.shotsLeft = timing.shots;
      // A timer of zero lets the first ball go on the first frame of RunAttack.
      f.shotTimer = 0.0f;
      break;
    case DragonPattern::FireBreath:
      // From the far side, so it sweeps toward her and she can see it come.
      f.breathFromLeft = player.x + 48.0f >= 400.0f ? 1 : 0;
      f.breathFront = f.breathFromLeft ? kHallLeft : kHallRight;
      // Placed one flame's width behind the front, so the first step already lays a column: from
      // the left the front starts at 40 and this at -4.
      lastFlameColumn = f.breathFront + (f.breathFromLeft ? -kFlameStep : kFlameStep);
      AnnounceGameEvent(GameEvent::FireBreath);
      break;
    case DragonPattern::WingGust:
      gustBeat = 0.0f;
      AnnounceGameEvent(GameEvent::WingGust);
      break;
    case DragonPattern::CallStrikers:
      CallStrikers();
      break;
    case DragonPattern::None:
      break;
  }
}

bool RunAttack(DragonPattern pattern, const PatternTiming& timing) {
  DragonFight& f = dragonFight;
  switch (pattern) {
    case DragonPattern::Fireballs:
      f.shotTimer -= FrameStep;
      if (f.shotsLeft > 0 && f.shotTimer <= 0.0f) {
        ShootAtPrincess(timing);
        --f.shotsLeft;
        f.shotTimer = timing.shotGap;
      }
      // The volley ends one shotGap after its last ball, not at the moment that ball leaves.
      return f.shotsLeft == 0 && f.shotTimer <= 0.0f;
    case DragonPattern::FireBreath:
      if (BreathDone()) return true;
      SweepBreath(timing);
      return false;
    case DragonPattern::WingGust:
      Gust();
      return f.timer >= kGustSeconds;
    case DragonPattern::CallStrikers:
      return f.timer >= 0.5f;
    case DragonPattern::None:
      break;
  }
  return true;
}

void StopBreath() {
  DragonFight& f = dragonFight;
  f.shotsLeft = 0;
  // With the front at the far edge BreathDone holds, so no further column can be laid. Flames
  // already in the pool are not touched.
  f.breathFront = f.breathFromLeft ? kHallRight : kHallLeft;
}
