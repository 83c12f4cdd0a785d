#pragma once
// The nine pre-rendered rooms, the camera and the room transition: walking
// past a room edge gathers the party around the princess, then the view
// scrolls one whole room in about a second while she slides along.
#include <cstdint>

#include "field/stage.h"

// Camera speed in pixels per second; non-zero only while scrolling.
extern CameraPoint CameraVelocity;

// 0 none, 1 to the right, 2 to the left, 3 upwards, 4 downwards.
extern int32_t RoomTransition;

// The camera's travel since the current scroll began.
extern CameraPoint ScrollDistance;

// Builds the nine room surfaces from TileMap, using the back buffer as
// scratch. Called once by LoadMap.
void RenderRooms();
// Moves the camera by its velocity and draws the nine rooms around it.
void DrawRooms();
// Once a frame: the first-frame map load, the edge test, the gathering and
// the scroll, then DrawRooms.
void UpdateRooms();

// Gives the three members their formation slots for a room change in the
// given direction: 0 upwards, 1 downwards, 2 to the right, 3 to the left.
void AssignFormationSlots(int32_t direction);

// Program-start state of the camera and the transition.
void ResetRooms();
