// Blockers: stand where they were placed, stop the party members that run
// into them, and tremble inside a shock field.
#include "actors/enemies/enemies.h"
#include "actors/enemies/enemy_rules.h"

namespace {

void BlockerBehaviour(BlockerRecord& e, float sx, float sy) {
  if (e.state == kEnemyNormal) StepIdleFrames(e.frame, e.animTimer, 1.0f);
  FinishStandingEnemyStep(e, ObjBlocker, sx, sy);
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
