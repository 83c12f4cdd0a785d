#pragma once
// Eight pixels at a time for the blending copies: the 5-bit and native
// channel arithmetic of the lookup tables done on vectors of pixels (the
// tables hold exactly these sums and differences), and the row walk that
// keeps the destination where the source is 0.
#include <cstring>

#include "el/draw/effect_frame.h"
#include "platform/keyed_copy.h"

namespace elDraw {

using platform::PixelVector;
typedef float FloatVector __attribute__((vector_size(32)));
typedef int32_t IntVector __attribute__((vector_size(32)));

inline PixelVector Splat(uint32_t v) {
  const uint16_t x = static_cast<uint16_t>(v);
  return PixelVector{x, x, x, x, x, x, x, x};
}

// The 5-bit value of one channel (SplitTable's entry) in every lane.
inline PixelVector Field5(PixelVector p, int shift5) { return (p >> shift5) & 31; }

// max(x - a, 0) per lane.
inline PixelVector SubtractToZero(PixelVector x, PixelVector a) {
  return (x - a) & (PixelVector)(x > a);
}

inline PixelVector AtMost(PixelVector x, PixelVector limit) {
  const PixelVector over = (PixelVector)(x > limit);
  return (x & ~over) | (limit & over);
}

// The three 5-bit shifts in red, green, blue order.
inline void Shifts5(int out[3]) {
  out[0] = PixelFormat.redShift5;
  out[1] = PixelFormat.greenShift5;
  out[2] = PixelFormat.blueShift5;
}

// op(s, d) on every run of eight pixels of each row (the row's last pixels
// padded with transparent ones); the result is kept where s is not 0.
template <class Op>
void BlendRows(const EffectCopy& c, Op op) {
  auto blend = [&](const uint16_t* s, uint16_t* d) {
    PixelVector sv, dv;
    std::memcpy(&sv, s, sizeof sv);
    uint64_t halves[2];
    std::memcpy(halves, &sv, sizeof halves);
    if ((halves[0] | halves[1]) == 0) return;  // eight transparent pixels
    std::memcpy(&dv, d, sizeof dv);
    const PixelVector opaque = (PixelVector)(sv != 0);
    const PixelVector out = (op(sv, dv) & opaque) | (dv & ~opaque);
    std::memcpy(d, &out, sizeof out);
  };
  for (int j = 0; j < c.height; ++j) {
    const uint16_t* s = c.SrcRow(j);
    uint16_t* d = c.DstRow(j);
    int i = 0;
    for (; i + 8 <= c.width; i += 8) blend(s + i, d + i);
    if (i < c.width) {
      const size_t rest = static_cast<size_t>(c.width - i);
      uint16_t sp[8] = {}, dp[8] = {};
      std::memcpy(sp, s + i, rest * 2);
      std::memcpy(dp, d + i, rest * 2);
      blend(sp, dp);
      std::memcpy(d + i, dp, rest * 2);
    }
  }
}

}  // namespace elDraw
