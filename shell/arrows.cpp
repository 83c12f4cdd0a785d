// The arrow pool: shots aimed at the princess that fly straight on at
// 100 px/s, all drawn in the sprite column of the latest aim.
#include "shell/arrows.h"

#include <cmath>

#include "actors/party/player.h"
#include "el/draw/el_draw.h"
#include "el/system/el_system.h"
#include "shell/edition_hooks.h"
#include "shell/game_objects.h"

Arrow Arrows[kArrowCount];
int32_t ArrowFrame = 0;

namespace {

constexpr int32_t kFireCommand = 401;
constexpr float kArrowSpeed = 100.0f;
constexpr int kArrowCell = 12;

// Degrees of the latest aim, kept between shots.
int32_t LastAimDegrees = 0;

int32_t FrameFromDegrees(int32_t degrees) {
  if (degrees <= -45) return 0;
  if (degrees <= 45) return 1;
  if (degrees <= 135) return 2;
  if (degrees <= 225) return 3;
  return 0;
}

}  // namespace

int FireArrow(Arrow& arrow, double x, double y, int32_t degrees) {
  if (arrow.active) return 0;
  arrow.angle = degrees;
  const double radians = degrees * 3.141592 / 180.0;
  arrow.vx = static_cast<float>(std::cos(radians)) * kArrowSpeed;
  arrow.vy = static_cast<float>(std::sin(radians)) * kArrowSpeed;
  arrow.x = static_cast<float>(x);
  arrow.y = static_cast<float>(y);
  arrow.active = 1;
  return 1;
}

void ShootArrow(double x, double y, int32_t command) {
  if (command == kFireCommand) {
    // Aimed at (x + 43, y + 43) of the princess's sprite.
    double dx = static_cast<double>(player.x) + 43.0 - x;
    const double dy = static_cast<double>(player.y) + 43.0 - y;
    if (dx == 0.0) dx = static_cast<double>(0.00000001f);  // straight up or down
    float angle = static_cast<float>(std::atan(dy / dx));
    // The half turn is the single-precision pi (3.141592025756836), added in
    // double and rounded back into the float angle.
    if (dx < 0.0) angle += static_cast<double>(static_cast<float>(GamePi));
    LastAimDegrees = static_cast<int32_t>(angle * 57.29579143313326);
    for (Arrow& arrow : Arrows) {
      if (FireArrow(arrow, x, y, LastAimDegrees)) {
        AnnounceGameEvent(GameEvent::ArrowShot);
        break;
      }
    }
  }
  ArrowFrame = FrameFromDegrees(LastAimDegrees);
}

void UpdateArrow(Arrow& arrow) {
  // The bounds are tested before the move, so a leaving arrow moves and is
  // drawn once more in the frame it is retired.
  if (arrow.y > 640.0f || arrow.y < -40.0f || arrow.x > 840.0f || arrow.x < -40.0f) {
    arrow.active = 0;
  }
  arrow.x += FrameStep * arrow.vx;
  arrow.y += FrameStep * arrow.vy;
  const int left = ArrowFrame * kArrowCell;
  elDraw::Draw(static_cast<int>(arrow.x), static_cast<int>(arrow.y), ObjArrows, left, 0,
               left + kArrowCell, kArrowCell);
}

void UpdateArrows() {
  for (Arrow& arrow : Arrows) {
    if (arrow.active) UpdateArrow(arrow);
  }
}

void ResetArrows() {
  for (Arrow& arrow : Arrows) arrow = Arrow{};
  ArrowFrame = 0;
  LastAimDegrees = 0;
}
