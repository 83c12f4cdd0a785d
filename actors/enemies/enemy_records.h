#pragma once
// The records of the four enemy kinds and their fixed pools. Every record
// begins with its world position and state and ends with the fields of the
// shock field it may be caught in.
#include <cstdint>

constexpr int kEnemyPoolSize = 100;

// Enemy states.
constexpr int32_t kEnemyFree = 0;
constexpr int32_t kEnemyNormal = 1;
constexpr int32_t kEnemyChasing = 2;
constexpr int32_t kEnemyShocked = 3;
constexpr int32_t kEnemyDying = 99;

// Sheet rows: 0 down, 1 left, 2 right, 3 up, 4 the hit row.
constexpr int32_t kHitRow = 4;
constexpr int kEnemyCell = 48;

// The striker and the chaser share one record layout.
struct StrikerRecord {
  float x = 0, y = 0;
  int32_t state = 0;
  int32_t moveCode = 0;
  int32_t frame = 0;
  int32_t facing = 0;
  int32_t act = 0;  // 0 idle, 1 walk, 2 strike, 3 shocked, 4 shocked facing up
  int32_t cycleStarted = 0;
  float animTimer = 0;
  float dyingTimer = 0;
  float wanderTimer = 0;
  float vx = 0, vy = 0;
  float heading[4] = {};  // per target; entry 0 also the wander heading in degrees
  float dx[5] = {}, dy[5] = {}, dist[5] = {};  // per target, and [4] the field centre
  int32_t inRange[4] = {};
  int32_t roll = 0;
  int32_t choice = 0;
  int32_t shockFlag = 0;
  float shockTimer = 0, shockDuration = 0, shockSize = 0;
  float shockCentreX = 0, shockCentreY = 0;
};
using ChaserRecord = StrikerRecord;

struct ArcherRecord {
  float x = 0, y = 0;
  int32_t state = 0;
  float aimHeading = 0;
  int32_t shooting = 0;
  int32_t frame = 0;
  int32_t facing = 0;
  float dx = 0, dy = 0, dist = 0;
  float animTimer = 0;  // idle animation, and the dying timer
  float shotTimer = 0;
  int32_t arrowKind = 0;
  int32_t shockFlag = 0;
  int32_t shakeIndex = 0;
  float shakeTimer = 0;
  float shockTimer = 0, shockDuration = 0, shockSize = 0;
  float shockCentreX = 0, shockCentreY = 0;
};

struct BlockerRecord {
  float x = 0, y = 0;
  int32_t state = 0;
  int32_t frame = 0;
  int32_t facing = 0;
  float animTimer = 0;  // idle animation, and the dying timer
  float dx = 0, dy = 0, dist = 0;
  int32_t shockFlag = 0;
  int32_t shakeIndex = 0;
  float shakeTimer = 0;
  float shockTimer = 0, shockDuration = 0, shockSize = 0;
  float shockCentreX = 0, shockCentreY = 0;
};

extern StrikerRecord Strikers[kEnemyPoolSize];
extern ChaserRecord Chasers[kEnemyPoolSize];
extern ArcherRecord Archers[kEnemyPoolSize];
extern BlockerRecord Blockers[kEnemyPoolSize];
