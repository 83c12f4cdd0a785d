#pragma once
// The adventure's HUD, drawn over the frame picture after every play frame:
// the life as hearts, each member's portrait with its state, and the map
// of the nine rooms with those visited (VisitedRooms) and the current one.
void DrawAdventureHud();
