// Being knocked back by a strike, and the invulnerability that follows it.
#include <cmath>

#include "actors/party/player_steps.h"

int32_t FacingFromAngle(float a, int32_t current) {
  int32_t facing = current;
  if (a >= -1.0f && a <= 0.5f) facing = FacingRight;
  if (a >= 0.5f && a <= 2.0f) facing = FacingDown;
  if (a >= 2.0f && a <= 4.0f) facing = FacingLeft;
  if (a >= 4.0f || a <= -1.0f) facing = FacingUp;
  return facing;
}

void UpdatePlayerKnockback(const WallFlags& flags) {
  // The strike leaves animTimer running, so a knockback lasts 0.2 to 0.5 s.
  player.animTimer += FrameStep;
  if (player.animTimer > 0.5f) {
    player.controlMode = 1;
    player.animTimer = 0.0f;
  }
  player.frameColumn = 11;
  player.facing = FacingFromAngle(player.knockAngle, player.facing);
  if (player.x > -8.0f && player.x < 712.0f && player.y > -10.0f && player.y < 514.0f)
    MovePlayerAlong(player.knockAngle + GamePi, 100.0f, flags);
}

void CountDownInvulnerability(float& timer, uint32_t& blinkPhase, uint8_t& invulnerable) {
  if (timer <= 0.0f) {
    blinkPhase = 0;
    invulnerable = 0;
    return;
  }
  timer -= FrameStep;
  // Hidden in every other tenth of a second. The timer ends at most one
  // step below 0, where the truncation still gives 0.
  blinkPhase = static_cast<uint32_t>(static_cast<int>(timer * 10.0f) % 2);
}
