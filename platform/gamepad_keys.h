#pragma once
// A connected game controller playing the program's actions
// (platform/key_actions.h): the d-pad and the left stick play the actions
// of their directions, eight ways (two at once on a diagonal), and the
// bound buttons the others. The first game controller found is used; one
// plugged in while the program runs is picked up, one pulled out is let go.
#include <cstdint>

namespace platform {

// Whether the controller plays this action (its number in the program's
// table) now; false without one or for any other number.
bool GamepadPlaysAction(int action);
// Whether the controller holds one button (a PadButton: the menus read Start
// and the face buttons directly); false without one or for any other number.
bool GamepadButtonHeld(uint32_t button);
// Lets the controller go, so the next question looks for one afresh.
void ResetGamepadKeys();
// On by default. A program that reads the controllers itself (a page that
// shows their state) turns it off, so the stick does not press its keys.
void EnableGamepadKeys(bool enable);

}  // namespace platform
