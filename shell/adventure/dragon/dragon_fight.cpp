// The fight's course: a moment's pause after the entrance, then warning,
// attack and rest over and over, the pattern taken from the cycle of the
// dragon's rage; the mage's stun holds it still; at no life left it falls.
#include "shell/adventure/dragon/dragon_fight.h"

#include "actors/enemies/dragon_boss.h"
#include "actors/party/player.h"
#include "el/system/el_system.h"
#include "shell/adventure/dragon/dragon_attacks.h"
#include "shell/adventure/dragon/dragon_draw.h"
#include "shell/adventure/dragon/dragon_hazards.h"
#include "shell/edition_hooks.h"

// The one record of the fight, shared by the attacks, the blows and the drawing; they pass no
// copies around, so a change made by one is seen by the next in the same frame.
DragonFight dragonFight;

namespace {

constexpr float kReadySeconds = 1.5f;
constexpr float kFallSeconds = 3.0f;
constexpr float kLieStillSeconds = 1.0f;

// The step and its timer change together, because every duration in RunStep is counted from the
// step's start.
void Enter(DragonStep step) {
  dragonFight.step = step;
  dragonFight.timer = 0.0f;
}

void BeginFall() {
  DragonFight& f = dragonFight;
  f.stunLeft = 0.0f;
  f.pattern = DragonPattern::None;
  // Ends the attack before the pools are emptied, so neither old nor new fire can hurt the
  // princess during the fall.
  StopBreath();
  ClearHazards();
  ScatterHallGuards();
  player.inputLock = 1;
  Enter(DragonStep::Falling);
  AnnounceGameEvent(GameEvent::DragonFall);
}

void NextPattern() {
  DragonFight& f = dragonFight;
  const int32_t rage = DragonRage(f.life, kDragonLife);
  f.pattern = PatternInCycle(rage, f.cycleIndex);
  f.cycleIndex = (f.cycleIndex + 1) % CycleLength(rage);
  Enter(DragonStep::Tell);
  AnnounceGameEvent(GameEvent::DragonTell);
}

void RunStep() {
  DragonFight& f = dragonFight;
  // Fetched anew each frame, so a blow that raises the rage changes the speeds and waits of a step
  // already under way.
  const PatternTiming timing = CurrentPatternTiming();
  switch (f.step) {
    case DragonStep::Entrance:
      ScatterHallGuards();
      Enter(DragonStep::Ready);
      break;
    case DragonStep::Ready:
      if (f.timer >= kReadySeconds) NextPattern();
      break;
    case DragonStep::Rest:
      // The timer runs on during a stun, so a rest shorter than the stun is over when the stun
      // ends. After a stagger it starts at -1.2 and the rest lasts 1.2 seconds longer.
      if (f.stunLeft <= 0.0f && f.timer >= timing.rest) NextPattern();
      break;
    case DragonStep::Tell:
      if (f.timer >= timing.tell) {
        // Enter comes first so that f.timer counts from the attack's start; RunAttack has its
        // first turn on the next frame.
        Enter(DragonStep::Attack);
        BeginAttack(f.pattern, timing);
      }
      break;
    case DragonStep::Attack:
      if (RunAttack(f.pattern, timing)) {
        f.pattern = DragonPattern::None;
        Enter(DragonStep::Rest);
      }
      break;
    case DragonStep::Falling:
      // True once in every 0.2 seconds, when the whole number of intervals goes up. On reaching
      // 0.4 seconds n is 2, and the burst appears at x 180 + 274 = 454, y 30 + 142 = 172.
      if (static_cast<int>(f.timer / 0.2f) != static_cast<int>((f.timer - FrameStep) / 0.2f)) {
        // Bursts all over its body as it goes down.
        const int n = static_cast<int>(f.timer / 0.2f);
        AddSpark(180.0f + static_cast<float>((n * 137) % 440), 30.0f + static_cast<float>((n * 71) % 190),
                 SparkKind::Burst);
      }
      if (f.timer >= kFallSeconds) Enter(DragonStep::Fallen);
      break;
    case DragonStep::Fallen:
      break;
  }
}

}  // namespace

PatternTiming CurrentPatternTiming() {
  return TimingFor(DragonRage(dragonFight.life, kDragonLife), CurrentDifficulty());
}

void ResetDragonFight() {
  dragonFight = DragonFight{};
  ClearHazards();
}

void RestartDragonFightSettled() {
  ResetDragonFight();
  // Skipping Entrance also skips its scattering of the guards; the pause of the Ready step still
  // runs.
  dragonFight.step = DragonStep::Ready;
}

void UpdateDragonFight() {
  DragonFight& f = dragonFight;
  f.timer += FrameStep;
  if (f.stunLeft > 0.0f) f.stunLeft = f.stunLeft > FrameStep ? f.stunLeft - FrameStep : 0.0f;
  if (f.flinchLeft > 0.0f) f.flinchLeft = f.flinchLeft > FrameStep ? f.flinchLeft - FrameStep : 0.0f;
  // Blows stop counting once the fall begins, which also keeps BeginFall from running again while
  // life stays at 0.
  if (f.step != DragonStep::Falling && f.step != DragonStep::Fallen) {
    StrikeDragonWithParty();
    if (f.life == 0) BeginFall();
  }
  RunStep();
  UpdateHazards();
  DrawDragonFight();
}

bool DragonFightWon() {
  // The timer advances only in UpdateDragonFight, so the fight must go on being updated after the
  // fall for this to become true.
  return dragonFight.step == DragonStep::Fallen && dragonFight.timer >= kLieStillSeconds;
}
