/*
 * Joins the adventure's rules to the classic game through hooks that the game calls back. A
 * PrincessHurt event starts the grace, and the blow test then refuses blows until the countdown
 * reaches 0; other events are only counted, until BeginEventFrame zeroes the counts.
 */
#include "shell/adventure/edition_rules.h"

#include "actors/enemies/dragon_boss.h"
#include "actors/enemies/enemies.h"
#include "actors/party/player.h"
#include "el/system/el_system.h"
#include "shell/adventure/dragon/dragon_fight.h"
#include "shell/adventure/first_room_aids.h"

namespace {

float graceLeft = 0.0f;
int32_t eventCounts[static_cast<int>(GameEvent::Count)] = {};

bool BlowLandsOutsideGrace() { return graceLeft <= 0.0f; }

void CollectEvent(GameEvent event) {
  const int index = static_cast<int>(event);
  if (index < 0 || index >= static_cast<int>(GameEvent::Count)) return;
  ++eventCounts[index];
  // Set, not added to: a hurt during the grace starts the full second again.
  if (event == GameEvent::PrincessHurt) graceLeft = kGraceSeconds;
}

}  // namespace

void InstallAdventureRules() {
  editionHooks.debugReadouts = false;
  editionHooks.blowMayLand = BlowLandsOutsideGrace;
  editionHooks.onEvent = CollectEvent;
  editionHooks.princessBlinkedOut = PrincessBlinksOutInGrace;
  elSystem::SetEscapeQuits(false);
}

float GraceLeft() { return graceLeft; }

void CountDownGrace() {
  if (graceLeft > 0.0f) graceLeft -= FrameStep;
  if (graceLeft < 0.0f) graceLeft = 0.0f;
}

void ClearGrace() { graceLeft = 0.0f; }

bool LifeRunOut() { return player.life <= 0; }

void BeginEventFrame() {
  for (int32_t& count : eventCounts) count = 0;
}

int32_t EventCount(GameEvent event) {
  const int index = static_cast<int>(event);
  return index >= 0 && index < static_cast<int>(GameEvent::Count) ? eventCounts[index] : 0;
}

void UpdateAdventureDragon() {
  if (dragonBoss.done == 0) {
    UpdateDragonBoss();
    // Even when that update sets done, the fight waits for the next call.
    return;
  }
  UpdateDragonFight();
}
