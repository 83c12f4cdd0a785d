// The room change: the edge test, gathering the party on the princess, and
// the one-room scroll with her sliding into the new room.
#include <cmath>

#include "actors/party/party.h"
#include "actors/party/player.h"
#include "el/system/el_system.h"
#include "field/rooms.h"
#include "shell/edition_hooks.h"

int32_t RoomTransition = 0;
CameraPoint ScrollDistance;

namespace {

// The princess's speed along the scroll axis for this change, and the
// velocity applied to her while the camera moves.
float SlideSpeed = 0.0f;
CameraPoint SlideVelocity;

constexpr int32_t kToTheRight = 1;
constexpr int32_t kToTheLeft = 2;
constexpr int32_t kUpwards = 3;
constexpr int32_t kDownwards = 4;

// Formation directions, a numbering of their own.
constexpr int32_t kFormUp = 0;
constexpr int32_t kFormDown = 1;
constexpr int32_t kFormRight = 2;
constexpr int32_t kFormLeft = 3;

void StartTransition(int32_t transition, float slideSpeed, int32_t formation) {
  RoomTransition = transition;
  AnnounceGameEvent(GameEvent::RoomChange);
  SlideSpeed = slideSpeed;
  player.inputLock = 1;
  const float playerCentreX = player.x + 48.0f;
  const float playerCentreY = player.y + 48.0f;
  for (int k = 0; k < MemberCount; ++k) {
    PartyMember& member = partyMembers[k];
    memberState[k] = Rush;
    // Speeds that bring each member's centre onto hers in half a second.
    const float dx = playerCentreX - (member.x + 28.0f);
    const float dy = playerCentreY - (member.y + 28.0f);
    member.rushSpeedX = std::fabs(dx) / 0.5f;
    member.rushSpeedY = std::fabs(dy) / 0.5f;
  }
  AssignFormationSlots(formation);
}

// Starts a change when the princess is past an edge that has a room beyond it.
void TestRoomEdges() {
  if (player.y < -36.0f && RoomY != 0) {
    RoomY -= 1;
    StartTransition(kUpwards, 508.0f - player.y, kFormUp);
  } else if (player.y > 540.0f && RoomY != kRoomsDown - 1) {
    RoomY += 1;
    StartTransition(kDownwards, -player.y, kFormDown);
  } else if (player.x < -32.0f && RoomX != 0) {
    RoomX -= 1;
    StartTransition(kToTheLeft, 704.0f - player.x, kFormLeft);
  } else if (player.x > 736.0f && RoomX != kRoomsAcross - 1) {
    RoomX += 1;
    StartTransition(kToTheRight, -player.x, kFormRight);
  }
}

bool PartyAllCarried() {
  for (int k = 0; k < MemberCount; ++k) {
    if (memberState[k] != Carried) return false;
  }
  return true;
}

void EndTransition() {
  player.inputLock = 0;
  ScrollDistance = {};
  RoomTransition = 0;
  CameraVelocity = {};
  SlideVelocity = {};
  CameraOrigin.x = static_cast<float>(RoomX * kRoomWidth);
  CameraOrigin.y = static_cast<float>(RoomY * kRoomHeight);
}

void RunScroll() {
  const bool withinRoom = -kRoomWidth < ScrollDistance.x && ScrollDistance.x < kRoomWidth &&
                          -kRoomHeight < ScrollDistance.y && ScrollDistance.y < kRoomHeight;
  if (!withinRoom) {
    EndTransition();
    return;
  }
  // The camera waits until the whole party rides on the princess.
  if (PartyAllCarried()) {
    switch (RoomTransition) {
      case kToTheRight:
        CameraVelocity.x = 768.0f;
        SlideVelocity.x = SlideSpeed;
        break;
      case kToTheLeft:
        CameraVelocity.x = -768.0f;
        SlideVelocity.x = SlideSpeed;
        break;
      case kUpwards:
        CameraVelocity.y = -576.0f;
        SlideVelocity.y = SlideSpeed;
        break;
      case kDownwards:
        CameraVelocity.y = 576.0f;
        SlideVelocity.y = SlideSpeed;
        break;
      default:
        break;
    }
  }
  ScrollDistance.x += FrameStep * CameraVelocity.x;
  ScrollDistance.y += FrameStep * CameraVelocity.y;
  player.x += FrameStep * SlideVelocity.x;
  player.y += FrameStep * SlideVelocity.y;
}

}  // namespace

void UpdateRooms() {
  LoadMap();
  if (RoomTransition == 0) TestRoomEdges();
  RunScroll();
  DrawRooms();
}

void AssignFormationSlots(int32_t direction) {
  // Slots for the largest, middle and smallest coordinate across the travel.
  static constexpr int32_t kSlots[4][3] = {
      {1, 0, 3},  // upwards, ranked by x
      {1, 2, 3},  // downwards, ranked by x
      {2, 1, 0},  // to the right, ranked by y
      {2, 3, 0},  // to the left, ranked by y
  };
  if (direction < 0 || direction > 3) return;
  const bool byX = direction == 0 || direction == 1;
  float value[MemberCount];
  for (int k = 0; k < MemberCount; ++k) value[k] = byX ? partyMembers[k].x : partyMembers[k].y;

  // Among equal values the lower index is taken first.
  int largest = 0;
  for (int k = 1; k < MemberCount; ++k) {
    if (value[k] > value[largest]) largest = k;
  }
  int smallest = -1;
  for (int k = 0; k < MemberCount; ++k) {
    if (k == largest) continue;
    if (smallest < 0 || value[k] < value[smallest]) smallest = k;
  }
  const int middle = MemberCount - largest - smallest;  // indices sum to 3

  memberSlot[largest] = kSlots[direction][0];
  memberSlot[middle] = kSlots[direction][1];
  memberSlot[smallest] = kSlots[direction][2];
}

void ResetRooms() {
  CameraVelocity = {};
  RoomTransition = 0;
  ScrollDistance = {};
  SlideSpeed = 0.0f;
  SlideVelocity = {};
}
