/*
 * Turns the fight's state into a picture without changing that state. ChoosePose picks the head
 * cell, its dip and the wing frame; DrawDragonFight then paints from back to front: the floor
 * warning, the wings, the head, the glow and stars on it, the wind, and last the hazards over
 * everything. Blinking and flapping follow the step's timer, so they start afresh with each step
 * that restarts it.
 */
#include "shell/adventure/dragon/dragon_draw.h"

#include <cmath>

#include "actors/enemies/dragon_boss.h"
#include "el/draw/el_draw.h"
#include "platform/pixels.h"
#include "shell/adventure/dragon/dragon_art.h"
#include "shell/adventure/dragon/dragon_attacks.h"
#include "shell/adventure/dragon/dragon_fight.h"
#include "shell/adventure/dragon/dragon_hazards.h"
#include "shell/game_objects.h"

namespace {

constexpr int kHeadW = 180, kHeadH = 250;
// The head cell is 250 high and starts at -146, so at rest only its lowest 104 rows show at the
// top of the screen.
constexpr int kWingsX = 100, kHeadX = 150, kHeadY = -146;
constexpr int kRoarDip = 10;  // the roaring pose is drawn lower

struct Pose {
  int sheet;
  int column;
  int dip;
  int wingFrame;
};

// Wing frames 0, 1, 2, 1 over and over, `beats` a second.
int Flap(float seconds, float beats) {
  static constexpr int kCycle[4] = {0, 1, 2, 1};
  // At 1.5 beats a second, half a second gives 0.5 * 1.5 * 4 = 3, the last entry of the cycle, so
  // wing frame 1.
  return kCycle[static_cast<int>(seconds * beats * 4.0f) % 4];
}

// Starts visible and changes over `rate` times a second: at 6 it is on for a sixth of a second,
// then off for a sixth.
bool Blink(float seconds, float rate) { return static_cast<int>(seconds * rate) % 2 == 0; }

// The order of the tests is the priority: falling hides everything else, and a stun comes before a
// flinch because the stunning blow sets both. Only then does the pattern decide.
Pose ChoosePose(const DragonFight& f) {
  const DragonArt& art = FightArt();
  if (f.step == DragonStep::Falling || f.step == DragonStep::Fallen) return {art.hurtHead, kFallenPose, kRoarDip, 2};
  if (f.stunLeft > 0.0f) return {art.hurtHead, kStunnedPose, 0, 0};
  if (f.flinchLeft > 0.0f) return {art.hurtHead, kHurtPose, 0, 0};
  const bool warning = f.step == DragonStep::Tell, attacking = f.step == DragonStep::Attack;
  if (!warning && !attacking) return {ObjDragonHead, 0, 0, 0};
  switch (f.pattern) {
    case DragonPattern::Fireballs:
      return warning ? Pose{ObjDragonHead, 1, 0, 0} : Pose{ObjDragonHead, 2, kRoarDip, 0};
    case DragonPattern::FireBreath:
    case DragonPattern::CallStrikers:
      return {ObjDragonHead, 2, kRoarDip, warning ? 2 : 0};
    case DragonPattern::WingGust:
      return {ObjDragonHead, 0, 0, Flap(f.timer, warning ? 1.5f : 3.0f)};
    case DragonPattern::None:
      break;
  }
  return {ObjDragonHead, 0, 0, 0};
}

// The floor the breath is about to sweep glows red, blinking.
void DrawBreathWarning(const DragonFight& f) {
  if (f.step != DragonStep::Tell || f.pattern != DragonPattern::FireBreath || !Blink(f.timer, 6.0f)) return;
  const PatternTiming t = CurrentPatternTiming();
  // The extra 24 pixels are half a fire cell, so the glow also covers the lower half of a flame
  // centred on bandBottom.
  elDraw::HalfFillRect(24, kBreathTop, 776, t.bandBottom + 24, platform::PackRgb(255, 40, 0));
}

void DrawMouthGlow(const DragonFight& f, int dip) {
  if (f.pattern != DragonPattern::Fireballs || f.step != DragonStep::Tell || !Blink(f.timer, 8.0f)) return;
  DrawFireCell(FightArt().fire, kFireballRow, kMouthGlowColumn, kMouthX, kMouthY + static_cast<float>(dip) - 8.0f);
}

// Streaks of wind drifting down the hall while the gust blows.
void DrawGust(const DragonFight& f) {
  if (f.step != DragonStep::Attack || f.pattern != DragonPattern::WingGust) return;
  // The drift wraps at the 120-pixel row spacing: after half a second it is 130, which becomes 10.
  const float drift = std::fmod(f.timer * 260.0f, 120.0f);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 6; ++column) {
      const float x = 90.0f + static_cast<float>(column) * 120.0f + static_cast<float>(row % 2) * 60.0f;
      const float y = 200.0f + static_cast<float>(row) * 120.0f + drift;
      DrawFireCell(FightArt().fire, kGustRow, (row + column) % 2, x, y);
    }
  }
}

// Yellow stars circling the stunned head.
void DrawStunStars(const DragonFight& f) {
  if (f.stunLeft <= 0.0f || f.step == DragonStep::Falling || f.step == DragonStep::Fallen) return;
  for (int k = 0; k < 3; ++k) {
    // 2.0944 radians is a third of a turn, which spaces the three stars evenly. The angle follows
    // the stun time left, so they stop with the stun.
    const float a = f.stunLeft * 5.0f + static_cast<float>(k) * 2.0944f;
    DrawFireCell(FightArt().fire, kHitSparkRow, 1, 245.0f + 46.0f * std::cos(a), 24.0f + 12.0f * std::sin(a));
  }
}

}  // namespace

void DrawDragonFight() {
  const DragonFight& f = dragonFight;
  const DragonArt& art = FightArt();
  DrawBreathWarning(f);
  Pose pose = ChoosePose(f);
  // Without its hurt poses the dragon keeps its glare.
  if (pose.sheet < 0) pose = {ObjDragonHead, 0, 0, pose.wingFrame};
  int sink = 0;
  // At 70 pixels a second the three-second fall ends at 210, the value the fallen step holds.
  if (f.step == DragonStep::Falling) sink = static_cast<int>(f.timer * 70.0f);
  if (f.step == DragonStep::Fallen) sink = 210;
  // Fallen, it has sunk out of the hall; while falling it blinks.
  const bool shown = f.step != DragonStep::Fallen && (f.step != DragonStep::Falling || Blink(f.timer, 10.0f));
  if (shown) {
    // A wing picture that did not load is -1, and the game's own wing sheet stands in for it.
    const int wings = art.wings[pose.wingFrame] > 0 ? art.wings[pose.wingFrame] : ObjDragonWings;
    elDraw::Draw(kWingsX, sink, wings, 0, 0, 600, 250);
    // Poses lie side by side in the sheet: column 2 starts at pixel 360.
    const int left = kHeadW * pose.column;
    elDraw::Draw(kHeadX, kHeadY + pose.dip + sink, pose.sheet, left, 0, left + kHeadW, kHeadH);
    DrawMouthGlow(f, pose.dip);
    DrawStunStars(f);
  }
  DrawGust(f);
  DrawHazards(art.fire);
}
