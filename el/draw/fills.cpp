// Solid fills of the back buffer and of pictures, and the 50 % colour
// overlay. Each fill answers 1 when it was carried out, 0 when it was
// refused (rectangle outside the surface, lost surface, layer not set up).
#include <algorithm>
#include <climits>

#include "el/draw/draw_layer.h"

namespace elDraw {

namespace {

int FillSurface(platform::Surface* surface, int64_t left, int64_t top, int64_t right,
                int64_t bottom, uint16_t colour) {
  if (!surface) return 0;
  // Bands of FrameRect at the ends of the int range lie outside every surface.
  for (int64_t v : {left, top, right, bottom}) {
    if (v < INT_MIN || v > INT_MAX) return 0;
  }
  const platform::Rect rect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                            static_cast<int>(bottom)};
  return platform::Fill(*surface, rect, colour) ==
                 platform::BlitResult::Ok
             ? 1
             : 0;
}

uint16_t WhiteColour() { return static_cast<uint16_t>(PixelFormat.fullMask); }

}  // namespace

int ClearScreen() {
  return FillSurface(BackBuffer(), 0, 0, DrawLayer.screenWidth, DrawLayer.screenHeight, 0);
}

int ClearObject(int object) {
  platform::Surface* surface = ObjectSurface(object);
  if (!surface) return 0;
  const elDrawObject& entry = ObjectTable[object];
  return FillSurface(surface, 0, 0, entry.width, entry.height, 0);
}

int ClearRect(int left, int top, int right, int bottom) {
  return FillSurface(BackBuffer(), left, top, right, bottom, 0);
}

int FrameRect(int left, int top, int right, int bottom) {
  platform::Surface* back = BackBuffer();
  const int64_t l = left, t = top, r = right, b = bottom;
  const int topBand = FillSurface(back, l, t, r, t + 1, 0);
  const int bottomBand = FillSurface(back, l, b - 1, r, b, 0);
  const int leftBand = FillSurface(back, l, t, l + 1, b, 0);
  const int rightBand = FillSurface(back, r - 1, t, r, b, 0);
  return topBand & bottomBand & leftBand & rightBand;
}

int WhiteScreen() {
  return FillSurface(BackBuffer(), 0, 0, DrawLayer.screenWidth, DrawLayer.screenHeight,
                     WhiteColour());
}

int WhiteRect(int left, int top, int right, int bottom) {
  return FillSurface(BackBuffer(), left, top, right, bottom, WhiteColour());
}

int FillRect(int left, int top, int right, int bottom, uint16_t colour) {
  return FillSurface(BackBuffer(), left, top, right, bottom, colour);
}

int HalfFillRect(int left, int top, int right, int bottom, uint16_t colour) {
  platform::Surface* back = BackBuffer();
  if (!back) return 0;
  // The clip rectangle may reach past the back buffer; the pixels touched
  // never do.
  right = std::min({right, ClipRect.right, back->width});
  bottom = std::min({bottom, ClipRect.bottom, back->height});
  left = std::max({left, ClipRect.left, 0});
  top = std::max({top, ClipRect.top, 0});
  if (right < left || bottom < top) return 1;
  int pitch = 0;
  uint16_t* pixels = platform::Lock(*back, pitch);
  if (!pixels) return 0;
  const uint32_t halfMask = PixelFormat.halfMask;
  const uint32_t half = (static_cast<uint32_t>(colour) >> 1) & halfMask;
  const int rowPixels = pitch / 2;
  for (int y = top; y < bottom; ++y) {
    uint16_t* row = pixels + static_cast<size_t>(y) * rowPixels;
    for (int x = left; x < right; ++x) {
      row[x] = static_cast<uint16_t>(((row[x] >> 1) & halfMask) + half);
    }
  }
  platform::Unlock(*back);
  return 1;
}

}  // namespace elDraw
