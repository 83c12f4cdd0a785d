// The member records, their spawn and the per-frame party update: the
// touch test against enemies, the move, the border clamp, the reeling from
// a strike and the invulnerability countdown.
#include "actors/party/party.h"

#include "actors/enemies/enemies.h"
#include "actors/party/member_steps.h"
#include "actors/party/player.h"
#include "field/stage.h"

PartyMember partyMembers[MemberCount]{};
int32_t memberState[MemberCount]{};
int32_t memberSlot[MemberCount]{};

namespace {

bool IsMemberIndex(int k) { return k >= 0 && k < MemberCount; }

// Adds one frame's move on an axis. While rushing, the centre stops on the
// princess's centre instead of passing it: with its speed fixed at the
// start of the gathering, an overshoot could otherwise swing around her for
// ever and the room change would never go on.
float StepAxis(float position, float velocity, bool rushing, float memberCentre,
               float playerCentre) {
  const float moved = position + FrameStep * velocity;
  if (!rushing) return moved;
  const float next = memberCentre + (moved - position);
  if ((velocity > 0 && memberCentre <= playerCentre && next > playerCentre) ||
      (velocity < 0 && memberCentre >= playerCentre && next < playerCentre))
    return playerCentre - static_cast<float>(kMemberCell / 2);
  return moved;
}

void MoveMember(int k, const WallFlags& flags) {
  PartyMember& m = partyMembers[k];
  if (m.blocked) return;
  const bool rushing = memberState[k] == Rush;
  if ((m.vx > 0 && !flags.right) || (m.vx < 0 && !flags.left) || rushing)
    m.x = StepAxis(m.x, m.vx, rushing, m.x + 28.0f, player.x + 48.0f);
  if ((m.vy > 0 && !flags.bottom) || (m.vy < 0 && !flags.top) || rushing)
    m.y = StepAxis(m.y, m.vy, rushing, m.y + 28.0f, player.y + 48.0f);
}

// Keeps members in Follow to Landed on screen; a flight ends at the border.
void ClampMember(int k) {
  if (memberState[k] < Follow || memberState[k] > Landed) return;
  PartyMember& m = partyMembers[k];
  bool clamped = false;
  auto clamp = [&clamped](float& value, float low, float high) {
    if (value < low) { value = low; clamped = true; }
    if (value > high) { value = high; clamped = true; }
  };
  clamp(m.x, -4.0f, 748.0f);
  clamp(m.y, -4.0f, 548.0f);
  if (clamped && memberState[k] == Flying) memberState[k] = Landed;
}

// Two steps of 0.3 s after a strike; the member stands still meanwhile.
void ReelMember(PartyMember& m) {
  m.animTimer += FrameStep;
  if (m.animTimer > 0.3f) {
    m.knockPhase += 1;
    m.animTimer = 0.0f;
  }
  m.frameColumn = m.knockPhase + 6;
  m.frameRow = FacingFromAngle(m.knockAngle, m.frameRow);
}

}  // namespace

void ResetParty() {
  player = Player{};
  dashKeyPhase = 0;
  for (int k = 0; k < MemberCount; ++k) {
    partyMembers[k] = PartyMember{};
    memberState[k] = Absent;
    memberSlot[k] = 0;
  }
}

void SpawnMember(int k, float mapX, float mapY) {
  if (!IsMemberIndex(k)) return;
  partyMembers[k].x = mapX - CameraOrigin.x;
  partyMembers[k].y = mapY - CameraOrigin.y;
  memberSlot[k] = -1;
  memberState[k] = Idle;
  partyMembers[k].knockPhase = 2;
}

WallFlags MemberWallFlags(int k) {
  const PartyMember& m = partyMembers[k];
  return ProbeWallFlags(m.x, m.y, {12, 52, 32, 56, 12, 28, 8, 56});
}

bool VelocityIntoWall(const PartyMember& m, const WallFlags& flags) {
  return (m.vx > 0 && flags.right) || (m.vx < 0 && flags.left) || (m.vy > 0 && flags.bottom) ||
         (m.vy < 0 && flags.top);
}

void UpdateMemberBlocked(int k) {
  if (!IsMemberIndex(k)) return;
  PartyMember& m = partyMembers[k];
  if (memberState[k] == Rush || memberState[k] == Carried) {
    for (PartyMember& other : partyMembers) other.blocked = 0;
    return;
  }
  if (k == 0 && memberState[k] == Flying) {
    m.blocked = 0;  // member 0 flies through enemies
    return;
  }
  const float nextX = m.x + FrameStep * m.vx;
  const float nextY = m.y + FrameStep * m.vy;
  const int touches = StrikerTouches(nextX, nextY, k) + ArcherTouches(nextX, nextY, k) +
                      ChaserTouches(nextX, nextY, k) + BlockerTouches(nextX, nextY, k);
  m.blocked = touches >= 1 ? 1 : 0;
}

void UpdateMember(int k) {
  if (!IsMemberIndex(k) || memberState[k] == Absent) return;
  PartyMember& m = partyMembers[k];
  const WallFlags flags = MemberWallFlags(k);
  if (m.knockPhase != 2) {
    ReelMember(m);
  } else {
    MoveMember(k, flags);
    ClampMember(k);
    TryLaunchMember(k);
    if (memberState[k] != Flying && memberState[k] != Landed) m.powerLaunch = 0;
    RunMemberStateBlocks(k, flags);
    CountDownInvulnerability(m.invulnerableTimer, m.blinkPhase, m.invulnerable);
  }
  DrawMember(k);
  PrintMemberReadout(k);
}

void UpdateParty() {
  for (int k = 0; k < MemberCount; ++k) {
    UpdateMemberBlocked(k);
    UpdateMember(k);
    ApplyDistanceRule(k);
  }
}
