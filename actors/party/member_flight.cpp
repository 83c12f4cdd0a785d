// Launching a member with the princess's swing, and its flight.
#include <cmath>

#include "actors/party/member_steps.h"
#include "shell/edition_hooks.h"

namespace {

struct LaunchEntry {
  int32_t flightDir;  // steps of 45 degrees
  int32_t facingRow;
  int32_t effectOffsetX, effectOffsetY;
  int32_t hitOffsetX, hitOffsetY;
};

// Indexed by the princess's Facing at the launch.
const LaunchEntry LaunchTable[8] = {
    {2, 0, -28, 0, 0, 52},      // Down
    {0, 1, 0, -28, 52, 0},      // Right
    {6, 2, -28, -56, 0, -52},   // Up
    {4, 3, -56, -28, -52, 0},   // Left
    {1, 1, 0, 0, 52, 52},       // DownRight
    {7, 1, 0, -56, 52, -52},    // UpRight
    {3, 3, -56, 0, -52, 52},    // DownLeft
    {5, 3, -56, -56, -52, -52}, // UpLeft
};

constexpr float kFlightSpeed = 200.0f;
constexpr float kPowerFactor = 1.5f;
constexpr float kFlightLength = 300.0f;

}  // namespace

void TryLaunchMember(int k) {
  PartyMember& m = partyMembers[k];
  int32_t facing = 0;
  m.swingResult = SwingHitTest(static_cast<int32_t>(m.x), static_cast<int32_t>(m.y), kMemberCell,
                               kMemberCell, 48, 48, facing);
  if (m.swingResult <= 0) return;
  // A member gathering for a room change is not launched: the scroll waits
  // until all three ride with the princess, and a member sent flying then
  // would never come back to her.
  if (memberState[k] == Rush || memberState[k] == Carried) {
    m.swingResult = 0;
    return;
  }
  if (facing < 0 || facing >= 8) return;

  PrintLaunchMessage(k);
  m.launchFacing = facing;
  m.animStep = 0;
  m.flightDistance = 0.0f;
  memberState[k] = Flying;
  AnnounceGameEvent(GameEvent::Launch);
  if (m.swingResult == 2) m.powerLaunch = 1;
  m.swingResult = 0;

  const LaunchEntry& entry = LaunchTable[facing];
  m.flightDir = entry.flightDir;
  m.facingRow = entry.facingRow;
  m.effectOffsetX = entry.effectOffsetX;
  m.effectOffsetY = entry.effectOffsetY;
  m.hitOffsetX = entry.hitOffsetX;
  m.hitOffsetY = entry.hitOffsetY;
}

void FlyMember(int k, const WallFlags& flags) {
  PartyMember& m = partyMembers[k];
  // The game's pi leaves tiny cross components on the straight directions
  // (straight down keeps vx a little above 0), so a member flying along a
  // wall on that side lands at once.
  const double angle = m.flightDir * 45 * GamePi / 180.0;
  m.vx = static_cast<float>(kFlightSpeed * std::cos(angle));
  m.vy = static_cast<float>(kFlightSpeed * std::sin(angle));
  if (m.powerLaunch) {
    m.vx *= kPowerFactor;
    m.vy *= kPowerFactor;
  }
  m.flightDistance += (m.powerLaunch ? kFlightSpeed * kPowerFactor : kFlightSpeed) * FrameStep;
  memberSlot[k] = -1;
  if (m.animTimer > 0.3f) {
    m.animTimer = 0.0f;
    m.flightStep = m.flightStep == 0 ? 1 : 0;
  }
  m.frameColumn = m.launchFacing;
  m.frameRow = m.flightStep + 4;
  if (k == 0) DrawMemberFlightEffect(k);
  if (m.flightDistance >= kFlightLength || VelocityIntoWall(m, flags)) {
    memberState[k] = Landed;
    m.animTimer = 0.0f;
  }
}
