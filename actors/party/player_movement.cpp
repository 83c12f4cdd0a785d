// Wall probes over the collision layer and the princess's walking and dash.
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

bool BlockedOnEverySide(const WallFlags& f) { return f.top && f.bottom && f.left && f.right; }

// A step is taken only when it leaves her a side to move on: the probes of
// one side can cross into a wall that the probes of another already touch
// (a corner one cell across), and with every flag set no key could move her
// again.
bool LeavesASideOpen(float x, float y) { return !BlockedOnEverySide(ProbeWallFlags(x, y, kPlayerProbes)); }

}  // namespace

WallFlags PlayerWallFlags() { return ProbeWallFlags(player.x, player.y, kPlayerProbes); }

void MovePlayerAlong(double radians, float speed, const WallFlags& flags) {
  const double c = std::cos(radians);
  const double s = std::sin(radians);
  // Blocked on every side already, she may take any step that opens a side
  // again, so she walks out the way she came.
  const bool boxedIn = BlockedOnEverySide(flags);
  if ((c > 0 && (!flags.right || boxedIn)) || (c < 0 && (!flags.left || boxedIn))) {
    const float x = static_cast<float>(player.x + c * speed * FrameStep);
    if (LeavesASideOpen(x, player.y)) player.x = x;
  }
  if ((s > 0 && (!flags.bottom || boxedIn)) || (s < 0 && (!flags.top || boxedIn))) {
    const float y = static_cast<float>(player.y + s * speed * FrameStep);
    if (LeavesASideOpen(player.x, y)) player.y = y;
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
