/*
 * Loads the dragon fight's pictures into one shared set of sheet numbers and draws single cells
 * from a sheet laid out as a grid. LoadFightArt has to run before the numbers FightArt hands out
 * are of use.
 */
#include "shell/adventure/dragon_art.h"

#include "el/draw/el_draw.h"

namespace {

DragonArt art;
constexpr int kPlacement = 2;

}  // namespace

const DragonArt& FightArt() { return art; }

void LoadFightArt() {
  // Every sheet is keyed by its own top-left pixel.
  elDraw::SetCornerColorKey();
  art.fire = elDraw::LoadObject("bmp\\boss01\\dragon_fire.bmp", kPlacement);
  art.hurtHead = elDraw::LoadObject("bmp\\boss01\\dragon_hurt.bmp", kPlacement);
  art.wings[0] = elDraw::LoadObject("bmp\\boss01\\dragon_haba00.bmp", kPlacement);
  art.wings[1] = elDraw::LoadObject("bmp\\boss01\\dragon_haba01.bmp", kPlacement);
  art.wings[2] = elDraw::LoadObject("bmp\\boss01\\dragon_haba02.bmp", kPlacement);
  art.endingHall = elDraw::LoadObject("bmp\\ending_hall.bmp", kPlacement);
}

// Half a cell is taken off each way, so (cx, cy) is the middle; row and column count from 0.
void DrawFireCell(int sheet, int row, int column, float cx, float cy) {
  const int left = column * kFireCell, top = row * kFireCell;
  elDraw::Draw(static_cast<int>(cx) - kFireCell / 2, static_cast<int>(cy) - kFireCell / 2, sheet, left, top,
               left + kFireCell, top + kFireCell);
}
