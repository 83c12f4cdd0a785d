// The scroll screen: a tall picture over a drifting tiled background,
// steered with the arrow keys while it is shown.
#include "el/draw/draw_layer.h"
#include "el/system/el_system.h"
#include "platform/keys.h"

namespace elDraw {

namespace {

struct ScrollScreenState {
  bool shown = false;
  int32_t picture = 0;
  int32_t tile = 0;
  float position = 0;  // picture row shown at the top of the clip rectangle
  int32_t limit = 0;   // height of the scrolling range; 0: none was set
  float tileOffsetX = 0;
  float tileOffsetY = 0;
};
ScrollScreenState Scroll;

void DrawTiles() {
  const int offsetX = static_cast<int>(Scroll.tileOffsetX);
  const int offsetY = static_cast<int>(Scroll.tileOffsetY);
  for (int i = 0; i <= 10; ++i) {
    for (int j = 0; j <= 10; ++j) Draw(64 * i + offsetX, 48 * j + offsetY, Scroll.tile, 0, 0, 64, 48);
  }
  Scroll.tileOffsetX -= 10 * FrameStep;
  Scroll.tileOffsetY -= 10 * FrameStep;
  if (Scroll.tileOffsetX <= -64) Scroll.tileOffsetX += 64;
  if (Scroll.tileOffsetY <= -48) Scroll.tileOffsetY += 48;
}

void SteerByKey() {
  switch (elInputState.scrollScreenKey) {
    case platform::vk::Up: Scroll.position -= 100 * FrameStep; break;
    case platform::vk::Left: Scroll.position -= 300 * FrameStep; break;
    case platform::vk::Down: Scroll.position += 100 * FrameStep; break;
    case platform::vk::Right: Scroll.position += 300 * FrameStep; break;
  }
  // The upper bound is applied last, so a range shorter than the clip
  // height leaves the position negative (and the picture undrawn).
  if (Scroll.position < 0) Scroll.position = 0;
  const float highest = static_cast<float>(
      static_cast<int64_t>(Scroll.limit) - (static_cast<int64_t>(ClipRect.bottom) - ClipRect.top));
  if (Scroll.position > highest) Scroll.position = highest;
}

}  // namespace

void ClearScrollScreenObjects() {
  Scroll.picture = 0;
  Scroll.tile = 0;
}

void DrawScrollScreen() {
  DrawTiles();
  const int s = static_cast<int>(Scroll.position);
  Draw(ClipRect.left, ClipRect.top, Scroll.picture, 0, s, ClipRect.right - ClipRect.left,
       s + ClipRect.bottom - ClipRect.top);
  SteerByKey();
}

void SetScrollScreen(const std::string& picture, const std::string& tile, int limit) {
  SetColorKey(0);
  if (Scroll.picture == 0) {
    Scroll.picture = LoadObject(picture, 2);
    Scroll.tile = LoadObject(tile, 2);
  } else {
    SwapObject(picture, Scroll.picture, 2);
    SwapObject(tile, Scroll.tile, 2);
  }
  Scroll.position = 0;
  Scroll.limit = limit;
}

void ToggleScrollScreen() {
  if (Scroll.shown) {
    Scroll.shown = false;
  } else if (Scroll.limit != 0) {
    Scroll.shown = true;
  }
}

bool ScrollScreenShown() { return Scroll.shown; }

}  // namespace elDraw
