#pragma once
// The few points where the game code asks which edition is playing. The
// classic edition leaves every hook unset: the readouts are printed, every
// blow costs a life, and no event goes anywhere, so the game runs exactly as
// it always has. The adventure edition fills the hooks in once at start-up
// (shell/adventure/edition_rules.cpp, where all of its changes are listed).
#include <cstdint>

// Moments a sound (or a HUD flash) can be hung on. Each is announced once,
// on the frame it happens.
enum class GameEvent : int32_t {
  Swing,          // the princess starts a swing
  Launch,         // a party member is sent flying by the swing
  MemberHit,      // a flying member strikes an enemy
  EnemyDefeated,  // an enemy starts dying
  ItemPicked,     // the princess picks up an item
  PrincessHurt,   // a blow costs the party a life
  PartyCalled,    // the call key is pressed
  RoomChange,     // a room change starts
  ArrowShot,      // an archer's arrow leaves the bow
  DragonRoar,     // the dragon opens its mouth at the end of its entrance
  WingBeat,       // the dragon's wings start a new flap
  Blocked,        // a member glances off the dragon's wings or body
  DragonHurt,     // a member strikes the dragon's head
  DragonStunned,  // the mage's blow stuns the dragon
  DragonTell,     // the dragon warns of its next attack
  FireBreath,     // the dragon's breath starts sweeping the hall
  FireballShot,   // a fireball leaves the dragon's mouth
  WingGust,       // the dragon's wings start blowing the party back
  DragonFall,     // the dragon's life runs out and it falls
  Count,
};

struct EditionHooks {
  // The updates print their debug readouts (member states, move labels,
  // "hit" notices); off in an edition with a HUD of its own.
  bool debugReadouts = true;
  // Asked before a blow lands on the princess or a member; false keeps the
  // blow from landing at all (no knockback, no life lost). Unset: it lands.
  bool (*blowMayLand)() = nullptr;
  // Told of every event as it happens. Unset: nobody listens.
  void (*onEvent)(GameEvent event) = nullptr;
  // Asked as the princess is drawn; true leaves her out of this frame (a
  // blink of the edition's own). Unset: she is drawn as the game decides.
  bool (*princessBlinkedOut)() = nullptr;
};

// The hooks in force; all unset (classic) until an edition installs its own.
extern EditionHooks editionHooks;

inline bool DebugReadoutsShown() { return editionHooks.debugReadouts; }
inline bool BlowMayLand() { return !editionHooks.blowMayLand || editionHooks.blowMayLand(); }
inline bool PrincessBlinkedOut() { return editionHooks.princessBlinkedOut && editionHooks.princessBlinkedOut(); }
inline void AnnounceGameEvent(GameEvent event) {
  if (editionHooks.onEvent) editionHooks.onEvent(event);
}

// Puts the classic hooks back (tests and the scene driver between runs).
void UseClassicHooks();
