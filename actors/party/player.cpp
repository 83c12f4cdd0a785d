// The princess's record, her spawn, key sampling and the per-frame update
// that runs her steps in order.
#include "actors/party/player.h"

#include "actors/party/party.h"
#include "actors/party/player_steps.h"
#include "field/stage.h"
#include "shell/edition_hooks.h"
#include "platform/keys.h"

Player player{};
KeyPhase dashKeyPhase = 0;

const KeyCodeMove KeyCodeMoves[KeyCodeMoveCount] = {
    {1, 270.0f, FacingUp},          {10, 0.0f, FacingRight},
    {11, 315.0f, FacingUpRight},    {100, 90.0f, FacingDown},
    {110, 45.0f, FacingDownRight},  {1000, 180.0f, FacingLeft},
    {1001, 225.0f, FacingUpLeft},   {1100, 135.0f, FacingDownLeft},
};

bool LookUpKeyCode(int32_t keyCode, float& moveAngle, int32_t& facing) {
  for (const KeyCodeMove& move : KeyCodeMoves) {
    if (move.keyCode == keyCode) {
      moveAngle = move.moveAngle;
      facing = move.facing;
      return true;
    }
  }
  return false;
}

void SpawnPlayer(float mapX, float mapY) {
  player.x = mapX - CameraOrigin.x;
  player.y = mapY - CameraOrigin.y;
  player.animStep = 0;
  player.facing = FacingDown;
  player.animDelta = 1;
  player.animTimer = 0.0f;
  player.life = 18;
  player.controlMode = 1;
}

void SamplePlayerKeys() {
  // While locked the six phases keep their last values: a press sampled just
  // before the lock goes on counting as a press.
  if (player.inputLock == 0) {
    elSystem::UpdateKey(platform::vk::Up, player.keyUp);
    elSystem::UpdateKey(platform::vk::Down, player.keyDown);
    elSystem::UpdateKey(platform::vk::Left, player.keyLeft);
    elSystem::UpdateKey(platform::vk::Right, player.keyRight);
    elSystem::UpdateKey(KeyCall, player.keyCall);
    elSystem::UpdateKey(KeySwing, player.keySwing);
  }
  elSystem::UpdateKey(KeyDash, dashKeyPhase);
}

void UpdatePlayer() {
  SamplePlayerKeys();
  const WallFlags flags = PlayerWallFlags();

  if (player.controlMode != 1) {
    UpdatePlayerKnockback(flags);
    DrawPlayer();
    return;
  }

  if (player.keyCall == 1) {
    CallParty();
    AnnounceGameEvent(GameEvent::PartyCalled);
  }
  if (player.keySwing == 1 && player.swinging == 0) {
    player.swinging = 1;
    AnnounceGameEvent(GameEvent::Swing);
    player.animTimer = 0.0f;
    player.animStep = 0;
  }
  if (player.swinging == 0) WalkPlayer(flags);

  // A change of any arrow restarts the cycle, a running swing included.
  const KeyPhase arrows[4] = {player.keyUp, player.keyDown, player.keyLeft, player.keyRight};
  for (KeyPhase phase : arrows) {
    if (phase == 1 || phase == 2) {
      player.animStep = 0;
      player.animDelta = 1;
      break;
    }
  }

  AnimatePlayer();
  CountDownInvulnerability(player.invulnerableTimer, player.blinkPhase, player.invulnerable);
  DrawPlayer();
}
