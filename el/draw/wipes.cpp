// Screen wipes drawn by the presentation: the pattern wipe (ten 64 x 48
// frames tiled over the screen) and the slide and line wipes 1 to 12, which
// copy from the Screen sprite (object 1).
#include <cstdlib>

#include "el/draw/draw_layer.h"

namespace elDraw {

namespace {

constexpr int kScreenSprite = 1;
constexpr int kLastFrame = 10;

struct WipeState {
  int32_t counter = 0;  // 0 idle, else the wipe's frame number 1..10
  int32_t step = 0;     // +1 closing, -1 opening
  int32_t pattern = 0;  // object number of the 640 x 48 pattern strip
  int32_t type = 0;     // 0 pattern, 1..12 the slide and line wipes
  int32_t length = 0;   // N of types 2..12
};
WipeState Wipe;

void CopyScreenSprite(int x, int y, int left, int top, int right, int bottom) {
  DrawNoKey(x, y, kScreenSprite, left, top, right, bottom);
}

void DrawPatternFrame() {
  const int f = Wipe.counter - 1;
  for (int i = 0; i < 10; ++i) {
    for (int j = 0; j < 10; ++j) Draw(64 * i, 48 * j, Wipe.pattern, 64 * f, 0, 64 * f + 64, 48);
  }
}

// Horizontal shift of a row or band in types 3 and 4; 0 when the modulus
// has run out (a length below 10 lets the counter pass it).
int RandomShift(int n, int c) {
  const int modulus = 2 * (n - c) + 2;
  if (modulus <= 0) return 0;
  return std::rand() % modulus - (n - c + 1);
}

void DrawRows(int c, bool shifted) {
  const int w = DrawLayer.screenWidth, h = DrawLayer.screenHeight;
  for (int y = 0; y < h; ++y) {
    if (y % c == 0) continue;
    const int x = shifted ? RandomShift(Wipe.length, c) : 0;
    CopyScreenSprite(x, y, 0, y, w, y + 1);
  }
}

void DrawBands(int c, bool shifted) {
  const int w = DrawLayer.screenWidth, h = DrawLayer.screenHeight, n = Wipe.length;
  for (int y = 0; y < h; y += n) {
    const int x = shifted ? RandomShift(n, c) : 0;
    CopyScreenSprite(x, y, 0, y, w, y + c + 1);
  }
}

void DrawSlideFrame() {
  const int c = Wipe.counter, n = Wipe.length;
  const int w = DrawLayer.screenWidth, h = DrawLayer.screenHeight;
  if (Wipe.type >= 2 && n < 1) return;
  const int left = n - c + 1;  // steps still to go
  switch (Wipe.type) {
    case 1: DrawRows(c, false); break;
    case 2: DrawBands(c, false); break;
    case 3: DrawRows(c, true); break;
    case 4: DrawBands(c, true); break;
    case 5: CopyScreenSprite(0, (-h / n) * left, 0, 0, w, h); break;
    case 6: CopyScreenSprite(0, (h / n) * left, 0, 0, w, h); break;
    case 7: CopyScreenSprite((-w / n) * left, 0, 0, 0, w, h); break;
    case 8: CopyScreenSprite((w / n) * left, 0, 0, 0, w, h); break;
    case 9:
      CopyScreenSprite(0, ((-h) / 2 / n) * left, 0, 0, w, h / 2);
      CopyScreenSprite(0, h / 2 + (h / 2 / n) * left, 0, h / 2, w, h);
      break;
    case 10:
      CopyScreenSprite(((-w) / 2 / n) * left, 0, 0, 0, w / 2, h);
      CopyScreenSprite(w / 2 + (w / 2 / n) * left, 0, w / 2, 0, w, h);
      break;
    case 11: CopyScreenSprite(0, 0, 0, 0, (w / n) * c, h); break;
    case 12: CopyScreenSprite((w / n) * left, 0, (w / n) * left, 0, w, h); break;
  }
}

}  // namespace

void DrawWipeFrame() {
  if (Wipe.type == 0) {
    DrawPatternFrame();
  } else {
    DrawSlideFrame();
  }
}

void AdvanceWipe() {
  Wipe.counter += Wipe.step;
  if ((Wipe.step == -1 && Wipe.counter < 1) || (Wipe.step == 1 && Wipe.counter > kLastFrame)) {
    Wipe.counter = 0;
    Wipe.step = 0;
  }
}

int SetWipePattern(const std::string& name) {
  SetColorKey(0);
  Wipe.pattern = LoadObject(name, 2);
  return Wipe.pattern;
}

int SetWipe(int type, int length) {
  if (type < 0 || type > 12) return 0;
  if (type >= 2 && length < 1) return 0;
  Wipe.type = type;
  Wipe.length = length;
  return 1;
}

void WipeOut() {
  Wipe.counter = 1;
  Wipe.step = 1;
}

void WipeIn() {
  Wipe.counter = kLastFrame;
  Wipe.step = -1;
}

int WipeCounter() { return Wipe.counter; }

int WipeStep() { return Wipe.step; }

}  // namespace elDraw
