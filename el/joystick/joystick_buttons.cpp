// Buttons: held or not, key phases, and hold values.
#include "el/joystick/el_joystick.h"
#include "el/joystick/joystick_internal.h"

namespace {

// Each query takes a fresh device reading and tests one bit per button, button 1 being bit 0.
// Plain queries return that bit, while phase and hold queries feed it into the joystick's record
// in JoystickState and return the new value. Those records advance once per call, so asking twice
// in a frame steps them twice. Held needs a number from 1 to 4, which callers check or loop over,
// since 0 would shift by a negative count.
bool Held(const platform::JoystickReading& reading, int32_t button) {
  return (reading.buttons >> (button - 1) & 1u) != 0;
}

// Grows the hold while the button is held, at most to 100; 0 when let go.
int32_t AdvanceHold(float& hold, float speed, bool held) {
  if (held) {
    hold += speed * FrameStep;
    // Only the returned value is truncated; the record keeps its fraction, so slow speeds still
    // add up. Steps of 0.4 return 0, 0, then 1.
    if (hold >= 100.0f) hold = 100.0f;
  } else {
    hold = 0.0f;
  }
  return static_cast<int32_t>(hold);
}

}  // namespace

namespace elJoystick {

int32_t Button(int32_t joystick, int32_t button) {
  platform::JoystickReading reading;
  if (!IsButtonNumber(button) || !ReadDevice(joystick, reading)) return 0;
  return Held(reading, button) ? 1 : 0;
}

KeyPhase ButtonPhase(int32_t joystick, int32_t button) {
  platform::JoystickReading reading;
  if (!IsButtonNumber(button) || !ReadDevice(joystick, reading)) return 0;
  // A successful reading also proves the joystick number is in range, so it can index the records.
  // After a failed one the stored phase stays as it was.
  KeyPhase& phase = JoystickState[joystick].phase[button - 1];
  phase = elSystem::NextKeyPhase(phase, Held(reading, button));
  return phase;
}

void Buttons(int32_t joystick, int32_t& b1, int32_t& b2, int32_t& b3, int32_t& b4) {
  platform::JoystickReading reading;
  const bool read = ReadDevice(joystick, reading);
  int32_t* outs[kJoystickButtons] = {&b1, &b2, &b3, &b4};
  for (int32_t b = 1; b <= kJoystickButtons; ++b) *outs[b - 1] = read && Held(reading, b) ? 1 : 0;
}

void ButtonPhases(int32_t joystick, KeyPhase& p1, KeyPhase& p2, KeyPhase& p3, KeyPhase& p4) {
  KeyPhase* outs[kJoystickButtons] = {&p1, &p2, &p3, &p4};
  platform::JoystickReading reading;
  if (!ReadDevice(joystick, reading)) {
    for (KeyPhase* out : outs) *out = 0;
    return;
  }
  for (int32_t b = 1; b <= kJoystickButtons; ++b) {
    KeyPhase& phase = JoystickState[joystick].phase[b - 1];
    phase = elSystem::NextKeyPhase(phase, Held(reading, b));
    *outs[b - 1] = phase;
  }
}

int32_t ButtonHold(int32_t joystick, int32_t button) {
  // The joystick number is checked here as well as in ReadDevice, because the record is indexed
  // below even when the reading fails.
  if (!IsJoystickNumber(joystick) || !IsButtonNumber(button)) return 0;
  platform::JoystickReading reading;
  // A failed reading counts as let go.
  const bool held = ReadDevice(joystick, reading) && Held(reading, button);
  JoystickStateRecord& state = JoystickState[joystick];
  return AdvanceHold(state.hold[button - 1], state.holdSpeed, held);
}

void ButtonHolds(int32_t joystick, int32_t& h1, int32_t& h2, int32_t& h3, int32_t& h4) {
  int32_t* outs[kJoystickButtons] = {&h1, &h2, &h3, &h4};
  platform::JoystickReading reading;
  if (!ReadDevice(joystick, reading)) {
    for (int32_t* out : outs) *out = 0;
    return;
  }
  JoystickStateRecord& state = JoystickState[joystick];
  for (int32_t b = 1; b <= kJoystickButtons; ++b) {
    *outs[b - 1] = AdvanceHold(state.hold[b - 1], state.holdSpeed, Held(reading, b));
  }
}

}  // namespace elJoystick
