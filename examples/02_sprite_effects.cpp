// Sprites with effects: a ball blended at a changing strength, one turning
// and growing, and a clip wipe that closes the picture and opens it again.
#include <cmath>

#include "el/draw/el_draw.h"
#include "el/system/el_system.h"
#include "el/text/el_text.h"

namespace {

int ball = 0;
float seconds = 0;

void Init() {
  elDraw::Screen(640, 480, 1);
  ball = elDraw::LoadObject("ball.png", 2);
  elSystem::SetFrameRate(60);
  CurrentScene = 1;
}

void Frame() {
  seconds += FrameStep;
  elDraw::ClearScreen();
  // A backdrop of stripes, so the blends have something to blend with.
  for (int y = 0; y < 480; y += 40) elDraw::FillRect(0, y, 640, y + 20, (6 << 11) | (12 << 5) | 10);

  // Effect copies treat black source pixels as transparent. DrawAlpha mixes
  // the ball with what is below: 1.0 is the ball alone.
  const float alpha = 0.5f + 0.5f * std::sin(seconds * 2);
  elDraw::DrawAlpha(100, 100, alpha, ball, 0, 0, 32, 32);
  elDraw::DrawAdd(100, 200, ball, 0, 0, 32, 32);

  // A rotation into a 128 x 128 box: degrees, and a scale (1.0 as is).
  const int angle = static_cast<int>(seconds * 90) % 360;
  const float scale = 1.5f + std::sin(seconds);
  elDraw::DrawRotateScale(300, 100, 428, 228, angle, scale, ball, 0, 0, 32, 32);

  // A clip wipe moves the edges of the clip rectangle every later copy is
  // cut to: here from the centre, 400 pixels a second.
  if (elDraw::ClipWipeState() == 0) elDraw::StartClipWipe(1, 7, 400, 0);
  if (elDraw::ClipWipeClosed()) elDraw::StartClipWipe(0, 7, 400, 0);
  elDraw::ClipWipeStep();
  elDraw::Draw(480, 320, ball, 0, 0, 32, 32);
  elDraw::DrawStretch(200, 300, ball, 0, 0, 32, 32, 240, 120);

  PrintText(8, 8, "alpha %.2f  angle %d", alpha, angle);
  elDraw::Present();
}

}  // namespace

int main(int argc, char** argv) {
  // The program's own name (settings folder, screenshots, messages) and its
  // window icon, a picture found as LoadObject finds pictures.
  elSystem::SetProgramIdentity("sprite-effects", "ball.png");
  elProgramSetup setup;
  setup.title = "02 sprite effects";
  setup.windowWidth = 640;
  setup.windowHeight = 480;
  setup.init = Init;
  setup.sceneFrame = Frame;
  return elSystem::StartProgram(argc, argv, setup);
}
