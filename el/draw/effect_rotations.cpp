// Rotated copies into a destination box: plain, tiled with mirrored
// repeats, scaled, and the floor with per-row scales and colour factors.
// Positions walk in fixed point (sines scaled by 360) from the box centre;
// a source pixel of 0 is transparent.
#include <cmath>

#include "el/draw/effect_frame.h"

namespace elDraw {

namespace {

// Quotients of a position by a scale beyond this lie outside every picture.
constexpr double kFarOutside = 1e12;

struct Rotation {
  int64_t boxLeft = 0, boxTop = 0, boxWidth = 0, boxHeight = 0;
  // Must be within 0..359, because the sine table is also read 90 entries further on for the
  // cosine. Box takes care of this.
  int angle = 0;
  float scale = 1.0f;  // DrawRotateScale and DrawRotateScaleTile
  bool scaledCentre = false;  // centre offsets from the scaled source size
  // DrawFloor.
  float xScale = 1.0f, xStep = 0.0f, yScale = 1.0f, yStep = 0.0f;
  float factors[3] = {1.0f, 1.0f, 1.0f};
};

// p / scale truncated; false when the scale is 0 or not a number, or the
// quotient is far outside any picture.
bool Divide(int64_t p, double scale, int64_t& out) {
  const double q = static_cast<double>(p) / scale;
  // Written as a negated comparison so that infinity and not-a-number fail too. The cast below is
  // then reached only by values that fit in 64 bits.
  if (!(std::fabs(q) < kFarOutside)) return false;
  out = static_cast<int64_t>(q);
  return true;
}

int64_t TruncatedProduct(int64_t size, float scale) {
  const double v = static_cast<double>(size) * scale;
  // An unusable product counts as size 0, which affects only the centring offset.
  if (!(std::fabs(v) < kFarOutside)) return 0;
  return static_cast<int64_t>(v);
}

// Narrows [from, to) to the columns i where a + i b may lie in [low, high],
// one column wider on each side so the exact test inside decides.
void Narrow(int64_t& from, int64_t& to, double a, double b, double low, double high) {
  // The position does not change along the row, as V does not at angle 0, so the row is kept whole
  // or emptied.
  if (b == 0.0) {
    if (a < low || a > high) to = from;
    return;
  }
  double first = (low - a) / b, last = (high - a) / b;
  if (first > last) std::swap(first, last);
  // The 1e15 limits keep the casts within range when b is tiny. With a = 0, b = 360, low = 720 and
  // high = 3600 the exact columns are 2 to 10, and the result is [1, 12).
  from = std::max<int64_t>(from, static_cast<int64_t>(std::max(std::floor(first) - 1.0, -1e15)));
  to = std::min<int64_t>(to, static_cast<int64_t>(std::min(std::ceil(last) + 2.0, 1e15)));
}

// Works backwards: each visible box pixel is turned back to the source pixel it shows, so the
// turned picture has no holes. Returns 0 only when a lock failed, otherwise 1, even if nothing was
// drawn.
template <bool kScaled, bool kTiled, bool kFloor>
int RotateCopy(const Rotation& r, int object, int left, int top, int right, int bottom) {
  platform::Surface* source = ObjectSurface(object);
  platform::Surface* back = BackBuffer();
  if (!source || !back) return 1;
  if (!RectInside(*source, left, top, right, bottom)) return 1;
  const int64_t sw = int64_t{right} - left, sh = int64_t{bottom} - top;
  const int64_t W = r.boxWidth, H = r.boxHeight;
  if (sw <= 0 || sh <= 0 || W <= 0 || H <= 0) return 1;
  // DrawFloor is left out because its scales vary by row and are tested in the row loop.
  if (kScaled && !kFloor && !(r.scale != 0.0f && std::isfinite(r.scale))) return 1;

  const Bounds clip = ClipBounds(*back);
  // i and j count from the box's corner, not the screen's. A box starting at -20 with the clip at
  // 0 begins at i = 20.
  const int64_t i0 = std::max<int64_t>(0, clip.left - r.boxLeft);
  const int64_t i1 = std::min<int64_t>(W, clip.right - r.boxLeft);
  const int64_t j0 = std::max<int64_t>(0, clip.top - r.boxTop);
  const int64_t j1 = std::min<int64_t>(H, clip.bottom - r.boxTop);
  if (i0 >= i1 || j0 >= j1) return 1;

  LockedPair lock(*source, *back);
  if (!lock.Ok()) return 0;

  const int64_t sine = SineTable[r.angle];
  const int64_t cosine = SineTable[r.angle + 90];
  const int64_t hw = W >> 1, hh = H >> 1;
  // Offset that centres the source in the box. For W = 100, sw = 40 and scale 2 it is 10 from the
  // scaled size, but 30 from the plain one.
  const int64_t ou = r.scaledCentre ? (W - TruncatedProduct(sw, r.scale)) >> 1 : (W - sw) >> 1;
  const int64_t ov = r.scaledCentre ? (H - TruncatedProduct(sh, r.scale)) >> 1 : (H - sh) >> 1;
  // Chosen so that the box centre maps to itself: at i = hw and j = hh the sine and cosine terms
  // cancel, leaving U = 360 hw and V = 360 hh.
  const int64_t U0 = 360 * hw + sine * hh - cosine * hw;
  const int64_t V0 = 360 * hh - sine * hw - cosine * hh;

  uint16_t colour[3][32] = {};
  if (kFloor) {
    for (int c = 0; c < 3; ++c) {
      // Each 5-bit value is multiplied once here instead of at every pixel. A factor of 1.5 turns
      // 20 into 30, and 25 into 37, limited to 31.
      for (int v = 0; v < 32; ++v) colour[c][v] = static_cast<uint16_t>(SaturateChannel(v * r.factors[c], 31));
    }
  }
  const uint16_t* src = lock.src + static_cast<size_t>(top) * lock.srcStride + left;
  for (int64_t j = j0; j < j1; ++j) {
    double xScale = r.scale, yScale = r.scale;
    if (kFloor) {
      // j is the row in the whole box, so clipping the top does not shift the scales. Starting at
      // 1 with a step of 0.01, row 50 has scale 1.5.
      xScale = static_cast<double>(r.xScale) + static_cast<double>(r.xStep) * static_cast<double>(j);
      yScale = static_cast<double>(r.yScale) + static_cast<double>(r.yStep) * static_cast<double>(j);
      if (!(xScale != 0.0 && yScale != 0.0)) continue;  // a row whose scale passes 0
    }
    uint16_t* out = lock.dst + static_cast<size_t>(r.boxTop + j) * lock.dstStride + r.boxLeft;
    int64_t from = i0, to = i1;
    const int64_t rowU = U0 - j * sine, rowV = V0 + j * cosine;
    // Scaled and tiled copies skip this, since the limits below are in unscaled source pixels and
    // a tile covers every column.
    if (!kScaled && !kTiled) {
      // Only the columns where the turned source can lie are walked.
      Narrow(from, to, static_cast<double>(rowU), static_cast<double>(cosine), 360.0 * (ou - 1), 360.0 * (ou + sw + 1));
      Narrow(from, to, static_cast<double>(rowV), static_cast<double>(sine), 360.0 * (ov - 1), 360.0 * (ov + sh + 1));
    }
    // The start is computed directly for the first column walked. After that, whole-number
    // additions follow the row without accumulating rounding errors.
    int64_t U = rowU + from * cosine;
    int64_t V = rowV + from * sine;
    for (int64_t i = from; i < to; ++i, U += cosine, V += sine) {
      int64_t u = U / 360 - ou;
      int64_t v = V / 360 - ov;
      // Dividing by the scale makes values above 1 enlarge: at scale 2, two neighbouring box
      // pixels share a source pixel.
      if (kScaled && !(Divide(u, xScale, u) && Divide(v, yScale, v))) continue;
      if (kTiled) {
        // Dropping the sign mirrors the pattern about 0, and the remainder then repeats it. With
        // sw = 4, both u = -5 and u = 5 read column 1.
        u = (u < 0 ? -u : u) % sw;
        v = (v < 0 ? -v : v) % sh;
      } else if (u < 0 || u >= sw || v < 0 || v >= sh) {
        continue;
      }
      const uint16_t p = src[static_cast<size_t>(v) * lock.srcStride + u];
      if (p == 0) continue;
      if (kFloor) {
        const uint8_t* ch = SplitTable[p];
        out[i] = Join5(colour[0][ch[0]], colour[1][ch[1]], colour[2][ch[2]]);
      } else {
        out[i] = p;
      }
    }
  }
  return 1;
}

Rotation Box(int boxLeft, int boxTop, int boxRight, int boxBottom, int angle) {
  Rotation r;
  r.boxLeft = boxLeft;
  r.boxTop = boxTop;
  // Widened before subtracting so that distant edges cannot overflow. An inverted box gets a
  // negative size, which RotateCopy turns away.
  r.boxWidth = int64_t{boxRight} - boxLeft;
  r.boxHeight = int64_t{boxBottom} - boxTop;
  // Any whole angle is accepted: -90 becomes 270 and 450 becomes 90.
  r.angle = static_cast<int>(Wrap(angle, 360));
  return r;
}

}  // namespace

int DrawRotate(int boxLeft, int boxTop, int boxRight, int boxBottom, int angle, int object,
               int left, int top, int right, int bottom) {
  return RotateCopy<false, false, false>(Box(boxLeft, boxTop, boxRight, boxBottom, angle), object,
                                         left, top, right, bottom);
}

int DrawRotateTile(int boxLeft, int boxTop, int boxRight, int boxBottom, int angle, int object,
                   int left, int top, int right, int bottom) {
  return RotateCopy<false, true, false>(Box(boxLeft, boxTop, boxRight, boxBottom, angle), object,
                                        left, top, right, bottom);
}

int DrawRotateScale(int boxLeft, int boxTop, int boxRight, int boxBottom, int angle, float scale,
                    int object, int left, int top, int right, int bottom) {
  Rotation r = Box(boxLeft, boxTop, boxRight, boxBottom, angle);
  r.scale = scale;
  // Centring by the scaled size keeps the picture in the middle of the box as the scale changes.
  r.scaledCentre = true;
  return RotateCopy<true, false, false>(r, object, left, top, right, bottom);
}

int DrawRotateScaleTile(int boxLeft, int boxTop, int boxRight, int boxBottom, int angle,
                        float scale, int object, int left, int top, int right, int bottom) {
  Rotation r = Box(boxLeft, boxTop, boxRight, boxBottom, angle);
  r.scale = scale;
  // scaledCentre stays false, so the tiles' origin is offset by the unscaled source size and does
  // not move with the scale.
  return RotateCopy<true, true, false>(r, object, left, top, right, bottom);
}

int DrawFloor(int boxLeft, int boxTop, int boxRight, int boxBottom, int angle, float xScale,
              float xScaleStep, float yScale, float yScaleStep, float red, float green,
              float blue, int object, int left, int top, int right, int bottom) {
  Rotation r = Box(boxLeft, boxTop, boxRight, boxBottom, angle);
  r.xScale = xScale;
  r.xStep = xScaleStep;
  r.yScale = yScale;
  r.yStep = yScaleStep;
  r.factors[0] = red;
  r.factors[1] = green;
  r.factors[2] = blue;
  // The floor is also scaled and tiled, so the source repeats over the box, and r.scale is not
  // used for its pixels.
  return RotateCopy<true, true, true>(r, object, left, top, right, bottom);
}

}  // namespace elDraw
