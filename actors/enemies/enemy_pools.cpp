// The four pools, their spawn operations (called by the map loader in
// reading order) and the touch queries the party asks before it moves.
#include "actors/enemies/enemies.h"
#include "actors/enemies/enemy_rules.h"

// A slot is empty when its state is kEnemyFree, which is also the records' default, so the pools
// start out empty.
StrikerRecord Strikers[kEnemyPoolSize];
ChaserRecord Chasers[kEnemyPoolSize];
ArcherRecord Archers[kEnemyPoolSize];
BlockerRecord Blockers[kEnemyPoolSize];

namespace {

bool ValidSlot(int slot) { return slot >= 0 && slot < kEnemyPoolSize; }

// The striker and the chaser clear the same behaviour fields; the shock
// fields keep their values.
void SpawnWalker(StrikerRecord (&pool)[kEnemyPoolSize], int slot, float worldX, float worldY) {
  // A slot out of range spawns nothing and reports nothing; a slot already in use is overwritten
  // without a check.
  if (!ValidSlot(slot)) return;
  StrikerRecord& e = pool[slot];
  e.moveCode = e.choice = e.frame = e.facing = e.act = e.cycleStarted = e.roll = 0;
  e.animTimer = e.wanderTimer = e.dyingTimer = e.vx = e.vy = 0.0f;
  for (int t = 0; t < 4; ++t) {
    // Just the four target entries are cleared here; dist[4] belongs to the shock field.
    e.inRange[t] = 0;
    e.dist[t] = 0.0f;
  }
  e.x = worldX;
  e.y = worldY;
  e.state = kEnemyNormal;
}

template <class Enemy>
int AnyTouches(const Enemy (&pool)[kEnemyPoolSize], float x, float y, int m) {
  // The range test has to come first because m then indexes memberState. An absent member touches
  // nothing.
  if (m < 0 || m >= MemberCount || memberState[m] == Absent) return 0;
  for (const Enemy& e : pool) {
    // Free slots fail inside EnemyTouchesMember, while shocked and dying enemies still count as
    // touching.
    if (EnemyTouchesMember(e.x, e.y, e.state, x, y)) return 1;
  }
  return 0;
}

}  // namespace

void SpawnStriker(int slot, float worldX, float worldY) { SpawnWalker(Strikers, slot, worldX, worldY); }
void SpawnChaser(int slot, float worldX, float worldY) { SpawnWalker(Chasers, slot, worldX, worldY); }

void SpawnArcher(int slot, float worldX, float worldY) {
  if (!ValidSlot(slot)) return;
  ArcherRecord& e = Archers[slot];
  e.shooting = e.frame = e.facing = 0;
  e.aimHeading = e.dx = e.dy = e.dist = e.animTimer = e.shotTimer = 0.0f;
  // A reset record holds 0 here, so the kind is set on each spawn; ArcherBehaviour passes it to
  // ShootArrow unchanged.
  e.arrowKind = 401;
  e.x = worldX;
  e.y = worldY;
  e.state = kEnemyNormal;
}

void SpawnBlocker(int slot, float worldX, float worldY) {
  if (!ValidSlot(slot)) return;
  BlockerRecord& e = Blockers[slot];
  e.frame = e.facing = 0;
  e.animTimer = 0.0f;
  e.x = worldX;
  e.y = worldY;
  e.state = kEnemyNormal;
}

int StrikerTouches(float x, float y, int m) { return AnyTouches(Strikers, x, y, m); }
int ArcherTouches(float x, float y, int m) { return AnyTouches(Archers, x, y, m); }
int ChaserTouches(float x, float y, int m) { return AnyTouches(Chasers, x, y, m); }
int BlockerTouches(float x, float y, int m) { return AnyTouches(Blockers, x, y, m); }

void ResetEnemies() {
  for (int i = 0; i < kEnemyPoolSize; ++i) {
    // Whole records are replaced, so the shock fields that spawning leaves alone return to zero as
    // well.
    Strikers[i] = StrikerRecord{};
    Chasers[i] = ChaserRecord{};
    Archers[i] = ArcherRecord{};
    Blockers[i] = BlockerRecord{};
  }
}
