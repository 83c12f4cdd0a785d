// The window icon: the princess's face on a rounded pastel tile.
#include "palette.h"
#include "sprite_shapes.h"
#include "sprites.h"
#include "sprites_internal.h"

namespace art {

bool WriteIcon(const std::string& path) {
  const int size = 32;
  Sprite tile(size, size);
  Mask back(size, size);
  AddRect(back, 2, 0, 30, 32);
  AddRect(back, 0, 2, 32, 30);
  AddCircle(back, 2, 2, 2);
  AddCircle(back, 30, 2, 2);
  AddCircle(back, 2, 30, 2);
  AddCircle(back, 30, 30, 2);
  constexpr Tone kTile{{255, 236, 246}, {255, 208, 230}, {236, 170, 206}, {150, 90, 140}};
  PaintBevel(tile, back, kTile, 2);
  tile.Over(PrincessPortrait(size, 0.78));
  Canvas out(size, size, {150, 90, 140});
  tile.StampInto(out, 0, 0);
  return out.WriteBmp(path);
}

}  // namespace art
