// The game's pictures for the showcase pages, and the shared backdrop and
// captions.
#include <algorithm>

#include "el/draw/el_draw.h"
#include "el/text/el_text.h"
#include "showcase.h"

namespace {

constexpr int kPlacement = 2;
ShowcasePictures pictures;

// A copy of a keyed picture for the effect copies: key pixels become 0 and
// opaque pixels of value 0 the darkest blue.
int EffectCopyOf(int object) {
  const elDrawObject& entry = ObjectTable[object];
  if (!entry.surface) return 0;
  const int copy = elDraw::CreateObject(entry.width, entry.height, kPlacement);
  if (copy <= 0) return 0;
  elDraw::DrawToObjectNoKey(copy, 0, 0, object, 0, 0, entry.width, entry.height);
  platform::Surface* surface = ObjectTable[copy].surface;
  if (!surface) return copy;
  const uint16_t key = entry.surface->hasKey ? entry.surface->key : 0;
  int pitch = 0;
  uint16_t* pixels = platform::Lock(*surface, pitch);
  if (!pixels) return copy;
  for (int y = 0; y < surface->height; ++y) {
    uint16_t* row = pixels + static_cast<size_t>(y) * (pitch / 2);
    for (int x = 0; x < surface->width; ++x) {
      if (row[x] == key) {
        row[x] = 0;
      } else if (row[x] == 0) {
        row[x] = 1;
      }
    }
  }
  platform::Unlock(*surface);
  return copy;
}

}  // namespace

const ShowcasePictures& Pictures() { return pictures; }

void LoadPictures() {
  elDraw::SetColorKey(0);
  pictures.tiles = elDraw::LoadObject("BMP\\m_cp.bmp", kPlacement);
  pictures.shockField = elDraw::LoadObject("BMP\\biribiri.bmp", kPlacement);
  pictures.frame = elDraw::LoadObject("BMP\\waku.BMP", kPlacement);
  elDraw::SetCornerColorKey();
  pictures.princess = elDraw::LoadObject("BMP\\princess.bmp", kPlacement);
  pictures.dragonHead = elDraw::LoadObject("bmp\\boss01\\dragon_head.bmp", kPlacement);
  pictures.members[0] = elDraw::LoadObject("BMP\\damenzu_00.bmp", kPlacement);
  pictures.members[1] = elDraw::LoadObject("BMP\\damenzu_01.bmp", kPlacement);
  pictures.members[2] = elDraw::LoadObject("BMP\\damenzu_02.bmp", kPlacement);
  elDraw::SetColorKey(0);
  pictures.princessEffect = EffectCopyOf(pictures.princess);
  pictures.dragonEffect = EffectCopyOf(pictures.dragonHead);
}

CellRect PrincessCell(int column, int row) {
  return CellRect{column * 96, row * 96, column * 96 + 96, row * 96 + 96};
}

void DrawTileBackdrop() {
  // The tile sheet's first two rows of 8 x 8 tiles, repeated in 64 x 16
  // strips over the screen.
  const int tiles = pictures.tiles;
  for (int y = 0; y < 600; y += 16) {
    for (int x = 0; x < 800; x += 64) {
      const int column = ((x / 64) + (y / 16)) % 10;
      elDraw::DrawNoKey(x, y, tiles, column * 64, 0, column * 64 + 64, 16);
    }
  }
}

void Caption(int x, int y, const char* text) { PrintText(x, y, "%s", text); }
