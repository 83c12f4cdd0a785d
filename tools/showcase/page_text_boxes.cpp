// Text boxes: a box revealed one character at a time, a smooth box, and
// rectangle text in its three alignments.
#include "el/draw/el_draw.h"
#include "el/text/el_text.h"
#include "platform/pixels.h"
#include "showcase.h"

namespace {

constexpr const char* kStory =
    "むかしむかし、森のはずれの小さなお城に、お姫さまと三人の仲間が住んでいました。"
    "「きょうこそ竜をたおしに行きましょう！」\n"
    "Arrow keys walk, C swings, V calls the party.";

// The smooth box and the rectangle text are set once into a picture: the
// boxes share one layout record, which the revealed box needs every frame.
int still = 0;

void DrawBoxes() {
  elDraw::FillRect(0, 0, 800, 600, platform::PackRgb(30, 70, 50));
  elDraw::FillRect(30, 30, 480, 210, platform::PackRgb(20, 20, 70));
  elDraw::FillRect(30, 230, 480, 410, platform::PackRgb(20, 20, 70));
  elDraw::FillRect(500, 30, 780, 410, platform::PackRgb(60, 40, 20));
  BeginSmoothText(0, 16);
  SetTextColors(TextRgb(255, 240, 200), TextRgb(0, 0, 0), 1);
  SmoothTextBox(40, 240, 470, 400, kStory, 4);
  EndSmoothText();

  BeginText(1, 14, 0, 0, 0, 0);
  SetTextColors(TextRgb(255, 255, 0), TextRgb(0, 0, 0), 1);
  PutTextInRect(510, 40, 770, 140, "左寄せ: the quick brown fox jumps over the lazy dog.", 0);
  PutTextInRect(510, 150, 770, 250, "中央: まんなかにそろえた文字です。", 1);
  PutTextInRect(510, 260, 770, 400, "右寄せ: right", 2);
  EndText();
}

void Enter() {
  if (still == 0) still = elDraw::CreateObject(800, 600, 2);
  DrawBoxes();
  elDraw::CopyScreenToObject(still, 0, 0, 800, 600);
  BeginText(1, 16, 0, 0, 0, 0);
  SetTextColors(TextRgb(255, 255, 255), TextRgb(0, 0, 0), 1);
  PrepareTextBox(40, 40, 470, 200, kStory, kBoxShadow | 4);
  EndText();
}

void Draw(int) {
  if (still > 0) elDraw::DrawNoKey(0, 0, still, 0, 0, 800, 600);
  RevealText(0.02f);
  Caption(40, 430, "TextBox revealed by RevealText, SmoothTextBox, PutTextInRect");
}

}  // namespace

extern const ShowcasePage TextBoxesPage = {"text_boxes", Enter, Draw, nullptr, 60};
