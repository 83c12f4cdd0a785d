/*
 * Moves, animates and draws one walker per call according to its state. RunWalkerBehaviour picks
 * the wander, chase or dying step, lets the shock field override the result, and then turns the
 * action into a sheet frame. ChaseStep relies on the distances and range flags DetectWalkerTarget
 * left in the record; the update loops run detection after the behaviour, so the chase acts on
 * them a frame later. heading[0] is shared: degrees while wandering, radians while chasing the
 * princess.
 */
#include "actors/enemies/striker_behaviour.h"

#include <cmath>
#include <cstdlib>

#include "actors/enemies/enemy_rules.h"
#include "actors/party/player.h"
#include "el/text/el_text.h"
#include "shell/edition_hooks.h"

namespace {

constexpr int32_t kFrameColumns[8] = {0, 1, 2, 1, 3, 4, 5, 6};
// Sheet columns, not frame numbers: RunDyingStep draws them without going through WalkerColumn.
constexpr int32_t kHitColumns[4] = {0, 3, 2, 1};  // down, left, right, up

// roll 0..99 to a direction choice: 12 chances for each direction, 4 to stand.
int32_t WanderChoice(int32_t roll) {
  // Roll 37 gives 37 / 12 + 1 = 4, down; rolls 96 to 99 stand still.
  if (roll < 0 || roll >= 96) return 0;
  return roll / 12 + 1;
}

// The move-code digits a choice adds at world (x, y), or 0 when its edge
// condition fails.
int32_t ChoiceMoveCode(int32_t choice, float x, float y) {
  // Each direction owns one decimal digit: up 1, right 10, down 100, left 1000. A diagonal needs
  // both edges free; with one blocked the walker stands instead of sliding along.
  const bool right = x < 740.0f, left = x > 0.0f, up = y > 0.0f, down = y < 540.0f;
  switch (choice) {
    case 1: return right ? 10 : 0;
    case 2: return left ? 1000 : 0;
    case 3: return up ? 1 : 0;
    case 4: return down ? 100 : 0;
    case 5: return right && up ? 11 : 0;
    case 6: return right && down ? 110 : 0;
    case 7: return up && left ? 1001 : 0;
    case 8: return down && left ? 1100 : 0;
    default: return 0;
  }
}

struct MoveCodeEntry {
  int32_t moveCode;
  float heading;  // degrees
  int32_t facing;
  const char* label;
};
constexpr MoveCodeEntry kMoveCodes[8] = {
    {1, 270.0f, 3, "上"},     {10, 0.0f, 2, "右"},     {11, 315.0f, 2, "右上"},
    {100, 90.0f, 0, "下"},    {110, 45.0f, 2, "右下"}, {1000, 180.0f, 1, "左"},
    {1001, 225.0f, 1, "左上"}, {1100, 135.0f, 1, "左下"},
};
constexpr float kNoWander = 400.0f;

const MoveCodeEntry* FindMoveCode(int32_t moveCode) {
  for (const MoveCodeEntry& m : kMoveCodes)
    if (m.moveCode == moveCode) return &m;
  return nullptr;
}

void WanderStep(StrikerRecord& e) {
  e.wanderTimer += FrameStep;
  if (e.cycleStarted == 0) {
    e.cycleStarted = 1;
    if (e.wanderTimer <= 2.0f) e.roll = std::rand() % 100;
    e.choice = WanderChoice(e.roll);
  }
  // Two seconds of walking at 50 px per second, about 100 px at most, then one second of standing
  // before the next roll.
  if (e.wanderTimer >= 2.0f) e.choice = 0;
  if (e.wanderTimer >= 3.0f) {
    e.wanderTimer = 0.0f;
    e.cycleStarted = 0;
  }
  e.moveCode += ChoiceMoveCode(e.choice, e.x, e.y);
  if (const MoveCodeEntry* m = FindMoveCode(e.moveCode)) {
    e.heading[0] = m->heading;
    e.facing = m->facing;
  } else {
    e.heading[0] = kNoWander;
  }
  if (e.moveCode != 0 && e.heading[0] < kNoWander) {
    e.x += std::cos(e.heading[0] * 3.141592 / 180) * (FrameStep * 50);
    e.y += std::sin(e.heading[0] * 3.141592 / 180) * (FrameStep * 50);
  }
}

void ChaseStep(StrikerRecord& e, const WalkerKind& kind, float sx, float sy) {
  for (int t = 0; t < 4; ++t) {
    if (e.inRange[t] != 1) continue;
    // The first flagged target is the one handled, even if a later one is closer. Once a strike
    // has begun, act 2 holds the walker in place until AdvanceFrame ends it, even if the target,
    // still in range, steps back beyond 24 px.
    if (e.dist[t] >= 24.0f && e.act != 2) {
      e.act = 1;
      float tx, ty;
      TargetPosition(t, tx, ty);
      e.heading[t] = HeadingToward(sx, sy, tx, ty, e.dx[t], e.dy[t]);
      e.vx = std::cos(e.heading[t]) * 50.0f;
      e.vy = std::sin(e.heading[t]) * 50.0f;
      e.x += FrameStep * e.vx;
      e.y += FrameStep * e.vy;
      e.facing = FacingFromHeading(e.heading[t]);
    } else {
      e.act = 2;
    }
    return;
  }
  if (kind.chaseRestartsWander) {
    e.state = kEnemyNormal;
    e.wanderTimer = 0.0f;
    e.cycleStarted = 0;
  }
}

void AdvanceFrame(StrikerRecord& e) {
  switch (e.act) {
    case 0:
      e.frame += 1;
      if (e.frame > 1) e.frame = 0;
      break;
    case 1:
      e.frame += 1;
      if (e.frame > 4) e.frame = 1;
      break;
    case 2:
      e.frame += 1;
      // A strike entered from an idle or walking frame jumps to 5, then plays 6 and 7, the two
      // frames on which StrikeStep tests for hits.
      if (e.frame <= 4) e.frame = 5;
      if (e.frame > 7) {
        e.frame = 0;
        e.act = 0;
        for (int32_t& r : e.inRange) r = 0;
      }
      break;
    case 3:
      e.frame += 2;
      if (e.frame > 2) e.frame = 0;
      break;
    case 4:
      e.frame += 1;
      if (e.frame <= 2 || e.frame > 4) e.frame = 3;
      break;
    default:
      break;
  }
}

}  // namespace

