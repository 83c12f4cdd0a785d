#pragma once
// The dragon's four attacks, each started once and then run frame by frame
// until it is over:
//  - fireballs: a volley aimed, ball by ball, where the princess stands;
//  - fire breath: a wall of flame sweeping across the part of the hall
//    nearest the dragon, from the side away from the princess;
//  - wing gust: the wings blow the princess and her party back, away
//    from the dragon;
//  - the call: a few strikers come running out at the dragon's feet.
#include "shell/adventure/dragon/dragon_fight.h"

// The dragon's mouth, where fire comes from, in screen pixels.
constexpr float kMouthX = 245.0f, kMouthY = 96.0f;
// The band the breath sweeps starts below the dragon's wings.
constexpr int32_t kBreathTop = 120;
constexpr float kGustSeconds = 1.4f;
constexpr float kGustSpeed = 130.0f;
constexpr int kCalledStrikers = 3;

void BeginAttack(DragonPattern pattern, const PatternTiming& timing);
// One frame of the attack under way; true once it is over.
bool RunAttack(DragonPattern pattern, const PatternTiming& timing);
// The breath stops at once (a stun); what already burns burns out.
void StopBreath();
