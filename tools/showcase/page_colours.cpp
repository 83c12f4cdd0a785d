// Colour filters of the princess over the tile backdrop: mirror images,
// smoothing, channel masks, brightness, darkness, blur and grey.
#include <cmath>

#include "el/draw/el_draw.h"
#include "showcase.h"

namespace {

void Draw(int frame) {
  DrawTileBackdrop();
  const ShowcasePictures& p = Pictures();
  const int o = p.princessEffect;
  const CellRect c = PrincessCell(frame / 8 % 4, 0);
  const float t = 0.5f - 0.5f * std::cos(static_cast<float>(frame) * 3.14159265f / 60.0f);
  const int level = static_cast<int>(t * 31.0f);
  // Captions only: the positions repeat those in the draw calls below, so moving a picture means
  // changing both places.
  struct Shown {
    const char* label;
    int x, y;
  };
  const Shown shown[] = {
      {"DrawFlip 0..3", 20, 40},     {"DrawSmooth", 330, 40},     {"DrawChannels", 490, 40},
      {"DrawBright", 650, 40},       {"DrawBrightRGB", 20, 300},  {"DrawDark", 180, 300},
      {"DrawDarkRGB", 340, 300},     {"DrawBlur", 500, 300},      {"DrawGrey", 660, 300},
  };
  // Two by two: mode 3 goes to x = 20 + 150 = 170, y = 60 + 100 = 160.
  for (int mode = 0; mode < 4; ++mode) {
    elDraw::DrawFlip(20 + (mode % 2) * 150, 60 + (mode / 2) * 100, mode, o, c.left, c.top, c.right, c.bottom);
  }
  elDraw::DrawSmooth(330, 60, o, c.left, c.top, c.right, c.bottom);
  // The first switch flips every 20 frames and the second every 40, so their four combinations
  // pass in 80 frames; the third stays on.
  elDraw::DrawChannels(490, 60, frame / 20 % 2, frame / 40 % 2, 1, o, c.left, c.top, c.right, c.bottom);
  elDraw::DrawBright(650, 60, 0.3f + 1.2f * t, o, c.left, c.top, c.right, c.bottom);
  elDraw::DrawBrightRGB(20, 320, 1.0f, t, 1.0f - t, o, c.left, c.top, c.right, c.bottom);
  elDraw::DrawDark(180, 320, level, o, c.left, c.top, c.right, c.bottom);
  elDraw::DrawDarkRGB(340, 320, 31, level, 31 - level, o, c.left, c.top, c.right, c.bottom);
  // Level 0..31 gives 1 + level / 4, that is 1 to 8, so the argument never reaches 0.
  elDraw::DrawBlur(500, 320, 1 + level / 4, o, c.left, c.top, c.right, c.bottom);
  elDraw::DrawGrey(660, 320, o, c.left, c.top, c.right, c.bottom);
  // Top-row captions sit lower, at 40 + 220 = 260, to leave room for the second row of flipped
  // pictures starting at 160. The bottom row's come at 300 + 110 = 410.
  for (const Shown& s : shown) Caption(s.x, s.y + (s.y == 40 ? 220 : 110), s.label);
}

}  // namespace

extern const ShowcasePage ColoursPage = {"colours", nullptr, Draw, nullptr, 50};
