#pragma once
// The archers' arrows: a pool of 1000 projectiles in screen coordinates that
// only fly (they hit nothing) and are retired once they leave the screen.
#include <cstdint>

struct Arrow {
  int32_t active = 0;
  int32_t angle = 0;  // degrees clockwise on screen from +x (90 is down)
  float vx = 0.0f;    // pixels per second; (vx, vy) has length 100
  float vy = 0.0f;
  float x = 0.0f;     // screen position of the sprite's top-left corner
  float y = 0.0f;
};

constexpr int kArrowCount = 1000;
extern Arrow Arrows[kArrowCount];

// Sprite column every live arrow is drawn with: 0 up, 1 right, 2 down, 3 left.
extern int32_t ArrowFrame;

// Fires one record at (x, y) heading `degrees`; 1 if it was free, else 0.
int FireArrow(Arrow& arrow, double x, double y, int32_t degrees);
// Moves and draws one active record, retiring it once it is off the screen.
void UpdateArrow(Arrow& arrow);

// An archer's shot from screen (x, y): command 401 fires at the princess.
// Every call turns the whole pool to the last aim's sprite column.
void ShootArrow(double x, double y, int32_t command);
void UpdateArrows();
// Empties the pool and forgets the last aim.
void ResetArrows();
