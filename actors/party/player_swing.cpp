// The swing test: whether the princess's swing, in the step that can catch
// a party member, reaches a target rectangle, and whether on the sweet spot.
#include <cmath>

#include "actors/party/player.h"

namespace {

struct SwingBox {
  int offsetX, offsetY;  // box centre relative to the princess's centre
  int ex, ey;            // added to the half box sizes
};

struct SwingZone {
  int sweetX, sweetY;  // 36 px to her right-hand side of the facing
  int boxCount;
  SwingBox boxes[2];
};

// Indexed by Facing.
const SwingZone SwingZones[8] = {
    {-36, 0, 1, {{-36, 12, 12, 36}, {}}},                    // Down
    {0, 36, 1, {{12, 36, 36, 12}, {}}},                      // Right
    {36, 0, 1, {{36, -12, 12, 36}, {}}},                     // Up
    {0, -36, 1, {{-12, -36, 36, 12}, {}}},                   // Left
    {-36, 36, 2, {{-36, 24, 12, 24}, {-12, 36, 12, 12}}},    // DownRight
    {36, 36, 2, {{36, 24, 12, 24}, {12, 36, 12, 12}}},       // UpRight
    {-36, -36, 2, {{-24, -36, 24, 12}, {-36, -12, 12, 12}}}, // DownLeft
    {36, -36, 2, {{24, -36, 24, 12}, {36, -12, 12, 12}}},    // UpLeft
};

}  // namespace

int32_t SwingReachTest(int32_t facing, int32_t x, int32_t y, int32_t w, int32_t h, int32_t boxW, int32_t boxH) {
  if (facing < 0 || facing >= 8) return 0;

  const float targetX = static_cast<float>(x + w / 2);
  const float targetY = static_cast<float>(y + h / 2);
  const float centreX = player.x + 48.0f;
  const float centreY = player.y + 48.0f;
  const SwingZone& zone = SwingZones[facing];

  const float sdx = centreX + zone.sweetX - targetX;
  const float sdy = centreY + zone.sweetY - targetY;
  if (std::sqrt(sdx * sdx + sdy * sdy) < static_cast<float>(h / 2 + 4)) return 2;

  for (int i = 0; i < zone.boxCount; ++i) {
    const SwingBox& box = zone.boxes[i];
    if (std::fabs(centreX + box.offsetX - targetX) < static_cast<float>(boxW / 2 + box.ex) &&
        std::fabs(centreY + box.offsetY - targetY) < static_cast<float>(boxH / 2 + box.ey))
      return 1;
  }
  return 0;
}

int32_t SwingHitTest(int32_t x, int32_t y, int32_t w, int32_t h, int32_t boxW, int32_t boxH,
                     int32_t& facingOut) {
  facingOut = player.facing;
  if (player.swinging == 0 || player.animStep != 2) return 0;
  return SwingReachTest(player.facing, x, y, w, h, boxW, boxH);
}

int SwingReachBoxes(int32_t facing, int32_t boxW, int32_t boxH, SwingReachBox* out, int capacity) {
  if (facing < 0 || facing >= 8 || !out) return 0;
  const SwingZone& zone = SwingZones[facing];
  int count = 0;
  for (int i = 0; i < zone.boxCount && count < capacity; ++i) {
    const SwingBox& box = zone.boxes[i];
    const int halfW = boxW / 2 + box.ex, halfH = boxH / 2 + box.ey;
    out[count++] = {box.offsetX - halfW, box.offsetY - halfH, box.offsetX + halfW, box.offsetY + halfH};
  }
  return count;
}
