#pragma once
// The dragon fight that follows the entrance. The dragon has a life and a
// weak spot, its head; a party member flown into the head hurts it, each
// kind in its own way (dragon_damage.cpp), and a member flown into the
// wings or the body only glances off with a spark. It attacks in a cycle
// of patterns, each announced by a warning pose (dragon_patterns.cpp), and
// the cycle quickens at two thirds and at one third of its life. At no life
// left it falls, and once it has fallen the fight is won.
#include <cstdint>

#include "shell/adventure/difficulty.h"

enum class DragonStep : int32_t { Entrance, Ready, Rest, Tell, Attack, Falling, Fallen };
enum class DragonPattern : int32_t { None, Fireballs, FireBreath, WingGust, CallStrikers };

constexpr int32_t kDragonLife = 40;

struct DragonFight {
  int32_t life = kDragonLife;
  DragonStep step = DragonStep::Entrance;
  DragonPattern pattern = DragonPattern::None;
  int32_t cycleIndex = 0;  // position in the cycle of the current rage
  float timer = 0.0f;      // seconds in the current step
  float stunLeft = 0.0f;   // seconds of the mage's stun left: hits count double
  float flinchLeft = 0.0f; // seconds of the hurt pose left
  int32_t shotsLeft = 0;   // fireballs still to come in this attack
  float shotTimer = 0.0f;
  float breathFront = 0.0f;  // screen x the fire has swept to
  int32_t breathFromLeft = 1;
  uint8_t struckThisFlight[3] = {};  // a member hurts it once per flight
  int32_t hitsTaken = 0;   // blows that reached the head
};

extern DragonFight dragonFight;

// Where the dragon can be struck, in screen pixels, once it has settled.
struct ScreenBox {
  int32_t x, y, w, h;
};
constexpr ScreenBox kHeadBox{195, 0, 100, 96};
constexpr ScreenBox kWingBoxes[2] = {{120, 0, 70, 120}, {320, 0, 350, 236}};
// A member flying up under the head, its centre between these, is on its
// way to the head: the wings beside do not stop it.
constexpr float kHeadLaneLeft = 185.0f, kHeadLaneRight = 305.0f;

// The fight's start: full life, waiting for the entrance to end.
void ResetDragonFight();
// One play frame of the fight once the entrance has ended: the blows of
// the party, the patterns and their attacks, the fall. Draws the dragon.
void UpdateDragonFight();
// The party's blows this frame: the flying members that reach the head
// or the wings (dragon_damage.cpp).
void StrikeDragonWithParty();
// Every live enemy on the screen blinks away as if defeated (the hall's
// guards at the start of the fight, the called strikers when it falls).
void ScatterHallGuards();
// The fight begins again from its start with the dragon already there
// (after a game over in its hall).
void RestartDragonFightSettled();

// 0 above two thirds of its life, 1 from two thirds, 2 from one third.
int32_t DragonRage(int32_t life, int32_t maxLife);
// The pattern that comes at `index` in the cycle of a rage, and the
// cycle's length.
DragonPattern PatternInCycle(int32_t rage, int32_t index);
int32_t CycleLength(int32_t rage);

struct PatternTiming {
  float tell;      // seconds of warning before the attack
  float rest;      // seconds between one attack and the next warning
  int32_t shots;   // fireballs in one volley
  float shotGap;   // seconds between them
  float ballSpeed; // pixels per second
  float sweep;     // seconds the fire takes to cross the hall
  int32_t bandBottom;  // lowest screen row the fire reaches
};
PatternTiming TimingFor(int32_t rage, Difficulty difficulty);
// The timing the fight runs at now: its rage at the dragon's life, on the
// difficulty chosen.
PatternTiming CurrentPatternTiming();

// Damage of a blow to the head by member k (0 lance knight, 1 warrior,
// 2 mage): the knight's pierce hurts most; a launch from the sweet spot
// adds one; a blow while stunned counts double.
int32_t HeadDamage(int32_t member, bool powerLaunch, bool stunned);
constexpr float kStunSeconds = 3.0f;
constexpr float kStaggerRest = 1.2f;

// The fight is over: the dragon has fallen and lain still a moment.
bool DragonFightWon();
