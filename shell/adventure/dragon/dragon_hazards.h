#pragma once
// What the dragon's attacks leave in the hall: burning flames, flying
// fireballs, and the sparks of blows. Fixed pools, screen pixels; each
// frame they move, burn the princess when they reach her, and are drawn.
#include <cstdint>

enum class SparkKind : int32_t { Hit, Blocked, Burst };

struct Flame {
  float x = 0, y = 0;   // centre
  float age = -1.0f;    // seconds burning; below 0 the slot is free
};
struct Fireball {
  float x = 0, y = 0;   // centre
  float vx = 0, vy = 0;
  float age = -1.0f;
};
struct Spark {
  float x = 0, y = 0;
  float age = -1.0f;
  SparkKind kind = SparkKind::Hit;
};

constexpr int kFlameCount = 96, kFireballCount = 12, kSparkCount = 24;
constexpr float kFlameSeconds = 0.6f;
constexpr float kFireballRadius = 12.0f;

extern Flame flames[kFlameCount];
extern Fireball fireballs[kFireballCount];
extern Spark sparks[kSparkCount];

void ClearHazards();
void AddFlame(float x, float y);
// A fireball from (x, y) toward the point (tx, ty).
void AddFireball(float x, float y, float tx, float ty, float speed);
void AddSpark(float x, float y, SparkKind kind);

// Ages and moves everything; a flame or fireball reaching the princess's
// feet costs the party a life (once the grace allows a blow).
void UpdateHazards();
// Draws the flames and fireballs (under the dragon's sparks) and the sparks.
void DrawHazards(int sheet);
int32_t LiveFlames();
int32_t LiveFireballs();

// The princess's feet, where fire reaches her, in screen pixels.
struct FeetBox {
  float left, top, right, bottom;
};
FeetBox PrincessFeet();
// A blow from the dragon's fire: one life, unless the grace shields her.
void BurnPrincess();
