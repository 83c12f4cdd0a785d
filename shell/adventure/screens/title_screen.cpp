// The title screen: the game's name over a slowly drifting view of the
// nine rooms, the menu and the controls.
#include <cmath>
#include <cstdio>

#include "el/draw/el_draw.h"
#include "el/text/el_text.h"
#include "field/stage.h"
#include "platform/pixels.h"
#include "shell/adventure/best_time.h"
#include "shell/adventure/difficulty.h"
#include "shell/adventure/play_session.h"
#include "shell/adventure/run_stats.h"
#include "shell/adventure/screens/screens.h"
#include "shell/game.h"

namespace {

enum TitleItem { kNewGame, kContinue, kSettings, kQuit, kTitleItems };

struct TitleRecord {
  bool looked = false;  // the field is loaded and the save looked for
  bool haveSave = false;
  int32_t bestFrames = 0;
  float seconds = 0.0f;
};
TitleRecord title;

// The camera drifts once around the whole map in about two minutes.
void DrawMapView(float seconds) {
  const float turn = seconds * 0.05f;
  const float spanX = static_cast<float>(kRoomsAcross * kRoomWidth - 800);
  const float spanY = static_cast<float>(kRoomsDown * kRoomHeight - 600);
  const int cameraX = static_cast<int>(spanX * (0.5f + 0.5f * std::sin(turn)));
  const int cameraY = static_cast<int>(spanY * (0.5f + 0.5f * std::sin(turn * 0.7f)));
  DrawMapFrom(cameraX, cameraY);
}

void DrawControls() {
  elDraw::HalfFillRect(40, 520, 760, 584, 0);
  DrawCentredText(400, 526, "移動: 矢印キー / WASD    振る: C    呼ぶ: V    ダッシュ: B", 16, TextRgb(240, 240, 240),
                  false);
  DrawCentredText(400, 554, "決定: Enter / Space    ポーズ: Esc    コントローラーも使えます", 16,
                  TextRgb(200, 220, 255), false);
}

// The difficulty a new game starts with, under the menu; the arrows that
// change it show while the cursor is on はじめる.
void DrawDifficulty(bool changeable) {
  const char* label = DifficultyLabel(CurrentDifficulty());
  char line[64];
  std::snprintf(line, sizeof line, changeable ? "◀ %s ▶" : "%s", label);
  DrawCentredText(400, 436, line, 18, TextRgb(220, 240, 255), false);
}

}  // namespace

int32_t TitleSettingsItem() { return kSettings; }

void ResetTitleScreen() { title = TitleRecord{}; }

TitleChoice RunTitleScreen(const MenuPresses& presses, int32_t& cursor) {
  if (!title.looked) {
    PrepareField();
    SaveGame save;
    title.haveSave = LoadUsableSave(save);
    title.bestFrames = ReadBestTime(CurrentSaveFolder());
    title.looked = true;
  }
  // Left and right on はじめる choose the difficulty of the new game.
  if (cursor == kNewGame && (presses.left || presses.right)) {
    SetDifficulty(CurrentDifficulty() == Difficulty::Normal ? Difficulty::Easy : Difficulty::Normal);
  }
  title.seconds += kGameStep;
  const MenuItem items[kTitleItems] = {{"はじめる"}, {"つづきから", title.haveSave}, {"設定"}, {"おわる"}};
  cursor = StepMenuCursor(cursor, items, kTitleItems, presses);

  TitleChoice choice = TitleChoice::None;
  if (presses.confirm) {
    static constexpr TitleChoice kChoices[kTitleItems] = {TitleChoice::NewGame, TitleChoice::Continue,
                                                          TitleChoice::Settings, TitleChoice::Quit};
    choice = kChoices[cursor];
  }

  elDraw::ClearScreen();
  DrawMapView(title.seconds);
  elDraw::HalfFillRect(0, 0, 800, 600, platform::PackRgb(0, 0, 40));
  DrawCentredText(400, 90, "ポコポコランナーズ！", 64, TextRgb(255, 220, 90), true);
  DrawCentredText(400, 178, "姫と三人の仲間の大冒険", 22, TextRgb(255, 255, 255), false);
  DrawMenu(400, 260, items, kTitleItems, cursor);
  DrawDifficulty(cursor == kNewGame);
  if (title.bestFrames > 0) {
    char line[48], time[24];
    FormatRunTime(title.bestFrames, time, sizeof time);
    std::snprintf(line, sizeof line, "ベストタイム  %s", time);
    DrawCentredText(400, 470, line, 18, TextRgb(255, 230, 150), false);
  }
  DrawControls();
  elDraw::Present();
  // The title looks again for the save and the map the next time it opens.
  if (choice != TitleChoice::None && choice != TitleChoice::Settings) title.looked = false;
  return choice;
}
