// The dragon's hall as the fight opens: the guards standing in it scatter
// at the dragon's roar, so the party faces the dragon alone (until it
// calls strikers of its own). Each guard vanishes as a defeated enemy
// does, blinking, and may leave an item behind.
#include "actors/enemies/enemy_records.h"
#include "actors/enemies/enemy_rules.h"
#include "shell/adventure/dragon/dragon_fight.h"

namespace {

template <class Enemy>
bool Scatter(Enemy& e) {
  float sx, sy;
  if (e.state == kEnemyFree || e.state == kEnemyDying || !EnemyOnScreen(e.x, e.y, sx, sy)) return false;
  e.state = kEnemyDying;
  return true;
}

}  // namespace

void ScatterHallGuards() {
  for (StrikerRecord& e : Strikers) {
    if (Scatter(e)) e.dyingTimer = 0.0f;
  }
  for (ChaserRecord& e : Chasers) {
    if (Scatter(e)) e.dyingTimer = 0.0f;
  }
  for (ArcherRecord& e : Archers) {
    if (Scatter(e)) e.animTimer = 0.0f;
  }
  for (BlockerRecord& e : Blockers) {
    if (Scatter(e)) e.animTimer = 0.0f;
  }
}
