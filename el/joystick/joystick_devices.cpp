// The two devices: opening them at Init, their centres, and the state
// records' start.
#include "el/joystick/el_joystick.h"
#include "el/joystick/joystick_internal.h"

// Owns the device handles, their centres and the state records that the axis and button queries
// advance. Init opens the devices and takes each stick's position at that moment as its centre, so
// the sticks should be at rest. It also zeroes the speeds, so SetSpeeds has to come after it or
// holds and axes do not move.
JoystickStateRecord JoystickState[kJoystickCount];

namespace {

struct Centre {
  int32_t x = 0, y = 0;
};

platform::Joystick* devices[kJoystickCount] = {};
Centre centres[kJoystickCount];

bool HeldByAnotherSlot(int joystick, int index) {
  for (int j = 0; j < kJoystickCount; ++j) {
    if (j != joystick && platform::IsJoystickAt(devices[j], index)) return true;
  }
  return false;
}

// A slot whose device is missing takes a connected device that no other
// slot holds: free devices go to free slots in order, as at Init, so a
// stick plugged in (or back) after Init is read from the next call on.
// The centre read at Init stays.
void Reconnect(int joystick) {
  platform::CloseJoystick(devices[joystick]);
  devices[joystick] = nullptr;
  int freeSlotsBefore = 0;
  for (int j = 0; j < joystick; ++j) {
    if (!platform::IsJoystickAttached(devices[j])) ++freeSlotsBefore;
  }
  const int count = platform::JoystickCount();
  for (int index = 0; index < count; ++index) {
    if (HeldByAnotherSlot(joystick, index)) continue;
    if (freeSlotsBefore-- > 0) continue;
    devices[joystick] = platform::OpenJoystick(index);
    return;
  }
}

}  // namespace

namespace elJoystick {

bool IsJoystickNumber(int32_t joystick) { return joystick >= 0 && joystick < kJoystickCount; }

bool IsButtonNumber(int32_t button) { return button >= 1 && button <= kJoystickButtons; }

bool ReadDevice(int32_t joystick, platform::JoystickReading& reading) {
  reading = platform::JoystickReading();
  if (!IsJoystickNumber(joystick)) return false;
  if (!platform::IsJoystickAttached(devices[joystick])) Reconnect(joystick);
  return platform::ReadJoystick(devices[joystick], reading);
}

int32_t AxisDirection(int32_t position, int32_t centre) {
  // The low test comes first: after a failed centre reading (0) a position
  // of 0 reads as -1.
  if (position <= centre / 2) return -1;
  // With a centre of 32767, positions up to 16383 give -1 and those from 49150 give 1.
  if (position >= centre + centre / 2) return 1;
  return 0;
}

void Init() {
  // Handles from an earlier Init are closed before the loop below overwrites them.
  Release();
  platform::RescanJoysticks();
  for (int j = 0; j < kJoystickCount; ++j) {
    devices[j] = platform::OpenJoystick(j);
    platform::JoystickReading reading;
    // Without this, a device that is now missing would keep the centre of an earlier Init.
    centres[j] = Centre{};
    if (ReadDevice(j, reading)) {
      centres[j].x = static_cast<int32_t>(reading.x);
      centres[j].y = static_cast<int32_t>(reading.y);
    }
    JoystickState[j] = JoystickStateRecord{};
  }
}

void Release() {
  for (platform::Joystick*& device : devices) {
    platform::CloseJoystick(device);
    device = nullptr;
  }
}

void Reset() {
  for (JoystickStateRecord& state : JoystickState) {
    state.axisX = 0.0f;
    state.axisY = 0.0f;
    for (float& hold : state.hold) hold = 0.0f;
  }
}

void SetSpeeds(int32_t joystick, float axisSpeed, float holdSpeed) {
  if (!IsJoystickNumber(joystick)) return;
  JoystickState[joystick].axisSpeed = axisSpeed;
  JoystickState[joystick].holdSpeed = holdSpeed;
}

void GetCentre(int32_t joystick, int32_t& x, int32_t& y) {
  x = 0;
  y = 0;
  if (!IsJoystickNumber(joystick)) return;
  x = centres[joystick].x;
  y = centres[joystick].y;
}

}  // namespace elJoystick
