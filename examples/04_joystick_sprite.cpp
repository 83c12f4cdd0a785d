// A joystick or game controller moves a ball; its first button makes the
// ball bigger while held. The arrow keys move it too.
#include <algorithm>

#include "el/draw/el_draw.h"
#include "el/joystick/el_joystick.h"
#include "el/system/el_system.h"
#include "el/text/el_text.h"
#include "platform/keys.h"

namespace {

int ball = 0;
float x = 304, y = 224;
const uint32_t kArrows[4] = {platform::vk::Left, platform::vk::Right, platform::vk::Up, platform::vk::Down};
KeyPhase arrows[4] = {};  // 1 went down, 3 held, 2 went up, 0 up

void Init() {
  // The screen set-up also looks for the first two joysticks.
  elDraw::Screen(640, 480, 1);
  ball = elDraw::LoadObject("ball.png", 2);
  // The smoothed axes move 400 units a second (of -100 .. 100), the button
  // holds grow 200 units a second (to 100).
  elJoystick::SetSpeeds(0, 400, 200);
  elSystem::SetFrameRate(60);
  CurrentScene = 1;
}

void Frame() {
  int32_t ax = 0, ay = 0;
  elJoystick::Axes(0, ax, ay);
  // The arrow keys as a stick: a key that is down pushes its axis all the way.
  for (int i = 0; i < 4; ++i) elSystem::UpdateKey(kArrows[i], arrows[i]);
  if (arrows[0] & 1) ax = -100;
  if (arrows[1] & 1) ax = 100;
  if (arrows[2] & 1) ay = -100;
  if (arrows[3] & 1) ay = 100;
  x = std::clamp(x + ax * 3 * FrameStep, 0.0f, 608.0f);
  y = std::clamp(y + ay * 3 * FrameStep, 0.0f, 448.0f);
  const int grow = elJoystick::ButtonHold(0, 1) / 2;  // 0 .. 50 pixels

  elDraw::ClearScreen();
  elDraw::DrawStretch(static_cast<int>(x) - grow / 2, static_cast<int>(y) - grow / 2, ball, 0, 0, 32, 32,
                      32 + grow, 32 + grow);
  PrintText(8, 8, "stick %d, %d  direction %d  button 1 hold %d", ax, ay, elJoystick::DirectionCode(0),
            elJoystick::ButtonHold(0, 1));
  elDraw::Present();
}

}  // namespace

int main(int argc, char** argv) {
  elSystem::SetProgramIdentity("joystick-sprite");
  elProgramSetup setup;
  setup.title = "04 joystick sprite";
  setup.windowWidth = 640;
  setup.windowHeight = 480;
  setup.init = Init;
  setup.sceneFrame = Frame;
  return elSystem::StartProgram(argc, argv, setup);
}
