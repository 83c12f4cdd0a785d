// What each member state does in a frame, and the distance rule that sends
// members between following, waiting and standing idle.
#include <algorithm>
#include <cmath>

#include "actors/party/member_steps.h"

namespace {

// Sets a member's velocity, sheet cell and next state for one frame. RunMemberStateBlocks runs
// after MoveMember in UpdateMember, so a velocity chosen here moves the member at the next update.
// ApplyDistanceRule follows and may change the state again, which the blocks see one frame later.
// Standing and landed members give up their slot, while followers keep theirs.
constexpr int32_t kWalkColumns[4] = {2, 3, 4, 5};
constexpr float kWalkSpeed = 80.0f;
// Slots lie 72 px from the princess's centre, so a member that reaches its slot is inside this
// limit.
constexpr float kJoinDistance = 76.0f;

// Aims member k at a point and returns the difference to it. A difference
// of exactly 0 on x is replaced by 1e-8 so the division stays finite.
void AimAt(PartyMember& m, float targetX, float targetY, float& dx, float& dy) {
  dx = targetX - (m.x + 28.0f);
  dy = targetY - (m.y + 28.0f);
  if (dx == 0.0f) dx = 1e-08f;
  m.heading = static_cast<float>(std::atan(dy / dx));
  // atan covers only the right half-circle, so a target to the left needs half a turn more: dx =
  // -10, dy = 0 gives about pi.
  if (dx < 0.0f) m.heading = static_cast<float>(m.heading + GamePi);
}

void AnimateWalk(PartyMember& m, float stepSeconds) {
  if (m.animTimer > stepSeconds) {
    m.animTimer = 0.0f;
    m.animStep += 1;
    if (m.animStep > 3) m.animStep = 0;
  }
  m.frameColumn = kWalkColumns[std::clamp(m.animStep, 0, 3)];
  m.frameRow = m.facingRow;
}

void AnimateStand(PartyMember& m) {
  if (m.animTimer > 0.3f) {
    m.animTimer = 0.0f;
    m.animStep += 1;
    // Testing > 1 also brings a step of 2 or 3 left over from walking back to 0.
    if (m.animStep > 1) m.animStep = 0;
  }
  m.frameColumn = m.animStep;
  m.frameRow = m.facingRow;
}

// Walks toward the slot point at 80 px/s.
void WalkToSlot(int k) {
  PartyMember& m = partyMembers[k];
  SlotOffset(memberSlot[k], m.slotOffsetX, m.slotOffsetY);
  float dx, dy;
  AimAt(m, player.x + 48.0f + m.slotOffsetX, player.y + 48.0f + m.slotOffsetY, dx, dy);
  m.vx = static_cast<float>(std::cos(m.heading) * kWalkSpeed);
  m.vy = static_cast<float>(std::sin(m.heading) * kWalkSpeed);
  m.facingRow = FacingFromAngle(m.heading, m.facingRow);
  AnimateWalk(m, 0.3f);
}

void StandStill(int k) {
  PartyMember& m = partyMembers[k];
  m.vx = 0.0f;
  m.vy = 0.0f;
  memberSlot[k] = -1;
}

void RushToPlayer(int k) {
  PartyMember& m = partyMembers[k];
  float dx, dy;
  AimAt(m, player.x + 48.0f, player.y + 48.0f, dx, dy);
  m.vx = static_cast<float>(std::cos(m.heading) * m.rushSpeedX);
  m.vy = static_cast<float>(std::sin(m.heading) * m.rushSpeedY);
  m.facingRow = FacingFromAngle(m.heading, m.facingRow);
  AnimateWalk(m, 0.6f);
  if (std::fabs(dx) < 8.0f && std::fabs(dy) < 8.0f) memberState[k] = Carried;
}

void RideWithPlayer(int k) {
  PartyMember& m = partyMembers[k];
  // Written after MoveMember has run, so velocity left from the rush has no effect on where the
  // member ends up.
  m.x = player.x + 24.0f;
  m.y = player.y + 24.0f;
  AnimateWalk(m, 0.6f);
  if (player.inputLock == 0) memberState[k] = Regroup;
}

void RegroupToSlot(int k, const WallFlags& flags) {
  WalkToSlot(k);
  PartyMember& m = partyMembers[k];
  const float d = DistanceToPlayerPoint(k, m.slotOffsetX, m.slotOffsetY);
  // A wall or enemy in the way also ends the walk, so a member that cannot reach its slot does not
  // stay in Regroup.
  if (d < 2.0f || m.blocked || VelocityIntoWall(m, flags)) memberState[k] = Wait;
}

}  // namespace

void RunMemberStateBlocks(int k, const WallFlags& flags) {
  PartyMember& m = partyMembers[k];
  // One frame's time for whichever cycle the state blocks below step.
  m.animTimer += FrameStep;
  if (memberState[k] == Follow) WalkToSlot(k);
  if (memberState[k] == Wait || memberState[k] == Idle) {
    StandStill(k);
    AnimateStand(m);
  }
  if (memberState[k] == Flying) FlyMember(k, flags);
  if (memberState[k] == Landed) {
    StandStill(k);
    m.stunTimer += FrameStep;
    if (m.stunTimer > 1.0f) {
      memberState[k] = Idle;
      m.stunTimer = 0.0f;
    }
    // Set even in the frame that switches to Idle, because the Idle block has already been passed.
    m.frameColumn = 8;
    m.frameRow = m.facingRow;
  }
  if (memberState[k] == Rush) RushToPlayer(k);
  if (memberState[k] == Carried) RideWithPlayer(k);
  if (memberState[k] == Regroup) RegroupToSlot(k, flags);
}

// The timer restarts whenever the member is near, so at 80 px a waiting member follows only once
// the timer has passed 0.5 s. An Idle member at that distance is left Idle.
void ApplyDistanceRule(int k) {
  if (k < 0 || k >= MemberCount) return;
  const int32_t state = memberState[k];
  if (state != Follow && state != Wait && state != Idle) return;
  PartyMember& m = partyMembers[k];
  const float d = DistanceToPlayerPoint(k, 0, 0);
  if (d < kJoinDistance) {
    memberState[k] = Wait;
    m.waitTimer = 0.0f;
  } else if (d > kJoinDistance && m.waitTimer > 0.5f && state == Wait) {
    memberSlot[k] = ChooseSlot(k);
    memberState[k] = Follow;
  } else {
    m.waitTimer += FrameStep;
  }
}
