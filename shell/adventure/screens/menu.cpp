/*
 * Holds what the menu screens share: key presses, cursor movement and the drawing of text, item
 * lists and backgrounds. ReadMenuPresses turns held keys into single presses by comparing them
 * with the previous reading in `held`, and StepMenuCursor turns those presses into a cursor
 * position that DrawMenu highlights. The drawing functions only add to the current frame;
 * presenting it is left to the screen that calls them.
 */
#include "shell/adventure/screens/menu.h"

#include "el/draw/el_draw.h"
#include "el/text/el_text.h"
#include "field/stage.h"
#include "platform/keys.h"
#include "platform/pixels.h"
#include "platform/window.h"
#include "shell/game_objects.h"
#include "shell/menu_keys.h"

namespace {

constexpr int kItemHeight = 44;
constexpr int kItemText = 28;

struct MenuKeys {
  bool up = false, down = false, left = false, right = false, confirm = false, back = false;
};
// The keys as last read, shared by all the menus.
MenuKeys held;

MenuKeys KeysNow() {
  MenuKeys now;
  now.up = platform::IsKeyDown(platform::vk::Up);
  now.down = platform::IsKeyDown(platform::vk::Down);
  now.left = platform::IsKeyDown(platform::vk::Left);
  now.right = platform::IsKeyDown(platform::vk::Right);
  now.confirm = MenuKeyHeld(platform::vk::Return);
  now.back = MenuKeyHeld(platform::vk::Escape);
  return now;
}

}  // namespace

// Meant for one call a frame: a second call would find the keys already held and report no press.
MenuPresses ReadMenuPresses() {
  const MenuKeys now = KeysNow();
  MenuPresses presses;
  presses.up = now.up && !held.up;
  presses.down = now.down && !held.down;
  presses.left = now.left && !held.left;
  presses.right = now.right && !held.right;
  presses.confirm = now.confirm && !held.confirm;
  presses.back = now.back && !held.back;
  held = now;
  return presses;
}

// Marks the keys now down as already seen, so a key held while a screen opens counts only after it
// is let go and pressed again.
void SettleMenuKeys() { held = KeysNow(); }

int StepMenuCursor(int cursor, const MenuItem* items, int count, const MenuPresses& presses) {
  if (count <= 0) return 0;
  auto firstEnabled = [&] {
    for (int i = 0; i < count; ++i) {
      if (items[i].enabled) return i;
    }
    return 0;
  };
  // A cursor off the list or on a disabled item goes to the first enabled one, and this frame's
  // press is not applied.
  if (cursor < 0 || cursor >= count || !items[cursor].enabled) return firstEnabled();
  // Down wins when both directions are pressed.
  const int step = presses.down ? 1 : presses.up ? -1 : 0;
  if (step == 0) return cursor;
  int next = cursor;
  for (int tries = 0; tries < count; ++tries) {
    // Adding count keeps the value from going negative: with 3 items, up from 0 gives 2. Disabled
    // items are stepped over.
    next = (next + step + count) % count;
    if (items[next].enabled) return next;
  }
  return cursor;
}

// The text is centred in a box reaching 400 pixels to either side of centreX and twice the text
// height tall.
void DrawCentredText(int centreX, int top, const char* text, int height, uint32_t colour, bool bold) {
  BeginText(1, height, 0, bold ? 1 : 0, 0, 0);
  SetTextColors(TextRgb(0, 0, 0), 0, 1);
  // A dark copy one pixel down and right keeps the text readable over the map.
  PutTextInRect(centreX - 400 + 2, top + 2, centreX + 400 + 2, top + height * 2 + 2, text, 1);
  SetTextColors(colour, 0, 1);
  PutTextInRect(centreX - 400, top, centreX + 400, top + height * 2, text, 1);
  EndText();
}

void DrawText(int left, int top, const char* text, int height, uint32_t colour) {
  BeginText(1, height, 0, 0, 0, 0);
  SetTextColors(TextRgb(0, 0, 0), 0, 1);
  PutText(left + 1, top + 1, text);
  SetTextColors(colour, 0, 1);
  PutText(left, top, text);
  EndText();
}

void DrawMenu(int centreX, int top, const MenuItem* items, int count, int cursor) {
  for (int i = 0; i < count; ++i) {
    const int y = top + i * kItemHeight;
    if (i == cursor) {
      // The bar is 40 pixels tall in a row of 44, so it stays clear of the next row's bar.
      elDraw::HalfFillRect(centreX - 190, y - 4, centreX + 190, y + kItemHeight - 8, platform::PackRgb(40, 60, 160));
      DrawCentredText(centreX - 172, y, "▶", kItemText, TextRgb(255, 230, 120), true);
    }
    // Disabled is tested first, so such an item stays grey even under the cursor.
    const uint32_t colour = !items[i].enabled ? TextRgb(110, 110, 110)
                            : i == cursor     ? TextRgb(255, 240, 160)
                                              : TextRgb(230, 230, 230);
    DrawCentredText(centreX, y, items[i].label, kItemText, colour, i == cursor);
  }
}

// Can be repeated for a darker picture, as the game-over screen does.
void DimScreen() { elDraw::HalfFillRect(0, 0, elDraw::ScreenWidth(), elDraw::ScreenHeight(), 0); }

void DrawStill(int still) {
  elDraw::ClearScreen();
  // A negative handle means no picture was kept, and the screen is left cleared.
  if (still >= 0) elDraw::DrawNoKey(0, 0, still, 0, 0, 800, 600);
}

void DrawMapFrom(int cameraX, int cameraY) {
  for (int i = 0; i < kRoomsAcross; ++i) {
    for (int j = 0; j < kRoomsDown; ++j) {
      // Room (i, j) lies at its map position less the camera's, so the room at the camera's origin
      // fills the screen from 0, 0.
      elDraw::DrawNoKey(i * kRoomWidth - cameraX, j * kRoomHeight - cameraY, ObjRooms[i][j], 0, 0, kRoomWidth,
                        kRoomHeight);
    }
  }
}
