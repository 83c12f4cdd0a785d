// The princess's standing, walking and swing cycles, and her drawing.
#include <algorithm>

#include "actors/party/player_steps.h"
#include "el/draw/el_draw.h"
#include "shell/edition_hooks.h"
#include "shell/game_objects.h"

namespace {

constexpr float kStepSeconds = 0.3f;
constexpr float kSwingStepSeconds = 0.2f;
constexpr int32_t kWalkColumns[4] = {2, 3, 4, 5};

// Each non-zero phase counts, while WalkPlayer moves her only on phase 3, so the walk cycle can
// run without a move.
bool AnyArrowActive() {
  return player.keyUp != 0 || player.keyDown != 0 || player.keyLeft != 0 || player.keyRight != 0;
}

}  // namespace

void AnimatePlayer() {
  player.animTimer += FrameStep;
  if (player.swinging != 0) {
    // Set before the step advances, so a swing shows columns 6, 7 and 8; the frame that reaches
    // step 3 still shows 8.
    player.frameColumn = player.animStep + 6;
    if (player.animTimer > kSwingStepSeconds) {
      player.animTimer = 0.0f;
      player.animStep += 1;
    }
    if (player.animStep >= 3) {
      player.swinging = 0;
      player.animStep = 0;
    }
  } else if (!AnyArrowActive()) {
    if (player.animTimer > kStepSeconds) {
      player.animTimer = 0.0f;
      player.animStep += 1;
      if (player.animStep > 1) player.animStep = 0;
    }
    player.frameColumn = player.animStep;
  } else {
    if (player.animTimer > kStepSeconds) {
      player.animTimer = 0.0f;
      player.animStep += player.animDelta;
      // The step turns round at 3 and at 0: steps 0, 1, 2, 3, 2, 1, 0 show columns 2, 3, 4, 5, 4,
      // 3, 2.
      if (player.animStep > 2 || player.animStep < 1) player.animDelta = -player.animDelta;
    }
    // A swing that ends while the cycle runs backwards leaves step -1 for
    // one step; it shows the first walk column.
    player.frameColumn = kWalkColumns[std::clamp(player.animStep, 0, 3)];
  }
}

void DrawPlayer() {
  // A knockback ignores the blink: UpdatePlayer skips the countdown then, so a phase left at 1
  // would hide her throughout.
  if (player.blinkPhase != 0 && player.controlMode != 0) return;
  if (PrincessBlinkedOut() && player.controlMode != 0) return;
  // Column 3 with facing 2 cuts the cell at (288, 192).
  const int left = player.frameColumn * kPrincessCell;
  const int top = player.facing * kPrincessCell;
  elDraw::Draw(static_cast<int>(player.x), static_cast<int>(player.y), ObjPrincess, left, top,
               left + kPrincessCell, top + kPrincessCell);
}
