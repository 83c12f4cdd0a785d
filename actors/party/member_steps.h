#pragma once
// The steps of one member's update, one concern per source file.
#include "actors/party/party.h"
#include "actors/party/player.h"

WallFlags MemberWallFlags(int k);
// True when the velocity points into a side whose wall flag is set.
bool VelocityIntoWall(const PartyMember& m, const WallFlags& flags);

// The swing test; a hit launches the member along the princess's facing.
void TryLaunchMember(int k);
// The Flying state's block: speed, distance, animation and the landing.
void FlyMember(int k, const WallFlags& flags);
// The state blocks in order of the state values, so a change to a higher
// state runs that state's block in the same frame.
void RunMemberStateBlocks(int k, const WallFlags& flags);

// Offset of a slot from the princess's centre; (0, 0) for no slot.
void SlotOffset(int32_t slot, int32_t& offsetX, int32_t& offsetY);
// Distance from member k's centre to the princess's centre plus an offset.
float DistanceToPlayerPoint(int k, int32_t offsetX, int32_t offsetY);

void DrawMember(int k);
void DrawMemberFlightEffect(int k);
void PrintMemberReadout(int k);
void PrintLaunchMessage(int k);
