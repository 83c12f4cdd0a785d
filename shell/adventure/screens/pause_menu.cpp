// The pause menu over a still of the play, with its question before
// anything that leaves the game.
#include "el/draw/el_draw.h"
#include "el/text/el_text.h"
#include "platform/pixels.h"
#include "shell/adventure/screens/screens.h"

namespace {

// The values index kItems and kAsk, so each enum must keep the order of its labels; the last name
// in each is the count.
enum PauseItem { kResume, kSettings, kTitle, kQuit, kPauseItems };
enum AskItem { kNo, kYes, kAskItems };

const MenuItem kItems[kPauseItems] = {{"つづける"}, {"設定"}, {"タイトルへもどる"}, {"ゲームをやめる"}};
const MenuItem kAsk[kAskItems] = {{"いいえ"}, {"はい"}};

// Kept between frames. Any choice that leaves the menu finds asking at -1 or puts it there, so the
// next opening starts at the items and not at an old question.
struct PauseRecord {
  int asking = -1;  // the item whose question is open, -1 for none
  int32_t askCursor = kNo;
};
PauseRecord pause;

void DrawPanel(int still, const char* heading) {
  DrawStill(still);
  DimScreen();
  elDraw::HalfFillRect(170, 120, 630, 470, platform::PackRgb(10, 20, 80));
  DrawCentredText(400, 140, heading, 40, TextRgb(255, 230, 120), true);
}

}  // namespace

void DrawPauseScreen(int still, int32_t cursor) {
  DrawPanel(still, "ポーズ");
  DrawMenu(400, 230, kItems, kPauseItems, cursor);
  elDraw::Present();
}

PauseChoice RunPauseMenu(const MenuPresses& presses, int32_t& cursor, int still) {
  // An open question takes the whole frame: the pause cursor is left alone, so a refusal returns
  // to the item that asked.
  if (pause.asking >= 0) {
    pause.askCursor = StepMenuCursor(pause.askCursor, kAsk, kAskItems, presses);
    // Copied because an answer clears the record while the heading below still needs the item.
    const int asked = pause.asking;
    PauseChoice choice = PauseChoice::None;
    // Back is tested first, so it refuses even with the cursor on はい or with confirm pressed in
    // the same frame.
    if (presses.back || (presses.confirm && pause.askCursor == kNo)) {
      pause = PauseRecord{};
    } else if (presses.confirm) {
      choice = asked == kQuit ? PauseChoice::Quit : PauseChoice::Title;
      pause = PauseRecord{};
    }
    DrawPanel(still, asked == kQuit ? "ゲームをやめますか？" : "タイトルへもどりますか？");
    if (asked == kTitle) DrawCentredText(400, 200, "（部屋に入ったときの記録は残ります）", 16, TextRgb(220, 220, 220), false);
    // A yes has already cleared asking, so choice is tested too; otherwise the pause items would
    // show in the closing frame.
    if (pause.asking >= 0 || choice != PauseChoice::None) DrawMenu(400, 260, kAsk, kAskItems, pause.askCursor);
    else DrawMenu(400, 230, kItems, kPauseItems, cursor);
    elDraw::Present();
    return choice;
  }

  cursor = StepMenuCursor(cursor, kItems, kPauseItems, presses);
  PauseChoice choice = PauseChoice::None;
  if (presses.back) {
    choice = PauseChoice::Resume;
  } else if (presses.confirm) {
    switch (cursor) {
      case kResume:
        choice = PauseChoice::Resume;
        break;
      case kSettings:
        choice = PauseChoice::Settings;
        break;
      default:
        // Title and quit only open their question here. This press is used up, so a yes needs a
        // move and a second confirm in later frames.
        pause.asking = cursor;
        pause.askCursor = kNo;
        break;
    }
  }
  DrawPauseScreen(still, cursor);
  return choice;
}
