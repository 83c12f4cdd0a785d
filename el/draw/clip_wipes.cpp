// Clip wipes: screen wipes made by moving the edges of the layer's clip
// rectangle, opening from a line, a point or a slit to the saved clip, or
// closing from the full clip until nothing is visible.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "el/draw/draw_layer.h"
#include "el/system/el_system.h"

namespace elDraw {

namespace {

struct ClipWipeRecord {
  int32_t state = 0;  // 0 idle, 1 opening, 2 closing, -1 closed
  int32_t mode = 0;
  float speed = 0.0f;
  int32_t width = 0;
  elClipRect saved;
  bool opened = false, closed = false;
};
ClipWipeRecord ClipWipe;

// Edges are moved in 64 bits and stored back within the int range.
struct Edges {
  int64_t left, top, right, bottom;
};
Edges EdgesOf(const elClipRect& r) { return Edges{r.left, r.top, r.right, r.bottom}; }
int32_t Narrow(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }
void Store(const Edges& e) {
  ClipRect = elClipRect{Narrow(e.left), Narrow(e.top), Narrow(e.right), Narrow(e.bottom)};
}

int64_t MiddleRow(const Edges& s) { return s.top + (s.bottom - s.top) / 2; }
int64_t MiddleColumn(const Edges& s) { return s.left + (s.right - s.left) / 2; }

// Moves a pair of edges apart by d; true once either reached its target.
bool Outward(int64_t& low, int64_t& high, int64_t lowTarget, int64_t highTarget, int64_t d) {
  if (low <= lowTarget || high >= highTarget) return true;
  low -= d;
  high += d;
  return low <= lowTarget || high >= highTarget;
}

// Moves a pair of edges together by d; true once they met (both are then
// set to the middle).
bool Inward(int64_t& low, int64_t& high, int64_t middle, int64_t d) {
  if (low < high) {
    low += d;
    high -= d;
  }
  if (low < high) return false;
  low = high = middle;
  return true;
}

// Moves edges inward to a slit of [lowTarget, highTarget]; true once there.
bool ToSlit(int64_t& low, int64_t& high, int64_t lowTarget, int64_t highTarget, int64_t d) {
  if (low < lowTarget) low = std::min(low + d, lowTarget);
  if (high > highTarget) high = std::max(high - d, highTarget);
  return low >= lowTarget && high <= highTarget;
}

// The opening's first shape.
Edges OpeningStart(int mode, const Edges& s, int64_t half) {
  Edges e = s;
  const int64_t row = MiddleRow(s), column = MiddleColumn(s);
  switch (mode) {
    case 1: e.top = s.bottom; break;
    case 2: e.bottom = s.top; break;
    case 3: e.left = s.right; break;
    case 4: e.right = s.left; break;
    case 5: e.top = e.bottom = row; break;
    case 6: e.left = e.right = column; break;
    case 7: e.top = e.bottom = row; e.left = e.right = column; break;
    case 8: e.left = column - half; e.right = column + half; e.top = e.bottom = row; break;
    case 9: e.top = row - half; e.bottom = row + half; e.left = e.right = column; break;
  }
  return e;
}

// One opening step; true when the opening is complete.
bool OpenStep(int mode, Edges& e, const Edges& s, int64_t d) {
  switch (mode) {
    case 1: e.top -= d; return e.top <= s.top;
    case 2: e.bottom += d; return e.bottom >= s.bottom;
    case 3: e.left -= d; return e.left <= s.left;
    case 4: e.right += d; return e.right >= s.right;
    case 5: return Outward(e.top, e.bottom, s.top, s.bottom, d);
    case 6: return Outward(e.left, e.right, s.left, s.right, d);
    case 7: {
      // Each pair stops at the saved edges once it gets there.
      if (Outward(e.top, e.bottom, s.top, s.bottom, d)) e.top = s.top, e.bottom = s.bottom;
      if (Outward(e.left, e.right, s.left, s.right, d)) e.left = s.left, e.right = s.right;
      return e.top == s.top && e.bottom == s.bottom && e.left == s.left && e.right == s.right;
    }
    case 8:
      if (!(e.top == s.top && e.bottom == s.bottom)) {
        if (Outward(e.top, e.bottom, s.top, s.bottom, d)) e.top = s.top, e.bottom = s.bottom;
        return false;
      }
      return Outward(e.left, e.right, s.left, s.right, d);
    case 9:
      if (!(e.left == s.left && e.right == s.right)) {
        if (Outward(e.left, e.right, s.left, s.right, d)) e.left = s.left, e.right = s.right;
        return false;
      }
      return Outward(e.top, e.bottom, s.top, s.bottom, d);
  }
  return true;
}

// One closing step; true when nothing is visible any more.
bool CloseStep(int mode, Edges& e, const Edges& s, int64_t d, int64_t half) {
  const int64_t row = MiddleRow(s), column = MiddleColumn(s);
  switch (mode) {
    case 1: e.top = std::min(e.top + d, s.bottom); return e.top >= s.bottom;
    case 2: e.bottom = std::max(e.bottom - d, s.top); return e.bottom <= s.top;
    case 3: e.left = std::min(e.left + d, s.right); return e.left >= s.right;
    case 4: e.right = std::max(e.right - d, s.left); return e.right <= s.left;
    case 5: return Inward(e.top, e.bottom, row, d);
    case 6: return Inward(e.left, e.right, column, d);
    case 7: {
      const bool rows = Inward(e.top, e.bottom, row, d);
      const bool columns = Inward(e.left, e.right, column, d);
      return rows && columns;
    }
    case 8:
      if (!ToSlit(e.left, e.right, column - half, column + half, d)) return false;
      return Inward(e.top, e.bottom, row, d);
    case 9:
      if (!ToSlit(e.top, e.bottom, row - half, row + half, d)) return false;
      return Inward(e.left, e.right, column, d);
  }
  return true;
}

// trunc(FrameStep x speed) + 1, at least 1.
int64_t StepLength() {
  const double v = static_cast<double>(FrameStep) * ClipWipe.speed;
  if (!(v > 0.0)) return 1;
  if (v >= 1e9) return 1000000000;
  return static_cast<int64_t>(v) + 1;
}

}  // namespace

int StartClipWipe(int closing, int mode, float speed, int width) {
  if (ClipWipe.state > 0 || mode < 0 || mode > 9) return 0;
  if (ClipWipe.state == -1) ClipRect = ClipWipe.saved;
  ClipWipe.saved = ClipRect;
  if (mode == 0) mode = std::rand() % 9 + 1;
  ClipWipe.opened = ClipWipe.closed = false;
  ClipWipe.mode = mode;
  ClipWipe.speed = speed;
  ClipWipe.width = width;
  if (closing) {
    ClipWipe.state = 2;
  } else {
    ClipWipe.state = 1;
    Store(OpeningStart(mode, EdgesOf(ClipWipe.saved), width / 2));
  }
  return 1;
}

int ClipWipeStep() {
  if (ClipWipe.state <= 0) return 0;
  const int64_t d = StepLength();
  const Edges saved = EdgesOf(ClipWipe.saved);
  Edges e = EdgesOf(ClipRect);
  if (ClipWipe.state == 2) {
    const bool done = CloseStep(ClipWipe.mode, e, saved, d, ClipWipe.width / 2);
    Store(e);
    if (done) {
      ClipWipe.state = -1;
      ClipWipe.closed = true;
    }
  } else if (OpenStep(ClipWipe.mode, e, saved, d)) {
    ClipRect = ClipWipe.saved;
    ClipWipe.state = 0;
    ClipWipe.opened = true;
  } else {
    Store(e);
  }
  return 1;
}

void CloseClip() {
  // A clip already saved by a wipe (running or closed) stays the one the
  // next start puts back.
  if (ClipWipe.state == 0) ClipWipe.saved = ClipRect;
  ClipRect.right = ClipRect.left;
  ClipRect.bottom = ClipRect.top;
  ClipWipe.state = -1;
}

void AbandonClipWipe() {
  if (ClipWipe.state <= 0) return;
  ClipRect = ClipWipe.saved;
  ClipWipe.state = 0;
}

int ClipWipeState() { return ClipWipe.state; }
bool ClipWipeOpened() { return ClipWipe.opened; }
bool ClipWipeClosed() { return ClipWipe.closed; }

}  // namespace elDraw
