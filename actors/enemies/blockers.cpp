// Blockers: stand where they were placed, stop the party members that run
// into them, and tremble inside a shock field.
#include "actors/enemies/enemies.h"
#include "actors/enemies/enemy_rules.h"

namespace {

constexpr int32_t kBlockerHitColumns[4] = {0, 0, 1, 1};  // down, left, right, up

void BlockerBehaviour(BlockerRecord& e, float sx, float sy) {
  if (e.state == kEnemyNormal) {
    e.animTimer += FrameStep;
    if (e.animTimer > 1.0f) {
      e.animTimer = 0.0f;
      e.frame += 1;
      if (e.frame > 1) e.frame = 0;
    }
  }
  if (e.state != kEnemyDying) DrawEnemyCell(ObjBlocker, e.frame, e.facing, sx, sy);
  RunShockStep(e, sx, sy, e.dx, e.dy, e.dist, false, ApplyTremblePose<BlockerRecord>);
  if (e.state == kEnemyDying) RunDyingStep(e, e.animTimer, kBlockerHitColumns, ObjBlocker, sx, sy);
}

}  // namespace

void UpdateBlockers() {
  for (BlockerRecord& e : Blockers) {
    if (e.state == kEnemyFree) continue;
    float sx, sy;
    if (!EnemyOnScreen(e.x, e.y, sx, sy)) continue;
    BlockerBehaviour(e, sx, sy);
    AskPartyHits(e, sx, sy, &e.animTimer);
  }
}
