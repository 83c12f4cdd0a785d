#pragma once
// Rules every enemy kind shares: the off-screen freeze, steering toward a
// point, being hit by a flying party member, the dying blink with its item
// drop, the shock field that party member 2 casts when it lands, and the
// idle frames and step end of the kinds that stand still.
#include <cmath>
#include <cstdint>

#include "actors/enemies/enemy_records.h"
#include "actors/party/items.h"
#include "actors/party/party.h"
#include "el/draw/el_draw.h"
#include "el/system/el_system.h"
#include "field/stage.h"
#include "shell/edition_hooks.h"
#include "shell/game_objects.h"

// The enemy's screen position. False when it lies wholly outside the
// 800 x 600 screen: such an enemy is frozen this frame (no timer runs,
// nothing moves, nothing is drawn).
bool EnemyOnScreen(float x, float y, float& sx, float& sy);

// Heading in radians from the enemy at screen (sx, sy) toward a sprite whose
// top-left is at screen (tx, ty); dx and dy receive the differences used.
float HeadingToward(float sx, float sy, float tx, float ty, float& dx, float& dy);

// Sheet row for a heading: right, down, left or up, later rules winning on
// shared bounds.
int32_t FacingFromHeading(float heading);

// Draws one 48 x 48 cell of an enemy sheet at a float screen position.
void DrawEnemyCell(int sheet, int32_t column, int32_t row, float sx, float sy);

// Two idle frames, 0 and 1, each shown for `period` seconds.
void StepIdleFrames(int32_t& frame, float& timer, float period);

// Whether an enemy at world (x, y) touches the party member whose sprite
// top-left would be at screen (mx, my).
bool EnemyTouchesMember(float x, float y, int32_t state, float mx, float my);

// Asks each party member in turn whether it hits the enemy. A hit starts the
// dying state; `timerToReset`, when given, restarts the two seconds. An
// enemy whose dying ended this frame is gone: nothing can hit it, so its
// slot stays free and drops no second item, and no member lands on it.
template <class Enemy>
void AskPartyHits(Enemy& enemy, float sx, float sy, float* timerToReset) {
  if (enemy.state == kEnemyFree) return;
  for (int k = 0; k < MemberCount; ++k) {
    if (IsMemberHit(kEnemyCell, kEnemyCell, sx, sy, k, 0, 0)) {
      if (enemy.state != kEnemyDying) {
        AnnounceGameEvent(GameEvent::MemberHit);
        AnnounceGameEvent(GameEvent::EnemyDefeated);
      }
      enemy.state = kEnemyDying;
      if (timerToReset) *timerToReset = 0.0f;
    }
  }
}

// One frame of dying: the hit pose, a blink of half a second shown and half
// a second hidden, and after two seconds the slot is freed and may drop an
// item. hitColumns: the hit-row column for facing down, left, right, up.
template <class Enemy>
void RunDyingStep(Enemy& enemy, float& timer, const int32_t (&hitColumns)[4], int sheet, float sx,
                  float sy) {
  if (enemy.facing >= 0 && enemy.facing <= 3) {
    enemy.frame = hitColumns[enemy.facing];
    enemy.facing = kHitRow;
  }
  timer += FrameStep;
  if (timer < 0.5f || (timer > 1.0f && timer < 1.5f)) DrawEnemyCell(sheet, enemy.frame, kHitRow, sx, sy);
  if (timer > 2.0f) {
    timer = 0.0f;
    enemy.state = kEnemyFree;
    enemy.frame = 0;
    enemy.facing = 0;
    DropItem(enemy.x, enemy.y);
  }
}

// One frame of the shock field for one enemy. While member 2 stands landed,
// the enemy joins a field (large after a sweet-spot launch); the field's
// centre is member 2's position when the enemy's own field timer starts.
// Inside the radius the enemy is shocked and `applyPose` runs; when the
// field's time is over the enemy returns to normal. Dying and freed enemies
// take no part, so a field can neither revive nor save them. `distance`
// receives dx, dy and the distance to the centre.
template <class Enemy, class Pose>
void RunShockStep(Enemy& enemy, float sx, float sy, float& dx, float& dy, float& distance,
                  bool drawsField, Pose applyPose) {
  if (memberState[2] == Landed && enemy.state != kEnemyDying) {
    enemy.shockFlag = 1;
    const bool large = partyMembers[2].powerLaunch == 1;
    enemy.shockDuration = large ? 6.0f : 4.0f;
    enemy.shockSize = large ? 375.0f : 250.0f;
  }
  if (enemy.shockFlag != 1 || enemy.state == kEnemyDying || enemy.state == kEnemyFree) return;
  if (enemy.shockTimer == 0.0f) {
    enemy.shockCentreX = partyMembers[2].x;
    enemy.shockCentreY = partyMembers[2].y;
  }
  enemy.shockTimer += FrameStep;
  if (enemy.shockTimer < enemy.shockDuration) {
    dx = (enemy.shockCentreX + 24.0f) - (sx + 24.0f);
    dy = (enemy.shockCentreY + 24.0f) - (sy + 24.0f);
    distance = std::sqrt(dx * dx + dy * dy);
    if (distance < enemy.shockSize / 2.0f) {
      enemy.state = kEnemyShocked;
      applyPose(enemy);
    }
    if (drawsField) {
      elDraw::Draw(static_cast<int>(enemy.shockCentreX) - 101, static_cast<int>(enemy.shockCentreY) - 101,
                   ObjShockField, 0, 0, 250, 250);
    }
  } else {
    enemy.shockTimer = 0.0f;
    enemy.shockFlag = 0;
    enemy.state = kEnemyNormal;
    enemy.facing = 0;
  }
}

// The tremble of a shocked archer or blocker: every half second the sprite
// moves 2 px left or back and shows the matching hit-row column.
template <class Enemy>
void ApplyTremblePose(Enemy& enemy) {
  static constexpr float kShakeOffsets[2] = {2.0f, -2.0f};
  enemy.facing = kHitRow;
  enemy.shakeTimer += FrameStep;
  if (enemy.shakeTimer > 0.5f) {
    enemy.shakeTimer = 0.0f;
    enemy.shakeIndex += 1;
    if (enemy.shakeIndex >= 2) enemy.shakeIndex = 0;
    enemy.x += kShakeOffsets[enemy.shakeIndex];
    enemy.frame = enemy.shakeIndex;
  }
}

// The end of the behaviour step of an enemy that stands where it was placed
// (archer, blocker): drawn unless dying, then the shock field with its
// tremble, then the dying step, timed on animTimer.
template <class Enemy>
void FinishStandingEnemyStep(Enemy& enemy, int sheet, float sx, float sy) {
  static constexpr int32_t kHitColumns[4] = {0, 0, 1, 1};  // down, left, right, up
  if (enemy.state != kEnemyDying) DrawEnemyCell(sheet, enemy.frame, enemy.facing, sx, sy);
  RunShockStep(enemy, sx, sy, enemy.dx, enemy.dy, enemy.dist, false, ApplyTremblePose<Enemy>);
  if (enemy.state == kEnemyDying) RunDyingStep(enemy, enemy.animTimer, kHitColumns, sheet, sx, sy);
}
