#pragma once
// The steps UpdatePlayer runs, one concern per source file.
#include "actors/party/player.h"

// Samples the six stored key phases (unless locked) and the dash key.
void SamplePlayerKeys();
// Forms keyCode from the held arrows and translates it into moveAngle and
// facing; moves one walking step (and the dash step) when it asks for one.
void WalkPlayer(const WallFlags& flags);
// Moves the princess along an angle in radians at a speed in pixels per
// second; each axis is gated by its own wall flag, so she slides on walls.
// A step that would leave every side blocked is not taken; while three or
// four sides are blocked and no allowed step lowers that, a step the flags
// forbid is taken when it leads no deeper into the walls.
void MovePlayerAlong(double radians, float speed, const WallFlags& flags);
void UpdatePlayerKnockback(const WallFlags& flags);
void AnimatePlayer();
void DrawPlayer();
