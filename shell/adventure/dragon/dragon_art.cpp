#include "shell/adventure/dragon/dragon_art.h"

#include "el/draw/el_draw.h"
#include "shell/adventure/program_files.h"

namespace {

DragonArt art;
constexpr int kPlacement = 2;

// A missing picture is drawn as nothing, without an error box of its own.
int LoadQuietly(const char* name) {
  return ProgramFileExists(name) ? elDraw::LoadObject(name, kPlacement) : -1;
}

}  // namespace

const DragonArt& FightArt() { return art; }

void LoadFightArt() {
  // Every sheet is keyed by its own top-left pixel.
  elDraw::SetCornerColorKey();
  art.fire = LoadQuietly("bmp\\boss01\\dragon_fire.bmp");
  art.hurtHead = LoadQuietly("bmp\\boss01\\dragon_hurt.bmp");
  art.wings[0] = LoadQuietly("bmp\\boss01\\dragon_haba00.bmp");
  art.wings[1] = LoadQuietly("bmp\\boss01\\dragon_haba01.bmp");
  art.wings[2] = LoadQuietly("bmp\\boss01\\dragon_haba02.bmp");
  art.endingHall = LoadQuietly("bmp\\ending_hall.bmp");
}

void DrawFireCell(int sheet, int row, int column, float cx, float cy) {
  if (sheet < 0) return;
  const int left = column * kFireCell, top = row * kFireCell;
  elDraw::Draw(static_cast<int>(cx) - kFireCell / 2, static_cast<int>(cy) - kFireCell / 2, sheet, left, top,
               left + kFireCell, top + kFireCell);
}
