#pragma once
// What the four enemies share: 48 x 48 cells whose rows face down, left,
// right and up, and a fifth row of hurt poses (shocked or knocked out).
#include <cstdint>
#include <string>

#include "figure.h"
#include "sprite_sheet.h"

namespace art {

enum class EnemyAct {
  Idle,     // frames 0-1
  Walk,     // frame 0 left foot forward, 1 right foot forward
  WindUp,   // the strike: wind-up, blow, follow-through
  Blow,
  Follow,
  Nock,     // the archer's shot: arrow on the string, full draw, release
  Draw,
  Release,
  Hurt,     // frames vary the twitch
};

struct EnemyPose {
  EnemyAct act = EnemyAct::Idle;
  int frame = 0;
};

struct EnemyModel {
  Figure (*build)(const EnemyPose&);
  double headZ;  // head centre height, for the marks
  uint32_t seed;
  double scale;  // pixels per figure unit
};

constexpr int kEnemyCell = 48;

// One cell facing screen direction h; hurt poses get crackling sparks.
Sprite EnemyCell(const EnemyModel& model, const EnemyPose& pose, Heading h);

// The striker and the chaser share this sheet: 8 x 5 cells, magenta key.
// Columns 0-1 idle, 2-3 steps (1 is the neutral walking pose), 4-6 the
// strike; row 4 holds hurt poses facing down, up, right, left and again.
bool WriteFighterSheet(const EnemyModel& model, const std::string& path);

extern const EnemyModel kGoblin;    // the striker
extern const EnemyModel kSlime;     // the chaser
extern const EnemyModel kSkeleton;  // the archer
extern const EnemyModel kGolem;     // the blocker

bool WriteArcherSheet(const std::string& path);
bool WriteBlockerSheet(const std::string& path);

}  // namespace art
