/*
 * Runs the controls page one frame per call, in one of two states held in `page`. While no action
 * waits, the menu keys move the cursor, and confirming an action starts a wait. During a wait,
 * TakeNewPress looks for a fresh key or button and BindAction writes it to the settings and
 * reloads the bindings. Both states then draw the same list, which Describe builds from the
 * bindings in force, so a change shows in the frame that made it.
 */
#include "shell/adventure/screens/bindings_menu.h"

#include <cstdio>
#include <string>

#include "el/draw/el_draw.h"
#include "el/system/el_system.h"
#include "el/text/el_text.h"
#include "platform/gamepad_keys.h"
#include "platform/joystick.h"
#include "platform/key_bindings.h"
#include "platform/keys.h"
#include "platform/pixels.h"
#include "platform/settings_writer.h"
#include "shell/adventure/adventure_settings.h"
#include "shell/game_controls.h"
#include "shell/menu_keys.h"

namespace {

// Indexed by action number, so the order must follow the game's own numbering of the actions.
constexpr const char* kActionLabels[ActionCount] = {"上", "下", "左", "右", "振る", "呼ぶ", "ダッシュ"};
// The way back sits just after the last action, so any cursor below it is an action number.
constexpr int kBackItem = ActionCount;
// The controller buttons a player may bind (the d-pad and stick walk).
constexpr uint32_t kBindableButtons[] = {platform::PadSouth,        platform::PadEast,         platform::PadWest,
                                         platform::PadNorth,        platform::PadLeftShoulder, platform::PadRightShoulder,
                                         platform::PadLeftStick,    platform::PadRightStick};

struct BindingsRecord {
  int waitingFor = -1;         // the action waiting for a key, -1 for none
  bool confirmReleased = false;  // the key that opened the wait has been let go
};
// Outlives the single frame: a wait lasts over many calls of RunBindingsMenu, until a binding, a
// cancel or ResetBindingsMenu clears it.
BindingsRecord page;

std::string Describe(int action) {
  std::string text;
  for (uint32_t key : platform::BoundKeys(action)) {
    const std::string name = platform::KeyName(key);
    // A key without a name is left out, and takes no separator with it.
    if (name.empty()) continue;
    if (!text.empty()) text += ", ";
    text += name;
  }
  for (uint32_t button = 0; button < platform::PadButtonCount; ++button) {
    // The bound buttons are a bit mask: button 3 is tested with the value 8.
    if (!(platform::BoundPadButtons(action) & (1u << button))) continue;
    text += " / pad " + platform::PadButtonName(button);
  }
  return text.empty() ? "なし" : text;
}

// The key or button pressed since the wait began, once the confirming key
// was let go; false while nothing was.
bool TakeNewPress(uint32_t& code, bool& pad) {
  // Enter opened the wait and may still be down. Until it is let go, recorded presses are thrown
  // away, or Enter would bind itself at once; after that, Enter can be chosen like another key.
  if (!MenuKeyHeld(platform::vk::Return)) page.confirmReleased = true;
  if (!page.confirmReleased) {
    elInputState.lastKeyPressed = 0;
    return false;
  }
  if (elInputState.lastKeyPressed != 0) {
    code = elInputState.lastKeyPressed;
    // Taking the press clears it, so the next frame does not see it again.
    elInputState.lastKeyPressed = 0;
    pad = false;
    return true;
  }
  // An action with no controller setting accepts keys only.
  if (platform::ActionSettingKey(page.waitingFor, true).empty()) return false;
  // A key in the same frame comes first; among several held buttons, the earliest in the table
  // wins.
  for (uint32_t button : kBindableButtons) {
    if (platform::GamepadButtonHeld(button)) {
      code = button;
      pad = true;
      return true;
    }
  }
  return false;
}

}  // namespace

bool BindAction(int action, uint32_t code, bool pad) {
  const std::string key = platform::ActionSettingKey(action, pad);
  const std::string name = pad ? platform::PadButtonName(code) : platform::KeyName(code);
  if (key.empty() || name.empty()) return false;
  // With settings writes off nothing is bound, yet the answer is true: the press itself was
  // acceptable.
  if (!SettingsWritesEnabled()) return true;
  std::string why;
  if (!platform::WriteSettings({{key, name}}, why)) {
    std::fprintf(stderr, "pokopoko: the controls cannot be saved: %s\n", why.c_str());
    return false;
  }
  // Done only after a successful write, because the bindings in force are read back from the
  // settings.
  platform::ReloadKeyBindings();
  return true;
}

void ResetBindingsMenu() { page = BindingsRecord{}; }

bool RunBindingsMenu(const MenuPresses& presses, int32_t& cursor, int still) {
  bool leave = false;
  if (page.waitingFor >= 0) {
    uint32_t code = 0;
    bool pad = false;
    if (presses.back) {
      // Cancelling ends the wait but stays on the page; `leave` is set only in the branch without
      // a wait.
      page = BindingsRecord{};
    } else if (TakeNewPress(code, pad) && code != platform::vk::Escape) {
      BindAction(page.waitingFor, code, pad);
      page = BindingsRecord{};
    }
  } else {
    MenuItem choices[kBackItem + 1];
    // StepMenuCursor looks only at whether an item is enabled, so the labels can stay blank here.
    for (MenuItem& choice : choices) choice = {""};
    cursor = StepMenuCursor(cursor, choices, kBackItem + 1, presses);
    leave = presses.back || (presses.confirm && cursor == kBackItem);
    if (presses.confirm && cursor < kBackItem) {
      page.waitingFor = cursor;
      page.confirmReleased = false;
      // Drops a press recorded before the wait began.
      elInputState.lastKeyPressed = 0;
    }
  }

  // The menu items point into these strings, so they must live until DrawMenu has run.
  std::string lines[ActionCount];
  MenuItem items[ActionCount + 1];
  for (int a = 0; a < ActionCount; ++a) {
    lines[a] = std::string(kActionLabels[a]) + "  " + Describe(a);
    items[a] = {lines[a].c_str()};
  }
  items[kBackItem] = {"もどる"};
  DrawStill(still);
  DimScreen();
  elDraw::HalfFillRect(120, 30, 680, 570, platform::PackRgb(10, 20, 80));
  DrawCentredText(400, 44, "操作の設定", 32, TextRgb(255, 230, 120), true);
  DrawMenu(400, 110, items, kBackItem + 1, cursor);
  const char* hint = page.waitingFor >= 0 ? "新しいキーかボタンを押してください（Esc でやめる）"
                                          : "Enter で変える    Esc でもどる";
  DrawCentredText(400, 470, hint, 18, TextRgb(255, 255, 255), false);
  elDraw::Present();
  return leave;
}
