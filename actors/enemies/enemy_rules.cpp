/*
 * Turns world positions into screen positions by subtracting CameraOrigin, and works out
 * visibility, contact, steering and sheet cells in screen pixels. The functions keep no state of
 * their own: callers pass in their frame and timer fields, and a heading from HeadingToward is in
 * the range FacingFromHeading expects.
 */
#include "actors/enemies/enemy_rules.h"

bool EnemyOnScreen(float x, float y, float& sx, float& sy) {
  sx = x - CameraOrigin.x;
  sy = y - CameraOrigin.y;
  return x + 48.0f - CameraOrigin.x > 0.0f && sx < 800.0f && y + 48.0f - CameraOrigin.y > 0.0f &&
         sy < 600.0f;
}

float HeadingToward(float sx, float sy, float tx, float ty, float& dx, float& dy) {
  dx = (tx + 24.0f) - (sx + 12.0f);
  dy = (ty + 24.0f) - (sy + 12.0f);
  // A target straight above or below would divide by zero; the tiny positive dx gives a heading
  // near plus or minus 1.57 instead.
  if (dx == 0.0f) dx = 1e-8f;
  float heading = std::atan(dy / dx);
  // atan covers just the right half, so targets on the left get a half turn added: dx -10 with dy
  // 0 gives 3.141592, which FacingFromHeading maps to row 1.
  if (dx < 0.0f) heading = static_cast<float>(heading + 3.141592);
  return heading;
}

int32_t FacingFromHeading(float heading) {
  int32_t facing = 0;
  if (heading >= -1.0f && heading <= 0.5f) facing = 2;
  if (heading >= 0.5f && heading <= 2.0f) facing = 0;
  if (heading >= 2.0f && heading <= 4.0f) facing = 1;
  // Up lies at both ends of the range: near -1.57 when dx is positive, near 4.71 when it is
  // negative.
  if (heading >= 4.0f || heading <= -1.0f) facing = 3;
  return facing;
}

void DrawEnemyCell(int sheet, int32_t column, int32_t row, float sx, float sy) {
  const int left = column * kEnemyCell;
  const int top = row * kEnemyCell;
  elDraw::Draw(static_cast<int>(sx), static_cast<int>(sy), sheet, left, top, left + kEnemyCell,
               top + kEnemyCell);
}

void StepIdleFrames(int32_t& frame, float& timer, float period) {
  timer += FrameStep;
  if (timer > period) {
    timer = 0.0f;
    frame += 1;
    if (frame > 1) frame = 0;
  }
}

bool EnemyTouchesMember(float x, float y, int32_t state, float mx, float my) {
  if (state == kEnemyFree) return false;
  const float sx = x - CameraOrigin.x;
  const float sy = y - CameraOrigin.y;
  const float dx = (mx + 28.0f) - (sx + 24.0f);
  const float dy = (my + 28.0f) - (sy + 24.0f);
  return std::sqrt(dx * dx + dy * dy) < 39.0f;
}
