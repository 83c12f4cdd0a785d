/*
 * Shows a new player the controls not yet used and the area a swing covers. NoteControlsUsed turns
 * the frame's input and event counts into lasting flags, and DrawControlHints drops a hint once
 * its flag is set. It must run before BeginEventFrame clears those counts. The reach is drawn only
 * while a launchable member passes the swing test.
 */
#include "shell/adventure/first_room_aids.h"

#include <algorithm>
#include <string>

#include "actors/party/party.h"
#include "actors/party/player.h"
#include "el/draw/draw_effects.h"
#include "el/draw/el_draw.h"
#include "el/text/el_text.h"
#include "platform/key_bindings.h"
#include "shell/adventure/edition_rules.h"
#include "shell/adventure/hud.h"
#include "shell/adventure/hud_sheet.h"
#include "shell/adventure/screens/menu.h"
#include "shell/game_controls.h"

namespace {

constexpr int kControls = static_cast<int>(Control::Count);
constexpr int kMemberBox = 48;  // the box the swing tests a member with

bool used[kControls] = {};

// A member still reeling from a blow has knockPhase below 2 and cannot be launched, whatever its
// state.
bool Launchable(int k) {
  const int32_t state = memberState[k];
  return state != Absent && state != Flying && state != Rush && state != Carried &&
         partyMembers[k].knockPhase == 2;
}

// The first key bound to an action, as the settings file names it.
std::string KeyOf(int action) {
  // Keys without a name are passed over, so the hint shows the first one that can be printed, or ?
  // when there is none.
  for (uint32_t key : platform::BoundKeys(action)) {
    std::string name = platform::KeyName(key);
    if (name.empty()) continue;
    for (char& c : name) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return name;
  }
  return "?";
}

// Lays the sheet's tint tile over the rectangle at `alpha`, tile by tile.
void Tint(int sheet, int left, int top, int right, int bottom, float alpha) {
  const hud_sheet::Cell& t = hud_sheet::kReachTint;
  for (int y = top; y < bottom; y += t.h) {
    for (int x = left; x < right; x += t.w) {
      // The last tile of a row or column is cut to fit: a 40-pixel width takes tiles of 16, 16 and
      // 8.
      const int w = std::min(t.w, right - x), h = std::min(t.h, bottom - y);
      elDraw::DrawAlpha(x, y, alpha, sheet, t.x, t.y, t.x + w, t.y + h);
    }
  }
}

}  // namespace

void NoteControlsUsed() {
  if (player.keyCode != 0) used[static_cast<int>(Control::Walk)] = true;
  if (EventCount(GameEvent::Swing) > 0) used[static_cast<int>(Control::Swing)] = true;
  if (EventCount(GameEvent::PartyCalled) > 0) used[static_cast<int>(Control::Call)] = true;
  // The dash phase alone is not enough; the player's key code must be set in the same frame too.
  if (dashKeyPhase == 3 && player.keyCode != 0) used[static_cast<int>(Control::Dash)] = true;
}

bool ControlUsed(Control control) {
  const int i = static_cast<int>(control);
  return i >= 0 && i < kControls && used[i];
}

bool MemberInSwingReach() {
  for (int k = 0; k < MemberCount; ++k) {
    if (!Launchable(k)) continue;
    const PartyMember& m = partyMembers[k];
    if (SwingReachTest(player.facing, static_cast<int32_t>(m.x), static_cast<int32_t>(m.y), kMemberCell,
                       kMemberCell, kMemberBox, kMemberBox) > 0) {
      return true;
    }
  }
  return false;
}

void DrawSwingReach() {
  if (player.controlMode != 1 || player.inputLock != 0 || !MemberInSwingReach()) return;
  SwingReachBox boxes[2];
  const int count = SwingReachBoxes(player.facing, kMemberBox, kMemberBox, boxes, 2);
  // The boxes are offsets from a point 48 pixels right of and below the player's position.
  const int cx = static_cast<int>(player.x) + 48, cy = static_cast<int>(player.y) + 48;
  const int sheet = HudSheetObject();
  if (sheet < 0) return;
  // A pale gold wash where a member's centre must stand, its edge brighter.
  for (int i = 0; i < count; ++i) {
    const int l = cx + boxes[i].left, t = cy + boxes[i].top, r = cx + boxes[i].right, b = cy + boxes[i].bottom;
    Tint(sheet, l, t, r, b, 0.2f);
    Tint(sheet, l, t, r, t + 1, 0.5f);
    Tint(sheet, l, b - 1, r, b, 0.5f);
    // The side strips skip the top and bottom rows, which are tinted already; overlapping would
    // make the corners brighter.
    Tint(sheet, l, t + 1, l + 1, b - 1, 0.5f);
    Tint(sheet, r - 1, t + 1, r, b - 1, 0.5f);
  }
}

void DrawControlHints() {
  std::string line;
  auto add = [&line](Control control, const std::string& text) {
    if (ControlUsed(control)) return;
    if (!line.empty()) line += "    ";
    line += text;
  };
  add(Control::Walk, "歩く: 矢印キー");
  add(Control::Swing, "振る: " + KeyOf(ActionSwing));
  add(Control::Call, "呼ぶ: " + KeyOf(ActionCall));
  add(Control::Dash, "ダッシュ: " + KeyOf(ActionDash) + " ＋ 歩く");
  if (line.empty()) return;
  const bool swingTip = !ControlUsed(Control::Swing);
  // The swing tip needs a second line, so the band starts 20 pixels higher and keeps its foot at
  // 582.
  const int top = swingTip ? 538 : 558;
  elDraw::HalfFillRect(226, top, 776, 582, 0);
  DrawText(236, top + 4, line.c_str(), 15, TextRgb(255, 250, 220));
  if (swingTip) DrawText(236, top + 24, "右手側に立つ仲間を振ると、向いた方へ飛んでいく", 14, TextRgb(200, 225, 255));
}

// With 0.95 seconds left the product is 9.5, cut to 9, odd, so she is hidden; at 0.85 it is 8 and
// she shows.
bool PrincessBlinksOutInGrace() {
  const float left = GraceLeft();
  // The rhythm of the game's own blink: out every other tenth of a second.
  return left > 0.0f && static_cast<int>(left * 10.0f) % 2 == 1;
}

void ResetFirstRoomAids() {
  for (bool& u : used) u = false;
}
