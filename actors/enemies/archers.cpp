// Archers: stand still, and while the princess is within 273 px run a shot
// cycle that looses one arrow every two and a half seconds.
#include <cmath>

#include "actors/enemies/enemies.h"
#include "actors/enemies/enemy_rules.h"
#include "actors/party/player.h"
#include "shell/arrows.h"

namespace {

void ArcherBehaviour(ArcherRecord& e, float sx, float sy) {
  if (e.state == kEnemyNormal) {
    if (e.shooting == 1) {
      e.aimHeading = HeadingToward(sx, sy, player.x, player.y, e.dx, e.dy);
      e.facing = FacingFromHeading(e.aimHeading);
      e.shotTimer += FrameStep;
      if (e.shotTimer > 0.5f) {
        e.shotTimer = 0.0f;
        e.frame += 1;
        // From frame 0, four steps of just over half a second reach frame 4 about 2 s in, and the
        // fifth ends the cycle. A cycle entered from idle frame 1 looses its arrow one step
        // sooner.
        if (e.frame == 4) ShootArrow(sx + 24.0f, sy + 24.0f, e.arrowKind);
        if (e.frame > 4) {
          e.frame = 0;
          // ArcherDetection runs later in the same update and sets this again while the princess
          // is near; once she leaves, a cycle already begun still finishes.
          e.shooting = 0;
        }
      }
    } else {
      StepIdleFrames(e.frame, e.animTimer, 0.5f);
    }
  }
  FinishStandingEnemyStep(e, ObjArcher, sx, sy);
}

void ArcherDetection(ArcherRecord& e, float sx, float sy) {
  // animTimer also times the dying step, so clearing it below for a dying archer near the princess
  // would hold the blink at its start and never free the slot.
  if (e.state == kEnemyFree || e.state == kEnemyShocked || e.state == kEnemyDying) return;
  e.dx = (sx + 24.0f) - (player.x + 48.0f);
  e.dy = (sy + 24.0f) - (player.y + 48.0f);
  e.dist = std::sqrt(e.dx * e.dx + e.dy * e.dy);
  if (e.dist < 273.0f) {
    e.shooting = 1;
    e.animTimer = 0.0f;
  }
}

}  // namespace

void UpdateArchers() {
  for (ArcherRecord& e : Archers) {
    if (e.state == kEnemyFree) continue;
    float sx, sy;
    if (!EnemyOnScreen(e.x, e.y, sx, sy)) continue;
    ArcherBehaviour(e, sx, sy);
    ArcherDetection(e, sx, sy);
    AskPartyHits(e, sx, sy, &e.animTimer);
  }
}
