// The dragon's attack cycles and how fast they run. Each rage has a fixed
// cycle, so a player who watches can learn what comes next; a higher rage
// adds patterns, shortens the warnings and the rests, and fires more and
// faster.
#include "shell/adventure/dragon/dragon_fight.h"

namespace {

using P = DragonPattern;
constexpr P kCalm[] = {P::Fireballs, P::FireBreath};
constexpr P kAngry[] = {P::Fireballs, P::WingGust, P::FireBreath, P::Fireballs};
constexpr P kFurious[] = {P::FireBreath, P::Fireballs, P::CallStrikers, P::WingGust, P::Fireballs};

struct Cycle {
  const P* patterns;
  int32_t length;
};
constexpr Cycle kCycles[3] = {{kCalm, 2}, {kAngry, 4}, {kFurious, 5}};

int32_t ClampRage(int32_t rage) { return rage < 0 ? 0 : rage > 2 ? 2 : rage; }

}  // namespace

int32_t DragonRage(int32_t life, int32_t maxLife) {
  if (life * 3 <= maxLife) return 2;
  if (life * 3 <= maxLife * 2) return 1;
  return 0;
}

int32_t CycleLength(int32_t rage) { return kCycles[ClampRage(rage)].length; }

DragonPattern PatternInCycle(int32_t rage, int32_t index) {
  const Cycle& cycle = kCycles[ClampRage(rage)];
  if (index < 0) index = 0;
  return cycle.patterns[index % cycle.length];
}

PatternTiming TimingFor(int32_t rage, Difficulty difficulty) {
  static constexpr PatternTiming kByRage[3] = {
      {1.2f, 3.0f, 2, 0.35f, 210.0f, 1.6f, 330},
      {1.0f, 2.4f, 3, 0.30f, 240.0f, 1.35f, 360},
      {0.8f, 1.8f, 4, 0.25f, 270.0f, 1.1f, 400},
  };
  PatternTiming t = kByRage[ClampRage(rage)];
  const float pace = DragonPaceFor(difficulty);
  t.tell *= pace;
  t.rest *= pace;
  t.shotGap *= pace;
  t.sweep *= pace;
  t.ballSpeed /= pace;
  return t;
}
