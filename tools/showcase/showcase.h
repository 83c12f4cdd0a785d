#pragma once
// The showcase's page interface and what the pages share.
//
// A page is four plain functions. enter runs when the page comes up, draw
// once per frame on a cleared back buffer (frame counts from 0 at enter,
// FrameStep holds the frame's seconds), leave when another page takes over.
// enter and leave may be null. To add a page, write page_<name>.cpp
// defining `extern const ShowcasePage <name>Page` and add one line to
// page_list.h.
#include <cstdint>

struct ShowcasePage {
  const char* name;          // the title line and the --shot file name
  void (*enter)();
  void (*draw)(int frame);
  void (*leave)();
  int shotFrame = 90;        // the frame --shot writes
};

// The game's pictures, loaded once from the program folder at start-up.
// Sprite sheets keyed by a colour have an effect copy whose key pixels are
// 0, the transparent value of the effect copies (opaque black becomes the
// darkest blue so it stays visible).
struct ShowcasePictures {
  int princess = 0;        // 12 x 8 cells of 96 x 96, corner-keyed
  int princessEffect = 0;  // the same with the background 0
  int tiles = 0;           // the map's tile sheet, 640 x 144
  int dragonHead = 0;      // 3 cells of 180 x 250, corner-keyed
  int dragonEffect = 0;
  int members[3] = {};     // party member sheets, cells of 56 x 56
  int shockField = 0;      // 250 x 250, black-keyed
  int frame = 0;           // the screen frame, 800 x 600
};
const ShowcasePictures& Pictures();
void LoadPictures();

// The princess cell (column, row) as a source rectangle.
struct CellRect {
  int left, top, right, bottom;
};
CellRect PrincessCell(int column, int row);

// A backdrop of the game's tiles over the whole screen, so blends have
// something to mix with.
void DrawTileBackdrop();
// A caption line at (x, y) in small white text on a dark box.
void Caption(int x, int y, const char* text);
