// The formation slots around the princess, the slot choice and the call.
#include <cmath>

#include "actors/party/member_steps.h"

// Assigns members to four points around the princess and measures how far away they are.
// ChooseSlot reads the slots the others hold in memberSlot, and CallParty stores each answer
// before the next member chooses, so two members called together get different slots. StandStill
// frees a slot by writing -1.
const int32_t SlotOffsets[SlotCount][2] = {{0, -72}, {72, 0}, {0, 72}, {-72, 0}};

void SlotOffset(int32_t slot, int32_t& offsetX, int32_t& offsetY) {
  if (slot < 0 || slot >= SlotCount) {
    // No slot: aim at the princess herself.
    offsetX = 0;
    offsetY = 0;
    return;
  }
  offsetX = SlotOffsets[slot][0];
  offsetY = SlotOffsets[slot][1];
}

float DistanceToPlayerPoint(int k, int32_t offsetX, int32_t offsetY) {
  const PartyMember& m = partyMembers[k];
  // Half the sprite sizes, 48 of 96 and 28 of 56, turn both top-left corners into centres.
  const float dx = player.x + 48.0f + offsetX - (m.x + 28.0f);
  const float dy = player.y + 48.0f + offsetY - (m.y + 28.0f);
  return std::sqrt(dx * dx + dy * dy);
}

int32_t ChooseSlot(int k) {
  if (k < 0 || k >= MemberCount) return 0;
  // Slots held by the other members that are present; -1 excludes nothing.
  int32_t held[2] = {-1, -1};
  int present = 0;
  for (int j = 0; j < MemberCount; ++j) {
    if (j == k || memberState[j] == Absent) continue;
    held[present++] = memberSlot[j];
  }
  float best = 800.0f;
  int32_t result = 0;
  for (int32_t s = 0; s < SlotCount; ++s) {
    bool eligible = true;
    if (present >= 1 && s == held[0]) eligible = false;
    if (present == 2 && s == held[1]) eligible = false;
    const float d = DistanceToPlayerPoint(k, SlotOffsets[s][0], SlotOffsets[s][1]);
    // The strict comparison keeps the lower slot number on a tie. The others hold at most two
    // slots, so at least two stay eligible.
    if (eligible && d < best) {
      result = s;
      best = d;
    }
  }
  return result;
}

void CallParty() {
  for (int k = 0; k < MemberCount; ++k) {
    if (memberState[k] != Follow && memberState[k] != Idle) continue;
    if (DistanceToPlayerPoint(k, 0, 0) < 174.0f) {
      memberState[k] = Follow;
      memberSlot[k] = ChooseSlot(k);
    }
  }
}
