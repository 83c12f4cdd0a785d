/*
 * Keeps the flames, fireballs and sparks of the fight in three fixed pools, where an age below
 * zero marks a free slot. The Add functions fill a slot with age 0, UpdateHazards ages, moves and
 * frees them and burns the princess, and DrawHazards picks each picture from the age. Sparks are
 * for show only and do no harm.
 */
#include "shell/adventure/dragon/dragon_hazards.h"

#include <cmath>

#include "actors/party/player.h"
#include "el/draw/el_draw.h"
#include "el/system/el_system.h"
#include "shell/adventure/dragon/dragon_art.h"
#include "shell/edition_hooks.h"

Flame flames[kFlameCount];
Fireball fireballs[kFireballCount];
Spark sparks[kSparkCount];

namespace {

constexpr float kFireballSeconds = 4.0f;
constexpr float kSparkSeconds = 0.4f;
constexpr float kFlameReach = 16.0f;  // half the burning core of a flame

template <class T, int N>
T* FreeSlot(T (&pool)[N]) {
  // When the pool is full the result is null and the callers drop the new item; nothing live is
  // overwritten.
  for (T& item : pool) {
    if (item.age < 0.0f) return &item;
  }
  return nullptr;
}

bool Overlaps(const FeetBox& feet, float cx, float cy, float reach) {
  // Treats the hazard as a square reaching `reach` to each side of its centre. Edges that merely
  // touch do not count: with feet.left at 432, a flame at 416 with reach 16 misses.
  return cx + reach > feet.left && cx - reach < feet.right && cy + reach > feet.top && cy - reach < feet.bottom;
}

// The margin of 24 is half a fire cell, so a ball is freed only when its picture has wholly left
// the 800 x 600 screen.
bool OffScreen(float x, float y) { return x < -24.0f || x > 824.0f || y < -24.0f || y > 624.0f; }

}  // namespace

void ClearHazards() {
  for (Flame& f : flames) f = Flame{};
  for (Fireball& b : fireballs) b = Fireball{};
  for (Spark& s : sparks) s = Spark{};
}

void AddFlame(float x, float y) {
  if (Flame* f = FreeSlot(flames)) *f = Flame{x, y, 0.0f};
}

void AddFireball(float x, float y, float tx, float ty, float speed) {
  Fireball* b = FreeSlot(fireballs);
  if (!b) return;
  const float dx = tx - x, dy = ty - y;
  // Dividing by the length makes the speed the same in every direction: an offset of 300, 400 has
  // length 500, and at speed 200 gives 120, 160.
  const float length = std::sqrt(dx * dx + dy * dy);
  // Straight down when the target is the mouth itself.
  const float ux = length > 0.5f ? dx / length : 0.0f, uy = length > 0.5f ? dy / length : 1.0f;
  *b = Fireball{x, y, ux * speed, uy * speed, 0.0f};
}

void AddSpark(float x, float y, SparkKind kind) {
  if (Spark* s = FreeSlot(sparks)) *s = Spark{x, y, 0.0f, kind};
}

FeetBox PrincessFeet() { return {player.x + 32.0f, player.y + 62.0f, player.x + 64.0f, player.y + 90.0f}; }

void BurnPrincess() {
  if (!BlowMayLand()) return;
  player.life -= 1;
  AnnounceGameEvent(GameEvent::PrincessHurt);
}

void UpdateHazards() {
  const FeetBox feet = PrincessFeet();
  // Hits are gathered into one flag, so several flames and a ball in the same frame cost one life
  // point at most.
  bool burnt = false;
  for (Flame& f : flames) {
    if (f.age < 0.0f) continue;
    f.age += FrameStep;
    // Checked before the overlap, so a flame does not burn on the frame it goes out.
    if (f.age > kFlameSeconds) {
      f.age = -1.0f;
      continue;
    }
    burnt = burnt || Overlaps(feet, f.x, f.y, kFlameReach);
  }
  for (Fireball& b : fireballs) {
    if (b.age < 0.0f) continue;
    b.age += FrameStep;
    b.x += b.vx * FrameStep;
    b.y += b.vy * FrameStep;
    if (b.age > kFireballSeconds || OffScreen(b.x, b.y)) {
      b.age = -1.0f;
    } else if (Overlaps(feet, b.x, b.y, kFireballRadius)) {
      // The ball bursts on her whether or not the grace lets it hurt.
      b.age = -1.0f;
      AddSpark(b.x, b.y, SparkKind::Burst);
      burnt = true;
    }
  }
  for (Spark& s : sparks) {
    if (s.age < 0.0f) continue;
    s.age += FrameStep;
    if (s.age > kSparkSeconds) s.age = -1.0f;
  }
  if (burnt) BurnPrincess();
}

void DrawHazards(int sheet) {
  for (const Flame& f : flames) {
    if (f.age < 0.0f) continue;
    // Twelve pictures a second in a loop of four: at age 0.5 this is 6 % 4, frame 2.
    const int frame = static_cast<int>(f.age * 12.0f) % 4;
    DrawFireCell(sheet, kFlameRow, frame, f.x, f.y);
  }
  for (const Fireball& b : fireballs) {
    if (b.age < 0.0f) continue;
    DrawFireCell(sheet, kFireballRow, static_cast<int>(b.age * 10.0f) % 2, b.x, b.y);
  }
  for (const Spark& s : sparks) {
    if (s.age < 0.0f) continue;
    // Spreads three frames over the spark's life: age 0.2 gives 1.5, so frame 1. An age of exactly
    // 0.4 is still live and would give 3, hence the limit of 2 below.
    const int frame = static_cast<int>(s.age / kSparkSeconds * 3.0f);
    // Bursts share the row of the hit sparks; only blocked blows have their own.
    const int row = s.kind == SparkKind::Blocked ? kBlockedSparkRow : kHitSparkRow;
    DrawFireCell(sheet, row, frame > 2 ? 2 : frame, s.x, s.y);
  }
}

int32_t LiveFlames() {
  int32_t n = 0;
  // Each comparison adds 1 for a live flame and 0 for a free slot.
  for (const Flame& f : flames) n += f.age >= 0.0f;
  return n;
}

int32_t LiveFireballs() {
  int32_t n = 0;
  for (const Fireball& b : fireballs) n += b.age >= 0.0f;
  return n;
}
