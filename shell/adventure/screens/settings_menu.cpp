// The settings menu: volumes, full screen, scaling and the controls.
#include <algorithm>
#include <cstdio>

#include "el/draw/el_draw.h"
#include "el/text/el_text.h"
#include "platform/pixels.h"
#include "shell/adventure/adventure_settings.h"
#include "shell/adventure/screens/bindings_menu.h"
#include "shell/adventure/screens/screens.h"

namespace {

// Must match the order of the items built in RunSettingsMenu, since the cursor is compared with
// these values.
enum SettingsItem { kVolume, kMusicVolume, kFullscreen, kScaling, kControls, kBack, kSettingsItems };

// The controls page is open over this menu.
bool controlsOpen = false;
int32_t controlsCursor = 0;
constexpr int32_t kVolumeStep = 10;

// Takes step as -1 or 1. Volumes move by ten and stop at the ends: 95 goes up to 100, and from
// there down to 90. The two switches flip whichever way the step points, and the last two items
// ignore it.
void Adjust(int item, int step, AdventureSettings& s) {
  switch (item) {
    case kVolume:
      s.volume = std::clamp(s.volume + step * kVolumeStep, 0, 100);
      break;
    case kMusicVolume:
      s.musicVolume = std::clamp(s.musicVolume + step * kVolumeStep, 0, 100);
      break;
    case kFullscreen:
      s.fullscreen = !s.fullscreen;
      break;
    case kScaling:
      s.integerScaling = !s.integerScaling;
      break;
    default:
      break;
  }
}

}  // namespace

void ResetSettingsMenu() {
  controlsOpen = false;
  controlsCursor = 0;
  ResetBindingsMenu();
}

bool RunSettingsMenu(const MenuPresses& presses, int32_t& cursor, int still) {
  if (controlsOpen) {
    // False is returned even when the page closes, so the press that closed it does not leave this
    // menu as well; the menu is drawn again from the next call.
    if (RunBindingsMenu(presses, controlsCursor, still)) controlsOpen = false;
    return false;
  }
  // A reference, so each change takes hold in the current settings at once; saving waits until the
  // player leaves.
  AdventureSettings& s = CurrentAdventureSettings();
  // The items only point at these buffers, which must therefore live until DrawMenu. They are
  // filled before Adjust runs, so a changed value shows in the next frame.
  char volume[48], music[48], full[48], scaling[48];
  std::snprintf(volume, sizeof volume, "効果音の音量  ◀ %3d ▶", static_cast<int>(s.volume));
  std::snprintf(music, sizeof music, "音楽の音量  ◀ %3d ▶", static_cast<int>(s.musicVolume));
  std::snprintf(full, sizeof full, "フルスクリーン  %s", s.fullscreen ? "オン" : "オフ");
  std::snprintf(scaling, sizeof scaling, "拡大のしかた  %s", s.integerScaling ? "整数倍" : "なめらか");
  const MenuItem items[kSettingsItems] = {{volume}, {music}, {full}, {scaling}, {"操作の設定"}, {"もどる"}};
  cursor = StepMenuCursor(cursor, items, kSettingsItems, presses);

  // The cursor has already moved, so confirm, left and right act on the item it reached in this
  // frame.
  bool leave = presses.back || (presses.confirm && cursor == kBack);
  if (presses.left) Adjust(cursor, -1, s);
  const bool toggles = cursor == kFullscreen || cursor == kScaling;
  // Confirm works as a step only on the switches; on a volume it does nothing. Right and confirm
  // together still flip a switch once.
  if (presses.right || (presses.confirm && toggles)) Adjust(cursor, 1, s);
  if (leave) SaveAdventureSettings();
  if (presses.confirm && cursor == kControls) {
    controlsOpen = true;
    controlsCursor = 0;
    ResetBindingsMenu();
  }

  DrawStill(still);
  DimScreen();
  elDraw::HalfFillRect(150, 60, 650, 540, platform::PackRgb(10, 20, 80));
  DrawCentredText(400, 80, "設定", 40, TextRgb(255, 230, 120), true);
  DrawMenu(400, 160, items, kSettingsItems, cursor);
  // Two short lines, so the help stays inside the panel.
  DrawCentredText(400, 462, "←→ で変える    Enter で決定    Esc でもどる", 16, TextRgb(210, 210, 230), false);
  DrawCentredText(400, 490, "拡大のしかたは次の起動から", 14, TextRgb(170, 170, 200), false);
  elDraw::Present();
  return leave;
}
