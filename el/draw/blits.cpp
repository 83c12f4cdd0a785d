// Rectangle copies between pictures and the back buffer, clipped against
// the layer's clip rectangle. The surfaces refuse whatever still reaches
// outside them after the clipping, so nothing is read or written out of
// bounds.
#include <climits>

#include "el/draw/draw_layer.h"

elClipRect ClipRect;

namespace elDraw {

namespace {

bool FitsInt(int64_t v) { return v >= INT_MIN && v <= INT_MAX; }

// Runs the platform copy and answers a lost surface with a restore; the copy
// itself is not repeated.
void CopyOrRestore(platform::Surface& dst, int x, int y, const platform::Surface& src,
                   const platform::Rect& rect, bool keyed) {
  if (platform::Blit(dst, x, y, src, rect, keyed) == platform::BlitResult::Lost) RestoreAll();
}

void ClippedCopy(platform::Surface& dst, int x, int y, const platform::Surface& src, int left,
                 int top, int right, int bottom, bool keyed) {
  int64_t dx = x, dy = y, l = left, t = top, r = right, b = bottom;
  const elClipRect clip = ClipRect;
  if (dx + (r - l) > clip.right) r = l + clip.right - dx;
  if (dy + (b - t) > clip.bottom) b = t + clip.bottom - dy;
  if (dx < clip.left) {
    l += clip.left - dx;
    dx = clip.left;
  }
  if (dy < clip.top) {
    t += clip.top - dy;
    dy = clip.top;
  }
  if (r < l || b < t) return;
  if (!FitsInt(dx) || !FitsInt(dy) || !FitsInt(l) || !FitsInt(t) || !FitsInt(r) || !FitsInt(b)) {
    return;  // so far outside every surface that the copy would be refused
  }
  CopyOrRestore(dst, static_cast<int>(dx), static_cast<int>(dy), src,
                platform::Rect{static_cast<int>(l), static_cast<int>(t), static_cast<int>(r),
                               static_cast<int>(b)},
                keyed);
}

void DrawToBackBuffer(int x, int y, int object, int left, int top, int right, int bottom,
                      bool keyed) {
  platform::Surface* src = ObjectSurface(object);
  platform::Surface* back = BackBuffer();
  if (!src || !back) return;
  ClippedCopy(*back, x, y, *src, left, top, right, bottom, keyed);
}

void DrawBetweenObjects(int destination, int x, int y, int source, int left, int top, int right,
                        int bottom, bool keyed) {
  platform::Surface* dst = ObjectSurface(destination);
  platform::Surface* src = ObjectSurface(source);
  if (!dst || !src) return;
  ClippedCopy(*dst, x, y, *src, left, top, right, bottom, keyed);
}

}  // namespace

void Draw(int x, int y, int object, int left, int top, int right, int bottom) {
  DrawToBackBuffer(x, y, object, left, top, right, bottom, true);
}

void DrawNoKey(int x, int y, int object, int left, int top, int right, int bottom) {
  DrawToBackBuffer(x, y, object, left, top, right, bottom, false);
}

void DrawToObject(int destination, int x, int y, int source, int left, int top, int right,
                  int bottom) {
  DrawBetweenObjects(destination, x, y, source, left, top, right, bottom, true);
}

void DrawToObjectNoKey(int destination, int x, int y, int source, int left, int top, int right,
                       int bottom) {
  DrawBetweenObjects(destination, x, y, source, left, top, right, bottom, false);
}

void CopyScreenToObject(int object, int left, int top, int right, int bottom) {
  platform::Surface* dst = ObjectSurface(object);
  platform::Surface* back = BackBuffer();
  if (!dst || !back) return;
  CopyOrRestore(*dst, 0, 0, *back, platform::Rect{left, top, right, bottom}, false);
}

void SetClip(int left, int top, int right, int bottom) { ClipRect = {left, top, right, bottom}; }

}  // namespace elDraw
