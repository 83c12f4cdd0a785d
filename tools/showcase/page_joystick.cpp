// Joysticks: both devices' raw position against the neutral middle half of
// each axis, the smoothed axes, the keypad direction code, the four buttons
// with their key phases and hold values. With no device connected in a
// headless run (--shot), a demonstration controller circles its stick and
// presses its buttons in turn, so the picture shows every part moving.
#include <cmath>
#include <cstdio>
#include <string>

#include "el/draw/el_draw.h"
#include "el/joystick/el_joystick.h"
#include "el/text/el_text.h"
#include "platform/gamepad_keys.h"
#include "platform/joystick.h"
#include "platform/pixels.h"
#include "platform/window.h"
#include "showcase.h"

namespace {

constexpr int kField = 180;  // the position square, pixels

struct JoystickPageState {
  int demoDevice = 0;  // the demonstration controller's id, 0 when none
  std::string names[kJoystickCount];
};
JoystickPageState page;

uint16_t Rgb(int r, int g, int b) {
  return platform::PackRgb(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
}

void Dot(int x, int y, uint16_t colour) { elDraw::FillRect(x - 5, y - 5, x + 6, y + 6, colour); }

void Enter() {
  // The stick would otherwise also press the showcase's page keys.
  platform::EnableGamepadKeys(false);
  if (platform::IsHeadless() && platform::JoystickCount() == 0) {
    page.demoDevice = platform::PlugTestJoystick(true, "demonstration pad");
  }
  elJoystick::Init();
  for (int j = 0; j < kJoystickCount; ++j) {
    elJoystick::SetSpeeds(j, 200.0f, 100.0f);
    platform::Joystick* device = platform::OpenJoystick(j);
    page.names[j] = device != nullptr ? platform::JoystickName(device) : "";
    platform::CloseJoystick(device);
  }
}

void Leave() {
  if (page.demoDevice != 0) platform::UnplugTestJoystick(page.demoDevice);
  page.demoDevice = 0;
  elJoystick::Release();
  platform::EnableGamepadKeys(true);
}

void MoveDemoDevice(int frame) {
  if (page.demoDevice == 0) return;
  const double angle = frame * 0.05;
  const auto x = static_cast<uint32_t>(32767 + 30000 * std::cos(angle));
  const auto y = static_cast<uint32_t>(32767 + 30000 * std::sin(angle));
  // Buttons 1 to 4 in turn, each held for 20 frames with a gap of 5.
  const uint32_t buttons = frame % 25 < 20 ? 1u << (frame / 25 % 4) : 0;
  platform::SetTestJoystick(page.demoDevice, platform::JoystickReading{x, y, buttons});
}

void DrawJoystick(int j, int left) {
  char line[128];
  std::snprintf(line, sizeof line, "joystick %d: %s", j,
                page.names[j].empty() ? "not connected" : page.names[j].c_str());
  Caption(left, 40, line);

  // The square of positions, its neutral middle half, the raw position
  // (white) and the smoothed axes (yellow).
  const int top = 70;
  elDraw::FillRect(left, top, left + kField, top + kField, Rgb(30, 30, 60));
  elDraw::FillRect(left + kField / 4, top + kField / 4, left + kField * 3 / 4, top + kField * 3 / 4, Rgb(50, 60, 90));
  int32_t x = 0, y = 0, ax = 0, ay = 0, dx = 0, dy = 0, cx = 0, cy = 0;
  elJoystick::Position(j, x, y);
  elJoystick::Axes(j, ax, ay);
  elJoystick::Direction(j, dx, dy);
  elJoystick::GetCentre(j, cx, cy);
  const int code = elJoystick::DirectionCode(j);
  // A missing device reads 0, 0, which is no place to show.
  if (!page.names[j].empty()) Dot(left + x * kField / 65536, top + y * kField / 65536, Rgb(255, 255, 255));
  Dot(left + (ax + 100) * (kField - 1) / 200, top + (ay + 100) * (kField - 1) / 200, Rgb(255, 220, 0));

  std::snprintf(line, sizeof line, "position %5d %5d", x, y);
  Caption(left + kField + 10, top, line);
  std::snprintf(line, sizeof line, "centre   %5d %5d", cx, cy);
  Caption(left + kField + 10, top + 20, line);
  std::snprintf(line, sizeof line, "direction %+d %+d", dx, dy);
  Caption(left + kField + 10, top + 40, line);
  std::snprintf(line, sizeof line, "keypad code %d", code);
  Caption(left + kField + 10, top + 60, line);
  std::snprintf(line, sizeof line, "axes %4d %4d", ax, ay);
  Caption(left + kField + 10, top + 80, line);

  // The four buttons: lit while held, the key phase under each, and the
  // hold value as a bar growing upwards.
  int32_t held[4] = {}, holds[4] = {};
  KeyPhase phases[4] = {};
  elJoystick::Buttons(j, held[0], held[1], held[2], held[3]);
  elJoystick::ButtonPhases(j, phases[0], phases[1], phases[2], phases[3]);
  elJoystick::ButtonHolds(j, holds[0], holds[1], holds[2], holds[3]);
  const int buttonsTop = top + kField + 30;
  for (int b = 0; b < kJoystickButtons; ++b) {
    const int bx = left + b * 60;
    elDraw::FillRect(bx, buttonsTop, bx + 40, buttonsTop + 40, held[b] ? Rgb(230, 80, 60) : Rgb(70, 50, 50));
    std::snprintf(line, sizeof line, "%d", b + 1);
    Caption(bx + 14, buttonsTop + 12, line);
    std::snprintf(line, sizeof line, "phase %u", static_cast<unsigned>(phases[b]));
    Caption(bx - 4, buttonsTop + 50, line);
    elDraw::FillRect(bx + 10, buttonsTop + 180 - 100, bx + 30, buttonsTop + 180, Rgb(40, 40, 40));
    elDraw::FillRect(bx + 10, buttonsTop + 180 - holds[b], bx + 30, buttonsTop + 180, Rgb(90, 200, 90));
  }
  Caption(left, buttonsTop + 190, "bars: hold values (0 to 100)");
}

void Draw(int frame) {
  MoveDemoDevice(frame);
  elDraw::FillRect(0, 0, 800, 600, Rgb(20, 40, 30));
  DrawJoystick(0, 20);
  DrawJoystick(1, 410);
  Caption(20, 540, "white: raw position   yellow: smoothed axes   inner square: neutral middle half");
}

}  // namespace

extern const ShowcasePage JoystickPage = {"joystick", Enter, Draw, Leave, 90};
