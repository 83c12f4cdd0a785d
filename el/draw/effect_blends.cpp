// Blending copies: half, alpha, fades, their gradients, add and subtract.
// Each destination pixel mixes the source pixel s (0 is transparent) with
// the destination pixel d under it.
#include "el/draw/effect_vectors.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace elDraw {

namespace {

#if defined(__SSE2__)
// Four lanes of one channel: alpha x s + (1 - alpha) x d in single
// precision, kept within 0..max (the lower bound also turns a number that
// is not one into 0) and truncated.
inline __m128i AlphaLanes(__m128i s, __m128i d, __m128 a, __m128 b, __m128 max) {
  const __m128 v = _mm_add_ps(_mm_mul_ps(a, _mm_cvtepi32_ps(s)), _mm_mul_ps(b, _mm_cvtepi32_ps(d)));
  // The operand order matters: _mm_max_ps hands back its second operand when the first is not a
  // number, so v has to come first for zero to win. Clamping before the conversion also keeps huge
  // values away from _mm_cvttps_epi32, which would turn them into INT_MIN.
  return _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(v, _mm_setzero_ps()), max));
}
#endif

// Works on each channel at its native width, so a 6-bit channel keeps its full precision here. The
// alphas are not clamped, only the result is. With alpha 0.5, s 20 and d 11 the sum is 15.5 and 15
// is stored; with alpha 1.5 the destination's weight is -0.5, so s 20 and d 10 give 25, while s 31
// and d 0 give 46.5, which stops at the channel's maximum.
int AlphaCopy(int x, int y, const float alphas[3], int object, int left, int top, int right,
              int bottom) {
#if defined(__SSE2__)
  const __m128 a[3] = {_mm_set1_ps(alphas[0]), _mm_set1_ps(alphas[1]), _mm_set1_ps(alphas[2])};
  const __m128 b[3] = {_mm_set1_ps(1.0f - alphas[0]), _mm_set1_ps(1.0f - alphas[1]),
                       _mm_set1_ps(1.0f - alphas[2])};
  return WithLayout([&](auto l) {
    return RunEffectCopy(x, y, object, left, top, right, bottom, [&](const EffectCopy& copy) {
      BlendRows(copy, [&](PixelVector s, PixelVector d) {
        const __m128i zero = _mm_setzero_si128();
        auto channel = [&](int shift, int max, int c) {
          const __m128i mask = _mm_set1_epi16(static_cast<int16_t>(max));
          const __m128i sc = _mm_and_si128(_mm_srli_epi16((__m128i)s, shift), mask);
          const __m128i dc = _mm_and_si128(_mm_srli_epi16((__m128i)d, shift), mask);
          const __m128 top = _mm_set1_ps(static_cast<float>(max));
          // Interleaving with zero widens the 16-bit lanes to the 32-bit integers the float
          // conversion takes, so each vector is worked in a low and a high half.
          const __m128i low = AlphaLanes(_mm_unpacklo_epi16(sc, zero), _mm_unpacklo_epi16(dc, zero), a[c], b[c], top);
          const __m128i high = AlphaLanes(_mm_unpackhi_epi16(sc, zero), _mm_unpackhi_epi16(dc, zero), a[c], b[c], top);
          // The pack restores the original pixel order. Its signed saturation never acts, because
          // both halves already lie within 0..max, and for the same reason the shifted channel
          // cannot spill into its neighbour.
          return _mm_slli_epi16(_mm_packs_epi32(low, high), shift);
        };
        return (PixelVector)_mm_or_si128(_mm_or_si128(channel(l.redShift, l.redMax, 0), channel(l.greenShift, l.greenMax, 1)),
                                         channel(l.blueShift, l.blueMax, 2));
      });
    });
  });
#else
  // The same arithmetic a pixel at a time.
  NativeChannel channels[3];
  for (int c = 0; c < 3; ++c) channels[c] = Native(c);
  return ForEachSourcePixel(x, y, object, left, top, right, bottom, [&](uint16_t s, uint16_t& d) {
    uint16_t out = 0;
    for (int c = 0; c < 3; ++c) {
      const NativeChannel ch = channels[c];
      const float v = alphas[c] * static_cast<float>((s >> ch.shift) & ch.max) +
                      (1.0f - alphas[c]) * static_cast<float>((d >> ch.shift) & ch.max);
      out |= static_cast<uint16_t>(SaturateChannel(v, ch.max) << ch.shift);
    }
    d = out;
  });
#endif
}

