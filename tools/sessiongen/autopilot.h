#pragma once
// Steers the princess over the real map: the shortest way (around every
// solid cell of the collision layer) from where she stands to a goal, as
// the arrow keys to hold in this frame.
#include <cstdint>
#include <vector>

// A place on the map for the princess's sprite, in map pixels, on the 8-pixel
// grid of the collision cells.
struct MapSpot {
  int x = 0;
  int y = 0;
};

// Where the princess's sprite stands now, in map pixels.
MapSpot PrincessSpot();
// Whether the princess's feet fit at `spot` without touching a solid cell.
bool FeetFit(MapSpot spot);
// Allows every spot: for a way that may cross any room.
bool Anywhere(MapSpot spot);

// The arrow keys that bring her along the shortest way to a spot for which
// `goal` holds, moving only through spots for which `allowed` holds. Empty
// when no way is found or she is there.
std::vector<uint32_t> StepToward(bool (*goal)(MapSpot), bool (*allowed)(MapSpot));
