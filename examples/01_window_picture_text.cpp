// A window with a picture and a line of text. Escape (or the close box)
// quits. The program says nothing of who it is, so its settings file is
// ~/.config/01_window_picture_text/settings.conf, after the executable.
#include "el/draw/el_draw.h"
#include "el/system/el_system.h"
#include "el/text/el_text.h"

namespace {

int ball = 0;  // the picture's object number in the picture table
float x = 0;   // where the ball is, in pixels

// Runs once, after the window has opened.
void Init() {
  // The back buffer and the picture table (sound and joysticks start here
  // too). The window is 640 x 480, and so is the picture drawn into it.
  elDraw::Screen(640, 480, 1);
  // Names are relative to the program's folder, at most 30 bytes. The PNG's
  // transparent pixels take the colour key in force when it loads (black).
  ball = elDraw::LoadObject("ball.png", 2);
  elSystem::SetFrameRate(60);
  // The frame function runs only while scene 1 is the current scene.
  CurrentScene = 1;
}

// One frame: draw everything into the back buffer, then show it.
void Frame() {
  x += 120 * FrameStep;  // 120 pixels a second, whatever the frame rate
  if (x > 640) x = -32;
  elDraw::ClearScreen();
  // FillRect takes a 16-bit colour: 5 bits red, 6 green, 5 blue.
  elDraw::FillRect(0, 300, 640, 480, (4 << 11) | (20 << 5) | 6);
  // The rectangle (0, 0, 32, 32) of the picture, keyed on its colour key.
  elDraw::Draw(static_cast<int>(x), 268, ball, 0, 0, 32, 32);
  // Text colours are 0x00BBGGRR, which TextRgb builds from red, green, blue.
  BeginText(1, 24, 0, 0, 0, 0);
  SetTextColors(TextRgb(255, 255, 255), TextRgb(0, 0, 0), 1);
  PutText(40, 40, "Hello from the library");
  EndText();
  elDraw::Present();
}

}  // namespace

int main(int argc, char** argv) {
  elProgramSetup setup;
  setup.title = "01 window, picture and text";
  setup.windowWidth = 640;
  setup.windowHeight = 480;
  setup.init = Init;
  setup.sceneFrame = Frame;
  return elSystem::StartProgram(argc, argv, setup);
}
