// textshot [output.bmp]: sets the screen up headless, draws a text box with a
// Japanese paragraph, a smooth box, rectangle text and a few PrintText lines
// over a two-tone background, and writes the back buffer (default
// "textshot.bmp" in the current folder).
#include <cstdio>
#include <string>

#include "el/draw/el_draw.h"
#include "el/system/el_system.h"
#include "el/text/el_text.h"
#include "platform/pixels.h"
#include "platform/window.h"
#include "shell/scene_driver.h"

namespace {

// Both the plain and the smooth box draw this text at the same box size, so the two renderings can
// be compared in one picture.
constexpr const char* kParagraph =
    "むかしむかし、ある森のはずれに、小さなお城がありました。"
    "お姫さまは三人の仲間といっしょに、毎日いそがしく走りまわっています。"
    "「きょうこそ、竜をたおしに行きましょう！」\n"
    "Press C to swing, V to call the party.";

// Paints 20-pixel stripes in two greens, then two dark blue panels. The panels come last because
// they cover the stripes, and each reaches 10 pixels beyond the text box later drawn on it.
void DrawBackground() {
  elDraw::FillRect(0, 0, 800, 600, platform::PackRgb(40, 90, 60));
  for (int x = 0; x < 800; x += 40) elDraw::FillRect(x, 0, x + 20, 600, platform::PackRgb(60, 120, 80));
  elDraw::FillRect(30, 20, 470, 200, platform::PackRgb(20, 20, 70));
  elDraw::FillRect(30, 220, 470, 400, platform::PackRgb(20, 20, 70));
}

}  // namespace

int main(int argc, char** argv) {
  std::string output = argc > 1 ? argv[1] : "textshot.bmp";
  // The headless choice has to be made before elDraw::Screen sets the screen up.
  platform::UseHeadlessWindow(true);
  if (!elDraw::Screen(800, 600, 1)) {
    std::fprintf(stderr, "textshot: the screen could not be set up\n");
    return 1;
  }
  DrawBackground();

  // Each block picks its font and then its colours, draws, and closes with the matching End call
  // before the next one begins.
  BeginText(1, 16, 0, 0, 0, 0);
  SetTextColors(TextRgb(255, 255, 255), TextRgb(0, 0, 0), 1);
  TextBox(40, 30, 460, 190, kParagraph, kBoxShadow | 4);
  EndText();

  BeginSmoothText(0, 16);
  SetTextColors(TextRgb(255, 240, 200), TextRgb(0, 0, 0), 1);
  SmoothTextBox(40, 230, 460, 390, kParagraph, 4);
  EndSmoothText();

  BeginText(1, 12, 0, 0, 0, 0);
  SetTextColors(TextRgb(255, 255, 0), TextRgb(0, 0, 128), 0);
  // The last argument selects the alignment: 0 left, 1 centred, 2 right, as the Japanese labels
  // say. The three rectangles share the bottom edge 200 and overlap, so each text must stay short
  // enough not to run into the next.
  PutTextInRect(500, 30, 780, 200, "左寄せ: The quick brown fox jumps over the lazy dog.", 0);
  PutTextInRect(500, 80, 780, 200, "中央: まんなかにそろえた文字です。", 1);
  PutTextInRect(500, 120, 780, 200, "右寄せ: right", 2);
  EndText();

  // These lines are printed outside a BeginText block and cover numbers, several arguments and
  // Japanese text.
  PrintText(400, 300, "%d", 18);
  PrintText(100, 200, "%d=%d", 0, 1);
  PrintText(150, 200, "%d=%d", 1, 3);
  PrintText(0, 40 + 400, "当たった");
  PrintText(250, 420, "あたった！！");
  PrintText(0, 460, "追従");
  PrintText(0, 480, "act=%d", 2);
  // The sample text reads "bold and underline"; this call sets two flags that the earlier
  // BeginText calls leave at 0.
  BeginText(1, 24, 0, 1, 0, 1);
  SetTextColors(TextRgb(255, 200, 200), TextRgb(0, 0, 0), 1);
  PutText(500, 480, "太字と下線 Bold");
  EndText();

  const platform::Surface* back = elDraw::BackBuffer();
  // A missing back buffer counts as a failed write. The result is kept so that Shutdown runs
  // either way, and only after the pixels have been read.
  bool written = back && WriteSceneBmp(*back, output);
  elSystem::Shutdown();
  if (!written) {
    std::fprintf(stderr, "textshot: could not write %s\n", output.c_str());
    return 1;
  }
  // The path goes to standard output and errors to standard error, so a script can pick up the
  // file name.
  std::printf("%s\n", output.c_str());
  return 0;
}
