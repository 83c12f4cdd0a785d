#pragma once
// The walking behaviour the striker and the chaser share: a three-second
// wander rhythm, the chase of the first target in range, the animation by
// action, and the debug text. The kinds differ in sheet, text rows and in
// what happens when the chase loses its target.
#include <cstdint>

#include "actors/enemies/enemy_records.h"

struct WalkerKind {
  int sheet;               // object number of the kind's sheet
  int labelY;              // screen row of the move label or "追従"
  int actY;                // screen row of "act=%d"
  bool chaseRestartsWander;  // the chase step, finding nobody, starts a new cycle
  bool drawsShockField;    // the kind draws the field picture while in a field
};

// Screen position of target t: 0 the princess, 1..3 party members 0..2.
void TargetPosition(int t, float& tx, float& ty);

// Behaviour step of one walker for this frame, up to and including its draw
// and debug text.
void RunWalkerBehaviour(StrikerRecord& e, const WalkerKind& kind, float sx, float sy);

// Detection of the first target within 150 px, measured from the enemy's
// centre to (target + targetOffset). Fills dx, dy, dist and inRange for the
// targets looked at; answers whether one was found.
bool DetectWalkerTarget(StrikerRecord& e, float sx, float sy, float targetOffset);

// Frame-to-column table of the walkers' sheets.
int32_t WalkerColumn(int32_t frame);
