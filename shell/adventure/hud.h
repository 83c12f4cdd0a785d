#pragma once
// The adventure's HUD, drawn over the frame picture after every play frame:
// the life as hearts, each member's portrait with its state, and the map
// of the nine rooms with those visited (VisitedRooms) and the current one.
#include <cstdint>

// What the HUD shows of a party member.
enum class MemberHudState {
  NotMet,   // not in the story yet
  With,     // following her, standing by her, gathering or riding with her
  Flying,   // sent flying by the swing
  Stunned,  // dazed after a flight or reeling from a blow
  Waiting,  // left standing: the call brings it back
};
MemberHudState HudStateOf(int member);

// The life is drawn as heart slots worth two points each, as many as a full
// life needs (a full life of 18 is 9 hearts, 30 is 15), at least 1 and at
// most 15; life above the slots shows on the number beside them.
int HeartSlotsFor(int32_t fullLife);
// How many of `slots` hearts the life fills, and whether the next is half.
int FullHearts(int32_t life, int slots);
bool HalfHeart(int32_t life, int slots);

void DrawAdventureHud();
// The HUD's picture (hud_sheet.h), loaded on first use; -1 without one.
int HudSheetObject();
// Forgets the HUD's picture (the drawing layer's table was cleared); the
// next HUD frame loads it again.
void ResetAdventureHud();
