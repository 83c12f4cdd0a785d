// Wall probes over the collision layer and the princess's walking and dash.
#include <algorithm>
#include <cmath>

#include "actors/party/player_steps.h"
#include "field/stage.h"

bool WallProbe(float spriteX, float spriteY, int dx, int dy) {
  // Integer conversion and division both truncate toward zero, so points
  // 1 to 7 pixels left of or above the map still fall in cell 0.
  const int column = (static_cast<int>(spriteX + CameraOrigin.x - 16.0f) + dx) / kCellSize;
  const int row = (static_cast<int>(spriteY + CameraOrigin.y - 12.0f) + dy) / kCellSize;
  if (column < 0 || column >= kMapColumns || row < 0 || row >= kMapRows) return true;
  return CollisionMap[row][column] != 0;
}

WallFlags ProbeWallFlags(float spriteX, float spriteY, const WallProbeLines& lines) {
  WallFlags flags{false, false, false, false};
  for (int dx = lines.firstX; dx <= lines.lastX; dx += 8) {
    flags.top = flags.top || WallProbe(spriteX, spriteY, dx, lines.topY);
    flags.bottom = flags.bottom || WallProbe(spriteX, spriteY, dx, lines.bottomY);
  }
  for (int dy = lines.firstY; dy <= lines.lastY; dy += 8) {
    flags.left = flags.left || WallProbe(spriteX, spriteY, lines.leftX, dy);
    flags.right = flags.right || WallProbe(spriteX, spriteY, lines.rightX, dy);
  }
  return flags;
}

namespace {

constexpr WallProbeLines kPlayerProbes{28, 68, 48, 72, 52, 68, 24, 72};

WallFlags FlagsAt(float x, float y) { return ProbeWallFlags(x, y, kPlayerProbes); }

int BlockedSides(const WallFlags& f) { return f.top + f.bottom + f.left + f.right; }

// Walking on from (x, y) by (dx, dy) a step, a place with fewer than
// `sides` sides blocked comes within two cells, and no place on the way has
// all four blocked: the way out, not a way deeper into the walls.
bool LeadsOut(float x, float y, float dx, float dy, int sides) {
  const float step = std::max(std::fabs(dx), std::fabs(dy));
  if (step < 0.01f) return false;
  const int steps = std::min(static_cast<int>(std::ceil(16.0f / step)), 64);
  for (int k = 1; k <= steps; ++k) {
    const int blocked = BlockedSides(FlagsAt(x + static_cast<float>(k) * dx, y + static_cast<float>(k) * dy));
    if (blocked == 4) return false;
    if (blocked < sides) return true;
  }
  return false;
}

// The probes of one side can cross into a wall that the probes of another
// already touch (a corner one cell across, a gap narrower than her
// probes), so the flags alone can close every way out. She is caught when
// three or four sides are blocked and no way the flags allow (left, right,
// up or down, in steps of `step` pixels) leads out.
bool Caught(float x, float y, const WallFlags& flags, float step) {
  const int sides = BlockedSides(flags);
  if (sides < 3) return false;
  const struct {
    bool blocked;
    float dx, dy;
  } ways[] = {{flags.left, -step, 0.0f}, {flags.right, step, 0.0f}, {flags.top, 0.0f, -step}, {flags.bottom, 0.0f, step}};
  for (const auto& way : ways) {
    if (!way.blocked && LeadsOut(x, y, way.dx, way.dy, sides)) return false;
  }
  return true;
}

}  // namespace

WallFlags PlayerWallFlags() { return FlagsAt(player.x, player.y); }

void MovePlayerAlong(double radians, float speed, const WallFlags& flags) {
  const double c = std::cos(radians);
  const double s = std::sin(radians);
  const float startX = player.x, startY = player.y;
  int caught = -1;  // asked only when a step is forbidden
  // A step never blocks all four sides. One the flags forbid is taken only
  // while she is caught, and only on the way out, so she walks out the way
  // she came.
  auto mayStep = [&](bool open, float x, float y) {
    if (BlockedSides(FlagsAt(x, y)) == 4) return false;
    if (open) return true;
    if (caught < 0) caught = Caught(startX, startY, flags, speed * FrameStep) ? 1 : 0;
    return caught == 1 && LeadsOut(player.x, player.y, x - player.x, y - player.y, BlockedSides(flags));
  };
  if (c != 0) {
    const float x = static_cast<float>(player.x + c * speed * FrameStep);
    if (mayStep(c > 0 ? !flags.right : !flags.left, x, player.y)) player.x = x;
  }
  if (s != 0) {
    const float y = static_cast<float>(player.y + s * speed * FrameStep);
    if (mayStep(s > 0 ? !flags.bottom : !flags.top, player.x, y)) player.y = y;
  }
}

void WalkPlayer(const WallFlags& flags) {
  // Only held arrows count, so a key moves her from the frame after its press.
  player.keyCode = 0;
  if (player.keyRight == 3) player.keyCode += 10;
  if (player.keyLeft == 3) player.keyCode += 1000;
  if (player.keyUp == 3) player.keyCode += 1;
  if (player.keyDown == 3) player.keyCode += 100;
  if (!LookUpKeyCode(player.keyCode, player.moveAngle, player.facing))
    player.moveAngle = NoMoveAngle;

  if (player.keyCode != 0 && player.moveAngle < NoMoveAngle && player.inputLock == 0) {
    const double radians = player.moveAngle * GamePi / 180.0;
    MovePlayerAlong(radians, 100.0f, flags);
    // The dash is a second step on the same flags: 300 px/s in all.
    if (dashKeyPhase == 3) MovePlayerAlong(radians, 200.0f, flags);
  }
}
