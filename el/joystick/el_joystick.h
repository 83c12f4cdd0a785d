#pragma once
// The library's joystick layer: the first two joysticks or game controllers,
// as raw positions, three-way directions, a keypad direction code, buttons
// (held, as key phases, or as hold values that grow while held) and two
// smoothed axes. Every reading of a missing or unplugged device, and every
// joystick number outside 0..1 or button number outside 1..4, gives the
// neutral answer (0, or 5 for the direction code) and changes nothing. A
// device plugged in after Init, or pulled out and put back, is read again
// from the next call on.
#include <cstdint>

#include "el/system/el_system.h"

constexpr int kJoystickCount = 2;
constexpr int kJoystickButtons = 4;

struct JoystickStateRecord {
  float axisX = 0.0f, axisY = 0.0f;  // -100 to 100
  float axisSpeed = 0.0f;            // units per second
  float hold[kJoystickButtons] = {};  // 0 to 100
  float holdSpeed = 0.0f;            // units per second
  KeyPhase phase[kJoystickButtons] = {};
};
extern JoystickStateRecord JoystickState[kJoystickCount];

namespace elJoystick {

// Looks for devices afresh, reads both centres (0, 0 for a missing device)
// and clears both state records, speeds included.
void Init();
// Axes and holds back to 0; speeds and phases stay.
void Reset();
void SetSpeeds(int32_t joystick, float axisSpeed, float holdSpeed);
void GetCentre(int32_t joystick, int32_t& x, int32_t& y);

// Buttons are numbered 1 to 4.
int32_t Button(int32_t joystick, int32_t button);
KeyPhase ButtonPhase(int32_t joystick, int32_t button);
void Buttons(int32_t joystick, int32_t& b1, int32_t& b2, int32_t& b3, int32_t& b4);
void ButtonPhases(int32_t joystick, KeyPhase& p1, KeyPhase& p2, KeyPhase& p3, KeyPhase& p4);
// Grows by the hold speed times FrameStep while held (at most 100), 0 when
// let go; truncated.
int32_t ButtonHold(int32_t joystick, int32_t button);
void ButtonHolds(int32_t joystick, int32_t& h1, int32_t& h2, int32_t& h3, int32_t& h4);

// Each -1, 0 or +1; the middle half of each axis around its centre is 0.
void Direction(int32_t joystick, int32_t& dx, int32_t& dy);
// 1 to 9 as on a numeric keypad (8 up, 2 down, 5 centre).
int32_t DirectionCode(int32_t joystick);
void Position(int32_t joystick, int32_t& x, int32_t& y);
// The smoothed axes: they move towards the stick's direction at the axis
// speed, and back to 0 when the stick is centred; truncated.
void Axes(int32_t joystick, int32_t& x, int32_t& y);

// Closes both devices (the layer reads as unplugged until the next Init).
void Release();

}  // namespace elJoystick
