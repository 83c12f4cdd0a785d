// The princess's fall and the game-over screen.
#include <algorithm>

#include "actors/party/player.h"
#include "el/draw/el_draw.h"
#include "el/text/el_text.h"
#include "platform/pixels.h"
#include "shell/adventure/screens/screens.h"
#include "shell/game_objects.h"

namespace {

// The values are the rows of kItems, and the last one is their count, so both lists must keep the
// same order.
enum GameOverItem { kContinue, kTitle, kGameOverItems };
const MenuItem kItems[kGameOverItems] = {{"つづける"}, {"タイトルへ"}};

// Keys are read once the screen has stood this long.
constexpr float kKeyWait = 0.75f;
// The column of the knocked pose in the princess's picture, counted in cells.
constexpr int kKnockedColumn = 11;

}  // namespace

void DrawFall(int still, float seconds) {
  DrawStill(still);
  // Held at 1 after kFallSeconds, so a late frame keeps the final picture.
  const float t = std::clamp(seconds / kFallSeconds, 0.0f, 1.0f);
  // The play darkens to red while the princess sinks down in her knocked pose.
  elDraw::HalfFillRect(0, 0, 800, 600, platform::PackRgb(static_cast<uint8_t>(120 * t), 0, 0));
  // A second, black layer deepens the later half. Halfway, red stands at 60 and she has sunk 12
  // pixels.
  if (t > 0.5f) elDraw::HalfFillRect(0, 0, 800, 600, 0);
  const int top = FacingDown * kPrincessCell;
  const int left = kKnockedColumn * kPrincessCell;
  // Drawn after the fills, so the darkening does not cover her.
  elDraw::Draw(static_cast<int>(player.x), static_cast<int>(player.y + 24.0f * t), ObjPrincess, left, top,
               left + kPrincessCell, top + kPrincessCell);
  elDraw::Present();
}

GameOverChoice RunGameOverScreen(const MenuPresses& presses, int32_t& cursor, int still, float seconds) {
  GameOverChoice choice = GameOverChoice::None;
  // Until the menu is shown, neither cursor nor confirm responds, so keys still being pressed from
  // the fight choose nothing.
  if (seconds >= kKeyWait) {
    cursor = StepMenuCursor(cursor, kItems, kGameOverItems, presses);
    // Judged after the cursor has moved, so a step and a confirm in one frame pick the new item.
    if (presses.confirm) choice = cursor == kContinue ? GameOverChoice::Continue : GameOverChoice::Title;
  }
  DrawStill(still);
  DimScreen();
  DimScreen();
  DrawCentredText(400, 170, "ゲームオーバー", 64, TextRgb(255, 80, 70), true);
  DrawCentredText(400, 260, "つづけると、この部屋の入り口から元気いっぱいで再開します", 18, TextRgb(230, 230, 230),
                  false);
  if (seconds >= kKeyWait) DrawMenu(400, 320, kItems, kGameOverItems, cursor);
  elDraw::Present();
  return choice;
}
