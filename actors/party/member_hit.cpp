// Whether a flying member hits an enemy's rectangle. Member 0 passes through
// enemies with a small hit point ahead of it; members 1 and 2 land on the
// first enemy they reach.
#include <cmath>

#include "actors/party/member_steps.h"

// Compares an enemy rectangle's centre with a flying member's hit point, either by distance or per
// axis. A hit can also end the flight, because the call may write memberState, so asking has a
// side effect. The three wrappers only fix the member index.
bool IsMemberHit(int32_t w, int32_t h, float ex, float ey, int32_t k, uint8_t boxTest,
                 uint8_t stopMode) {
  if (k < 0 || k >= MemberCount) return false;
  PartyMember& m = partyMembers[k];
  float radius;
  if (k == 0) {
    radius = m.powerLaunch == 1 ? 8.0f : 4.0f;
  } else {
    radius = 24.0f;
    // TryLaunchMember stored offsets of up to 52 px; clearing them puts the hit point of members 1
    // and 2 at their centre.
    m.hitOffsetX = 0;
    m.hitOffsetY = 0;
  }
  if (memberState[k] != Flying) return false;

  const float enemyX = ex + static_cast<float>(w / 2);
  const float enemyY = ey + static_cast<float>(h / 2);
  const float memberX = m.x + 28.0f + m.hitOffsetX;
  const float memberY = m.y + 28.0f + m.hitOffsetY;
  const float dx = enemyX - memberX;
  const float dy = enemyY - memberY;
  bool hit;
  // The reach comes from the width alone: w = 48 with radius 24 hits below 48 px.
  if (boxTest == 0)
    hit = std::sqrt(dx * dx + dy * dy) < static_cast<float>(w / 2) + radius;
  else
    hit = std::fabs(dx) < static_cast<float>(w / 2) + radius &&
          std::fabs(dy) < static_cast<float>(h / 2) + radius;
  if (!hit) return false;

  // stopMode 1 lands any member, 0 spares member 0, and other values let all fly on.
  if (stopMode == 1 || (k != 0 && stopMode == 0)) {
    memberState[k] = Landed;
    m.stunTimer = 0.0f;
  }
  return true;
}

bool IsMember0Hit(int32_t w, int32_t h, float ex, float ey, uint8_t boxTest, uint8_t stopMode) {
  return IsMemberHit(w, h, ex, ey, 0, boxTest, stopMode);
}

bool IsMember1Hit(int32_t w, int32_t h, float ex, float ey, uint8_t boxTest, uint8_t stopMode) {
  return IsMemberHit(w, h, ex, ey, 1, boxTest, stopMode);
}

bool IsMember2Hit(int32_t w, int32_t h, float ex, float ey, uint8_t boxTest, uint8_t stopMode) {
  return IsMemberHit(w, h, ex, ey, 2, boxTest, stopMode);
}
