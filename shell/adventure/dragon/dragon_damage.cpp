// The party's blows on the dragon. A flying member that reaches the head
// hurts it once per flight: the lance knight flies on through it, the
// warrior and the mage stop there. The warrior's blow staggers the dragon
// out of a warning; the mage's stuns it, and while it is stunned every
// blow counts double. A member that reaches the wings or the body stops
// there with a spark and does no harm.
#include "actors/party/party.h"
#include "shell/adventure/dragon/dragon_attacks.h"
#include "shell/adventure/dragon/dragon_fight.h"
#include "shell/adventure/dragon/dragon_hazards.h"
#include "shell/edition_hooks.h"

namespace {

constexpr int32_t kKnight = 0, kWarrior = 1, kMage = 2;
constexpr int32_t kBaseDamage[MemberCount] = {4, 2, 1};
constexpr float kFlinchSeconds = 0.35f;

bool Touches(const ScreenBox& box, int k, uint8_t stopMode) {
  return IsMemberHit(box.w, box.h, static_cast<float>(box.x), static_cast<float>(box.y), k, 1, stopMode);
}

void StrikeHead(int k) {
  DragonFight& f = dragonFight;
  const bool stunned = f.stunLeft > 0.0f;
  const int32_t damage = HeadDamage(k, partyMembers[k].powerLaunch == 1, stunned);
  f.life = f.life > damage ? f.life - damage : 0;
  f.flinchLeft = kFlinchSeconds;
  ++f.hitsTaken;
  AnnounceGameEvent(GameEvent::DragonHurt);
  const PartyMember& m = partyMembers[k];
  AddSpark(m.x + 28.0f, m.y + 20.0f, SparkKind::Hit);
  if (f.life == 0) return;
  if (k == kMage && !stunned) {
    // The stun breaks off whatever the dragon was doing.
    f.stunLeft = kStunSeconds;
    f.pattern = DragonPattern::None;
    f.step = DragonStep::Rest;
    f.timer = 0.0f;
    StopBreath();
    AnnounceGameEvent(GameEvent::DragonStunned);
  } else if (k == kWarrior && f.step == DragonStep::Tell) {
    // Knocked out of its warning, the attack never comes and the dragon
    // starts its rest again.
    f.pattern = DragonPattern::None;
    f.step = DragonStep::Rest;
    f.timer = -kStaggerRest;
  }
}

}  // namespace

int32_t HeadDamage(int32_t member, bool powerLaunch, bool stunned) {
  if (member < 0 || member >= MemberCount) return 0;
  const int32_t damage = kBaseDamage[member] + (powerLaunch ? 1 : 0);
  return stunned ? damage * 2 : damage;
}

void StrikeDragonWithParty() {
  DragonFight& f = dragonFight;
  for (int k = 0; k < MemberCount; ++k) {
    if (memberState[k] != Flying) {
      f.struckThisFlight[k] = 0;
      continue;
    }
    if (f.struckThisFlight[k]) continue;
    // The knight's lance goes through the head; the others stop on it.
    if (Touches(kHeadBox, k, k == kKnight ? 2 : 1)) {
      f.struckThisFlight[k] = 1;
      StrikeHead(k);
      if (f.life == 0) return;
      continue;
    }
    const PartyMember& m = partyMembers[k];
    const float centreX = m.x + 28.0f;
    if (centreX > kHeadLaneLeft && centreX < kHeadLaneRight) continue;
    for (const ScreenBox& wing : kWingBoxes) {
      if (!Touches(wing, k, 1)) continue;
      f.struckThisFlight[k] = 1;
      AddSpark(m.x + 28.0f, m.y + 20.0f, SparkKind::Blocked);
      AnnounceGameEvent(GameEvent::Blocked);
      break;
    }
  }
}
