#pragma once
// Help for a player new to the game, drawn over the play:
//
//  - the controls (walk, swing, call, dash) shown at the foot of the screen
//    until each has been used once in the run;
//  - the reach of the swing shown faintly, the way she faces, whenever a
//    party member stands in it (a swing now would launch that member);
//  - the princess blinking through the grace after a blow, whoever took it.
#include <cstdint>

enum class Control { Walk, Swing, Call, Dash, Count };

// Once a play frame, after the updates: notes the controls used this frame.
void NoteControlsUsed();
bool ControlUsed(Control control);

// Whether some member the swing can launch stands in its reach now.
bool MemberInSwingReach();

void DrawSwingReach();
void DrawControlHints();

// The blink through the grace: the princess is left out of the frames in
// which this answers true (the edition's hook asks it as she is drawn).
bool PrincessBlinksOutInGrace();

void ResetFirstRoomAids();