int32_t WalkerColumn(int32_t frame) {
  if (frame < 0 || frame > 7) return 0;
  return kFrameColumns[frame];
}

void TargetPosition(int t, float& tx, float& ty) {
  if (t == 0) {
    tx = player.x;
    ty = player.y;
  } else {
    tx = partyMembers[t - 1].x;
    ty = partyMembers[t - 1].y;
  }
}

void RunWalkerBehaviour(StrikerRecord& e, const WalkerKind& kind, float sx, float sy) {
  e.moveCode = 0;
  if (e.state == kEnemyNormal) {
    WanderStep(e);
  } else if (e.state == kEnemyChasing) {
    ChaseStep(e, kind, sx, sy);
  } else if (e.state == kEnemyDying) {
    RunDyingStep(e, e.dyingTimer, kHitColumns, kind.sheet, sx, sy);
  }

  RunShockStep(e, sx, sy, e.dx[4], e.dy[4], e.dist[4], kind.drawsShockField, [](StrikerRecord& s) {
    // Facing must be read before it becomes the hit row. On later shocked frames it is already 4,
    // so act keeps the pose chosen first.
    if (s.facing >= 0 && s.facing <= 2) s.act = 3;
    if (s.facing == 3) s.act = 4;
    s.facing = kHitRow;
  });

  // A walker whose dying ended this frame has a free slot and is not drawn
  // again.
  if (e.state != kEnemyDying && e.state != kEnemyFree) {
    if (e.state == kEnemyNormal) e.act = e.moveCode != 0 ? 1 : 0;
    e.animTimer += FrameStep;
    if (e.animTimer > 0.5f) {
      e.animTimer = 0.0f;
      AdvanceFrame(e);
    }
    DrawEnemyCell(kind.sheet, WalkerColumn(e.frame), e.facing, sx, sy);
  }

  if (!DebugReadoutsShown()) return;
  if (e.state == kEnemyNormal) {
    const MoveCodeEntry* m = FindMoveCode(e.moveCode);
    PrintText(0, kind.labelY, "%s", m ? m->label : "静止");
  } else if (e.state == kEnemyChasing) {
    PrintText(0, kind.labelY, "追従");
  }
  PrintText(0, kind.actY, "act=%d", e.act);
}

// Stops at the first target within 150 px, princess first, then members 0 to 2: a princess at 140
// px wins over a member at 30. Entries after the match keep older values, which ChaseStep does not
// reach because it stops at the same flag.
bool DetectWalkerTarget(StrikerRecord& e, float sx, float sy, float targetOffset) {
  for (int t = 0; t < 4; ++t) {
    float tx, ty;
    TargetPosition(t, tx, ty);
    e.dx[t] = (sx + 24.0f) - (tx + targetOffset);
    e.dy[t] = (sy + 24.0f) - (ty + targetOffset);
    e.dist[t] = std::sqrt(e.dx[t] * e.dx[t] + e.dy[t] * e.dy[t]);
    e.inRange[t] = e.dist[t] < 150.0f ? 1 : 0;
    if (e.inRange[t]) return true;
  }
  return false;
}
