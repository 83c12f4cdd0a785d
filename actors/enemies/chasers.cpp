// Chasers: walkers like the strikers whose strike touches nobody. They
// measure to a point further into the target's sprite and, losing it, go on
// with the wander cycle they had left.
#include "actors/enemies/enemies.h"
#include "actors/enemies/enemy_rules.h"
#include "actors/enemies/striker_behaviour.h"

void UpdateChasers() {
  const WalkerKind kind{ObjChaser, 40, 60, false, false};
  for (ChaserRecord& e : Chasers) {
    if (e.state == kEnemyFree) continue;
    float sx, sy;
    if (!EnemyOnScreen(e.x, e.y, sx, sy)) continue;
    RunWalkerBehaviour(e, kind, sx, sy);
    if (e.state != kEnemyFree && e.state != kEnemyShocked && e.state != kEnemyDying) {
      e.state = DetectWalkerTarget(e, sx, sy, 48.0f) ? kEnemyChasing : kEnemyNormal;
    }
    AskPartyHits(e, sx, sy, nullptr);
  }
}