// Each 5-bit channel: max(s - a, 0) + max(d - (31 - a), 0), FadeTable's
// entry for step value a. A channel at step 0 is the source's and at step
// 31 the destination's: those keep the low bit a 6-bit channel has beyond
// the 5 bits.
int FadeCopy(int x, int y, const int steps[3], int object, int left, int top, int right,
             int bottom) {
  // Steps must lie in 0..31, which the callers get through ClampLevel. The two terms are then at
  // most 31 - a and a, so their sum never passes 31 and needs no upper clamp. With a = 11, s 20
  // and d 25 give 9 + 5 = 14.
  int shifts[3];
  Shifts5(shifts);
  const uint16_t fromSource = LowBits(steps[0] == 0, steps[1] == 0, steps[2] == 0);
  const uint16_t fromDestination = LowBits(steps[0] == 31, steps[1] == 31, steps[2] == 31);
  return RunEffectCopy(x, y, object, left, top, right, bottom, [&](const EffectCopy& copy) {
    BlendRows(copy, [&](PixelVector s, PixelVector d) {
      // Starts from the low bits the 5-bit sums below cannot produce. For steps 1 to 30 neither
      // mask covers the channel, and that bit stays 0.
      PixelVector out = (s & fromSource) | (d & fromDestination);
      for (int c = 0; c < 3; ++c) {
        const PixelVector a = Splat(steps[c]), rest = Splat(31 - steps[c]);
        const PixelVector v = SubtractToZero(Field5(s, shifts[c]), a) + SubtractToZero(Field5(d, shifts[c]), rest);
        out |= v << shifts[c];
      }
      return out;
    });
  });
}

// Each 5-bit channel: min(max(s - a, 0) + d, 31), SubAddTable's entry.
int AddCopy(int x, int y, int step, int object, int left, int top, int right, int bottom) {
  int shifts[3];
  Shifts5(shifts);
  const PixelVector a = Splat(step), full = Splat(31);
  return RunEffectCopy(x, y, object, left, top, right, bottom, [&](const EffectCopy& copy) {
    BlendRows(copy, [&](PixelVector s, PixelVector d) {
      PixelVector out = Splat(0);
      for (int c = 0; c < 3; ++c) {
        const PixelVector v = SubtractToZero(Field5(s, shifts[c]), a) + Field5(d, shifts[c]);
        // The sum can reach 62, so it must be cut to 31 before the shift or it would carry into
        // the next channel. With step 6, s 20 and d 25 make 14 + 25 = 39, stored as 31.
        out |= AtMost(v, full) << shifts[c];
      }
      return out;
    });
  });
}

// How many steps the gradient has taken at row or column p of the copied
// (clipped) rectangle.
int GradientSteps(int64_t p, int start, int spacing) {
  // Positions up to and including start take no step. With start 10 and spacing 4, row 13 is still
  // at 0, row 14 is at 1 and row 18 at 2. A negative start means that steps have already been
  // taken at the first row.
  if (p <= start) return 0;
  // The cap is applied in 64 bits, before the cast, so a far negative start cannot overflow the
  // int. 64 steps are more than a fade needs to get from 31 to 0.
  return static_cast<int>(std::min<int64_t>((p - start) / spacing, 64));
}

}  // namespace

int DrawHalf(int x, int y, int object, int left, int top, int right, int bottom) {
  const PixelVector mask = Splat(PixelFormat.halfMask);
  return RunEffectCopy(x, y, object, left, top, right, bottom, [&](const EffectCopy& c) {
    // The mask drops the bit that each shift pushes from one channel into the top of the one
    // below. Both halves are rounded down before they are added, so 5 and 7 give 2 + 3 = 5, and
    // the sum cannot carry out of its channel.
    BlendRows(c, [&](PixelVector s, PixelVector d) { return ((s >> 1) & mask) + ((d >> 1) & mask); });
  });
}

int DrawAlpha(int x, int y, float alpha, int object, int left, int top, int right, int bottom) {
  const float alphas[3] = {alpha, alpha, alpha};
  return AlphaCopy(x, y, alphas, object, left, top, right, bottom);
}

int DrawAlphaRGB(int x, int y, float redAlpha, float greenAlpha, float blueAlpha, int object,
                 int left, int top, int right, int bottom) {
  const float alphas[3] = {redAlpha, greenAlpha, blueAlpha};
  return AlphaCopy(x, y, alphas, object, left, top, right, bottom);
}

int DrawFade(int x, int y, int level, int object, int left, int top, int right, int bottom) {
  // The level counts up towards the source while the step counts down: level 31 is step 0, the
  // plain source, level 20 is step 11, and level 0 is step 31, which leaves the destination.
  const int a = 31 - ClampLevel(level);
  const int steps[3] = {a, a, a};
  return FadeCopy(x, y, steps, object, left, top, right, bottom);
}

int DrawFadeRGB(int x, int y, int red, int green, int blue, int object, int left, int top,
                int right, int bottom) {
  const int steps[3] = {31 - ClampLevel(red), 31 - ClampLevel(green), 31 - ClampLevel(blue)};
  return FadeCopy(x, y, steps, object, left, top, right, bottom);
}

