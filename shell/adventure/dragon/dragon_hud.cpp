/*
 * Paints the dragon's life bar from the fight's shared state, which it only reads, back to front:
 * rim, trough, fill, marks, name.
 */
#include "shell/adventure/dragon/dragon_hud.h"

#include "el/draw/el_draw.h"
#include "el/text/el_text.h"
#include "platform/pixels.h"
#include "shell/adventure/dragon/dragon_fight.h"
#include "shell/adventure/screens/menu.h"

namespace {

constexpr int kLeft = 220, kTop = 560, kWidth = 380, kHeight = 14;

}  // namespace

void DrawDragonLifeBar() {
  const DragonFight& f = dragonFight;
  if (f.step == DragonStep::Fallen) return;
  // Multiplying before dividing matters: in whole numbers life / kDragonLife alone would be 0 for
  // anything below full. Half life fills 190 of the 380 pixels.
  const int filled = kWidth * f.life / kDragonLife;
  elDraw::FillRect(kLeft - 3, kTop - 3, kLeft + kWidth + 3, kTop + kHeight + 3, platform::PackRgb(20, 10, 20));
  elDraw::FillRect(kLeft, kTop, kLeft + kWidth, kTop + kHeight, platform::PackRgb(70, 20, 30));
  // The thirds where the dragon's attacks quicken.
  const bool blinkOff = f.step == DragonStep::Falling && static_cast<int>(f.timer * 8.0f) % 2 == 1;
  if (filled > 0 && !blinkOff) {
    const uint16_t colour = f.stunLeft > 0.0f ? platform::PackRgb(255, 210, 60) : platform::PackRgb(220, 40, 40);
    elDraw::FillRect(kLeft, kTop, kLeft + filled, kTop + kHeight, colour);
    elDraw::FillRect(kLeft, kTop, kLeft + filled, kTop + 4, platform::PackRgb(255, 140, 120));
  }
  // The marks start at x = 346 and 473 (220 + 126 and 220 + 253) and are drawn last so the fill
  // cannot cover them.
  for (int third = 1; third < 3; ++third) {
    const int x = kLeft + kWidth * third / 3;
    elDraw::FillRect(x, kTop, x + 2, kTop + kHeight, platform::PackRgb(250, 240, 220));
  }
  DrawText(kLeft + kWidth + 12, kTop - 4, "ドラゴン", 18, TextRgb(255, 220, 120));
}
