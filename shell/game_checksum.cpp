// Each record is hashed field by field (never as raw memory), so padding
// bytes and the compiler's layout do not change the answer.
#include "shell/game_checksum.h"

#include <bit>
#include <cstring>

#include "actors/enemies/dragon_boss.h"
#include "actors/enemies/enemy_records.h"
#include "actors/party/items.h"
#include "actors/party/party.h"
#include "actors/party/player.h"
#include "field/rooms.h"
#include "field/stage.h"
#include "shell/arrows.h"
#include "shell/game.h"

namespace {

// FNV-1a over the bytes of each value, in little-endian order.
struct Hash {
  // The standard 64-bit FNV offset basis, which goes with the prime in AddChecksumBytes. Changing
  // either gives a different checksum for the same records, so session files already written would
  // no longer agree.
  uint64_t value = 14695981039346656037ull;

  // Takes the bytes by shifting rather than from memory, so the host's byte order does not matter;
  // count is the width of the value's type, 1 to 8.
  void Bytes(uint64_t bits, int count) { value = AddChecksumBytes(value, bits, count); }
  void Add(int32_t v) { Bytes(static_cast<uint32_t>(v), 4); }
  void Add(uint32_t v) { Bytes(v, 4); }
  void Add(uint8_t v) { Bytes(v, 1); }
  // The bit pattern goes in, not a rounded value: 0.0 and -0.0 hash differently, and a difference
  // in the last bit of a position shows.
  void Add(float v) { Bytes(std::bit_cast<uint32_t>(v), 4); }
  void Add(double v) { Bytes(std::bit_cast<uint64_t>(v), 8); }
  // Elements go in by index and the array's length is not mixed in.
  template <typename T, size_t N>
  void Add(const T (&values)[N]) {
    for (const T& v : values) Add(v);
  }
  // A fold over the comma operator runs left to right, so the order of the arguments is the order
  // of hashing.
  template <typename... T>
  void All(const T&... values) {
    (Add(values), ...);
  }
};

// dashKeyPhase lives outside the player record, so it is named separately. Reordering this list
// changes the result as surely as dropping a field.
void AddPlayer(Hash& h) {
  const Player& p = player;
  h.All(p.life, p.x, p.y, p.moveAngle, p.keyCode, p.swinging, p.inputLock, p.animStep, p.facing,
        p.animTimer, p.animDelta, p.frameColumn, p.controlMode, p.knockAngle, p.invulnerable,
        p.invulnerableTimer, p.blinkPhase, p.keyUp, p.keyDown, p.keyRight, p.keyLeft, p.keyCall,
        p.keySwing, dashKeyPhase);
}

void AddParty(Hash& h) {
  for (const PartyMember& m : partyMembers) {
    h.All(m.x, m.y, m.vx, m.vy, m.heading, m.frameColumn, m.frameRow, m.animTimer, m.animStep,
          m.facingRow, m.flightStep, m.knockPhase, m.stunTimer, m.effectOffsetX, m.effectOffsetY,
          m.waitTimer, m.slotOffsetX, m.slotOffsetY, m.flightDir, m.launchFacing, m.swingResult,
          m.flightDistance, m.hitOffsetX, m.hitOffsetY, m.blocked, m.rushSpeedX, m.rushSpeedY,
          m.powerLaunch, m.knockAngle, m.invulnerable, m.invulnerableTimer, m.blinkPhase);
  }
  h.All(memberState, memberSlot);
}

// Taking the pool by array reference keeps its size in the type, so the loop covers the whole pool
// and one function serves both Strikers and Chasers. No slot is skipped for its state.
void AddStrikers(Hash& h, const StrikerRecord (&pool)[kEnemyPoolSize]) {
  for (const StrikerRecord& e : pool) {
    h.All(e.x, e.y, e.state, e.moveCode, e.frame, e.facing, e.act, e.cycleStarted, e.animTimer,
          e.dyingTimer, e.wanderTimer, e.vx, e.vy, e.heading, e.dx, e.dy, e.dist, e.inRange, e.roll,
          e.choice, e.shockFlag, e.shockTimer, e.shockDuration, e.shockSize, e.shockCentreX,
          e.shockCentreY);
  }
}

void AddArchersAndBlockers(Hash& h) {
  for (const ArcherRecord& e : Archers) {
    h.All(e.x, e.y, e.state, e.aimHeading, e.shooting, e.frame, e.facing, e.dx, e.dy, e.dist,
          e.animTimer, e.shotTimer, e.arrowKind, e.shockFlag, e.shakeIndex, e.shakeTimer,
          e.shockTimer, e.shockDuration, e.shockSize, e.shockCentreX, e.shockCentreY);
  }
  for (const BlockerRecord& e : Blockers) {
    h.All(e.x, e.y, e.state, e.frame, e.facing, e.animTimer, e.dx, e.dy, e.dist, e.shockFlag,
          e.shakeIndex, e.shakeTimer, e.shockTimer, e.shockDuration, e.shockSize, e.shockCentreX,
          e.shockCentreY);
  }
}

// Inactive arrows and items are hashed too, so values left in a finished slot still count.
void AddShots(Hash& h) {
  for (const Arrow& a : Arrows) h.All(a.active, a.angle, a.vx, a.vy, a.x, a.y);
  h.Add(ArrowFrame);
  for (const ItemDrop& item : ItemDrops) h.All(item.active, item.worldX, item.worldY, item.kind);
}

void AddBossAndField(Hash& h) {
  const DragonBoss& d = dragonBoss;
  h.All(BossActive, d.done, d.phase, d.headX, d.headY, d.wingX, d.wingY, d.wingVX, d.wingVY, d.headVX,
        d.headVY, d.flapIndex, d.headColumn, d.headRow, d.flapTimer, d.phaseTimer,
        static_cast<int32_t>(dragonSetUpCount));
  // Stops at the terminator, so leftovers of a longer name after it do not count; the sizeof bound
  // ends the loop when there is no terminator.
  for (size_t i = 0; i < sizeof dragonWingName && dragonWingName[i] != '\0'; ++i) {
    h.Add(static_cast<uint8_t>(dragonWingName[i]));
  }
  h.All(StageData, RoomX, RoomY, CameraOrigin.x, CameraOrigin.y, CameraVelocity.x, CameraVelocity.y,
        RoomTransition, ScrollDistance.x, ScrollDistance.y);
}

}  // namespace

// Each group continues the value the one before left, so the order of these calls is part of the
// result.
uint64_t GameRecordsChecksum() {
  Hash h;
  AddPlayer(h);
  AddParty(h);
  AddStrikers(h, Strikers);
  AddStrikers(h, Chasers);
  AddArchersAndBlockers(h);
  AddShots(h);
  AddBossAndField(h);
  return h.value;
}
