#pragma once
// The three party members: their records, states and formation slots, the
// per-frame party update, the call, the slot choice and the query the enemy
// loops use to ask whether a flying member hits an enemy.
#include <cstdint>

enum MemberState : int32_t {
  Absent = 0,
  Follow = 1,
  Wait = 2,
  Idle = 3,
  Flying = 4,
  Landed = 5,
  Rush = 6,
  Carried = 7,
  Regroup = 8,
};

struct PartyMember {
  float x;               // sprite top-left, screen pixels (56 x 56 sprite)
  float y;
  float vx;              // pixels per second, applied at the start of the next update
  float vy;
  float heading;         // radians, toward the current target
  int32_t frameColumn;
  int32_t frameRow;
  float animTimer;       // seconds since the last animation step
  int32_t animStep;      // step of the standing or walking cycle
  int32_t facingRow;     // 0 down, 1 right, 2 up, 3 left
  int32_t flightStep;    // 0 or 1
  int32_t knockPhase;    // 0 and 1 while reeling from a strike, 2 otherwise
  float stunTimer;       // seconds spent in Landed
  int32_t effectOffsetX; // placement of member 0's flight effect
  int32_t effectOffsetY;
  float waitTimer;       // seconds, for the distance rule
  int32_t slotOffsetX;   // offset of the assigned slot from the princess's centre
  int32_t slotOffsetY;
  int32_t flightDir;     // steps of 45 degrees: 0 right, 2 down, 4 left, 6 up
  int32_t launchFacing;  // the princess's Facing at the launch
  int32_t swingResult;   // last SwingHitTest result, 0 once handled
  float flightDistance;  // pixels flown since the launch
  int32_t hitOffsetX;    // enemy-hit point relative to the member's centre
  int32_t hitOffsetY;
  uint8_t blocked;       // 1 when a live enemy touches the next position
  float rushSpeedX;      // pixels per second toward the princess at a room change
  float rushSpeedY;
  uint8_t powerLaunch;   // 1 after a launch from the sweet spot
  float knockAngle;      // radians, written by the strike
  uint8_t invulnerable;  // 1 while enemies may not attack again
  float invulnerableTimer;
  uint32_t blinkPhase;   // 0 or 1; in phase 1 the sprite is not drawn
};

constexpr int MemberCount = 3;
// A member's sprite and sheet cell, square, in pixels.
constexpr int kMemberCell = 56;
extern PartyMember partyMembers[MemberCount];
extern int32_t memberState[MemberCount];
extern int32_t memberSlot[MemberCount];  // 0..3, or -1 for none

// Slot offsets from the princess's centre: up, right, down, left.
constexpr int SlotCount = 4;
extern const int32_t SlotOffsets[SlotCount][2];

void SpawnMember(int k, float mapX, float mapY);
// Puts the princess and the three members back to their program-start
// state (all-zero records, no slots), as the other layers' resets do.
void ResetParty();
// Once per frame, before UpdatePlayer: updates, moves and draws all three.
void UpdateParty();
// The V key: members in Follow or Idle within 174 px come to a new slot.
void CallParty();
// The free slot nearest to member k.
int32_t ChooseSlot(int k);

// Whether flying member k hits the enemy rectangle (w x h at screen ex, ey).
// boxTest 0 compares distances, otherwise boxes; stopMode decides whether a
// hit lands the member.
bool IsMemberHit(int32_t w, int32_t h, float ex, float ey, int32_t k, uint8_t boxTest,
                 uint8_t stopMode);
bool IsMember0Hit(int32_t w, int32_t h, float ex, float ey, uint8_t boxTest, uint8_t stopMode);
bool IsMember1Hit(int32_t w, int32_t h, float ex, float ey, uint8_t boxTest, uint8_t stopMode);
bool IsMember2Hit(int32_t w, int32_t h, float ex, float ey, uint8_t boxTest, uint8_t stopMode);

// Steps of one member, in the order UpdateParty runs them (exposed for tests).
void UpdateMemberBlocked(int k);
void UpdateMember(int k);
void ApplyDistanceRule(int k);