int DrawAlphaGradient(int x, int y, float redAlpha, float greenAlpha, float blueAlpha, int rows,
                      int start, int spacing, int object, int left, int top, int right,
                      int bottom) {
  // GradientSteps divides by spacing, so zero must not get past here.
  if (spacing < 1) return 1;
  const float alphas[3] = {redAlpha, greenAlpha, blueAlpha};
  NativeChannel channels[3];
  for (int c = 0; c < 3; ++c) channels[c] = Native(c);
  return RunEffectCopy(x, y, object, left, top, right, bottom, [&](const EffectCopy& c) {
    for (int j = 0; j < c.height; ++j) {
      const uint16_t* s = c.SrcRow(j);
      uint16_t* d = c.DstRow(j);
      for (int i = 0; i < c.width; ++i) {
        // This loop does not go through BlendRows, so it has to skip transparent pixels itself.
        if (s[i] == 0) continue;
        const int64_t p = rows ? j : i;  // counted from the copied rectangle
        const float fall = static_cast<float>(GradientSteps(p, start, spacing)) / 32.0f;
        uint16_t out = 0;
        for (int k = 0; k < 3; ++k) {
          const NativeChannel ch = channels[k];
          // Only the destination's weight falls; the source keeps its alpha, so the picture
          // darkens along the gradient. With alpha 0.5 the weight is 0.25 after 8 steps and 0 from
          // step 16 on. The lower bound stops the destination from being subtracted, also for an
          // alpha above 1.
          const float weight = std::max(1.0f - alphas[k] - fall, 0.0f);
          const float sv = static_cast<float>((s[i] >> ch.shift) & ch.max);
          const float dv = static_cast<float>((d[i] >> ch.shift) & ch.max);
          out |= static_cast<uint16_t>(SaturateChannel(alphas[k] * sv + weight * dv, ch.max) << ch.shift);
        }
        d[i] = out;
      }
    }
  });
}

int DrawFadeGradient(int x, int y, int red, int green, int blue, int rows, int start,
                     int spacing, int object, int left, int top, int right, int bottom) {
  if (spacing < 1) return 1;
  const int steps[3] = {31 - ClampLevel(red), 31 - ClampLevel(green), 31 - ClampLevel(blue)};
  return RunEffectCopy(x, y, object, left, top, right, bottom, [&](const EffectCopy& c) {
    for (int j = 0; j < c.height; ++j) {
      const uint16_t* s = c.SrcRow(j);
      uint16_t* d = c.DstRow(j);
      for (int i = 0; i < c.width; ++i) {
        if (s[i] == 0) continue;
        const int64_t p = rows ? j : i;  // counted from the copied rectangle
        const int fall = GradientSteps(p, start, spacing);
        const uint8_t* sc = SplitTable[s[i]];
        const uint8_t* dc = SplitTable[d[i]];
        uint16_t out = 0;
        // Lowering the step fades the destination out and brings the source up, unlike the alpha
        // gradient, where the source's share is fixed. From step 11, a fall of 11 or more leaves
        // the source alone; the bound at 0 keeps the table index valid.
        for (int k = 0; k < 3; ++k) out |= FadeTable[k][std::max(steps[k] - fall, 0)][sc[k]][dc[k]];
        d[i] = out;
      }
    }
  });
}

int DrawAdd(int x, int y, int object, int left, int top, int right, int bottom) {
  return AddCopy(x, y, 0, object, left, top, right, bottom);
}

int DrawAddLevel(int x, int y, float strength, int object, int left, int top, int right,
                 int bottom) {
  // Strength sets an amount taken off each source channel, not a factor. At 0.5 the step is 15.5
  // cut to 15, so a source channel of 20 adds 5 and one of 15 or less adds nothing. Strength 1
  // gives step 0, the same as DrawAdd.
  const int a = static_cast<int>(31.0f - ClampUnit(strength) * 31.0f);
  return AddCopy(x, y, std::clamp(a, 0, 31), object, left, top, right, bottom);
}

// Each 5-bit channel of d less the red 5-bit value of s, not below 0
// (SubTable's entry).
int DrawSubtract(int x, int y, int object, int left, int top, int right, int bottom) {
  int shifts[3];
  Shifts5(shifts);
  return RunEffectCopy(x, y, object, left, top, right, bottom, [&](const EffectCopy& copy) {
    BlendRows(copy, [&](PixelVector s, PixelVector d) {
      // Red alone decides how much is taken from all three channels; the source's green and blue
      // matter only in making the pixel nonzero. A red of 12 turns a destination of 20, 10, 31
      // into 8, 0, 19.
      const PixelVector red = Field5(s, shifts[0]);
      PixelVector out = Splat(0);
      for (int c = 0; c < 3; ++c) out |= SubtractToZero(Field5(d, shifts[c]), red) << shifts[c];
      return out;
    });
  });
}

}  // namespace elDraw
