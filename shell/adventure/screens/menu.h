#pragma once
// The adventure's menus: the keys pressed this frame (arrows, confirm,
// back), a vertical list with a cursor, and the text they are drawn with.
#include <cstdint>

struct MenuPresses {
  bool up = false, down = false, left = false, right = false;
  bool confirm = false;  // Return, Space, the controller's south button
  bool back = false;     // Escape, the controller's Start
};

// Keys that went down since the last call (a held key counts once).
MenuPresses ReadMenuPresses();
// Takes every key held now as already pressed, so a key still held from
// the screen before does not act on the next one.
void SettleMenuKeys();

struct MenuItem {
  const char* label;
  bool enabled = true;
};

// Moves the cursor up or down over the enabled items, wrapping around;
// a cursor on a disabled or missing item moves to the first enabled one.
int StepMenuCursor(int cursor, const MenuItem* items, int count, const MenuPresses& presses);

// Draws the items one under the other from (centreX, top), centred, the
// chosen one marked and bright, disabled ones grey.
void DrawMenu(int centreX, int top, const MenuItem* items, int count, int cursor);

// One line of text centred on centreX, `height` pixels high, bold when asked.
void DrawCentredText(int centreX, int top, const char* text, int height, uint32_t colour, bool bold);
// One line of text from (left, top).
void DrawText(int left, int top, const char* text, int height, uint32_t colour);
// Darkens the whole screen by half (menus over the game).
void DimScreen();
// Clears the screen and draws the still of the last play frame over it
// (nothing for a still of -1).
void DrawStill(int still);
// The nine rooms laid out as on the map, seen from the map point
// (cameraX, cameraY) at the screen's top left.
void DrawMapFrom(int cameraX, int cameraY);
