// Blending copies: half, alpha, fades, their gradients, add and subtract.
// Each destination pixel mixes the source pixel s (0 is transparent) with
// the destination pixel d under it.
#include <array>
#include <cstring>

#include "el/draw/effect_frame.h"
#include "platform/keyed_copy.h"

namespace elDraw {

namespace {

// Per-channel blend results for every pair of native channel values
// (s x 64 + d), already shifted into place, so a pixel is three lookups
// and two ORs. Kept for the last alphas asked for: a sprite drawn many
// times at one alpha builds it once.
struct AlphaTables {
  float alphas[3] = {-1.0f, -1.0f, -1.0f};
  PixelFormatRecord format;
  std::array<uint16_t, 64 * 64> table[3];
};
AlphaTables Alpha;

const AlphaTables& AlphaTablesFor(const float alphas[3]) {
  if (std::memcmp(Alpha.alphas, alphas, sizeof Alpha.alphas) == 0 &&
      std::memcmp(&Alpha.format, &PixelFormat, sizeof PixelFormat) == 0) {
    return Alpha;
  }
  for (int c = 0; c < 3; ++c) {
    const NativeChannel channel = Native(c);
    const float a = alphas[c];
    const float b = 1.0f - a;
    for (int s = 0; s <= channel.max; ++s) {
      for (int d = 0; d <= channel.max; ++d) {
        const int v = SaturateChannel(a * static_cast<float>(s) + b * static_cast<float>(d), channel.max);
        Alpha.table[c][s * 64 + d] = static_cast<uint16_t>(v << channel.shift);
      }
    }
    Alpha.alphas[c] = a;
  }
  Alpha.format = PixelFormat;
  return Alpha;
}

int AlphaCopy(int x, int y, const float alphas[3], int object, int left, int top, int right,
              int bottom) {
  const AlphaTables& t = AlphaTablesFor(alphas);
  const PixelFormatRecord& f = PixelFormat;
  const int rs = f.redShift, gs = f.greenShift, bs = f.blueShift;
  const uint32_t rm = f.redMask >> rs, gm = f.greenMask >> gs, bm = f.blueMask >> bs;
  const uint16_t* tr = t.table[0].data();
  const uint16_t* tg = t.table[1].data();
  const uint16_t* tb = t.table[2].data();
  return ForEachSourcePixel(x, y, object, left, top, right, bottom, [&](uint16_t s, uint16_t& d) {
    const uint32_t sv = s, dv = d;
    d = static_cast<uint16_t>(tr[((sv >> rs) & rm) * 64 + ((dv >> rs) & rm)] |
                              tg[((sv >> gs) & gm) * 64 + ((dv >> gs) & gm)] |
                              tb[((sv >> bs) & bm) * 64 + ((dv >> bs) & bm)]);
  });
}

// The three channels' FadeTable slices for step values a (31 - level).
int FadeCopy(int x, int y, const int steps[3], int object, int left, int top, int right,
             int bottom) {
  const uint16_t(*r)[32] = FadeTable[0][steps[0]];
  const uint16_t(*g)[32] = FadeTable[1][steps[1]];
  const uint16_t(*b)[32] = FadeTable[2][steps[2]];
  // A channel at step 0 is the source's and at step 31 the destination's:
  // those keep the low bit a 6-bit channel has beyond the table's 5 bits.
  const uint16_t fromSource = LowBits(steps[0] == 0, steps[1] == 0, steps[2] == 0);
  const uint16_t fromDestination = LowBits(steps[0] == 31, steps[1] == 31, steps[2] == 31);
  return ForEachSourcePixel(x, y, object, left, top, right, bottom, [&](uint16_t s, uint16_t& d) {
    const uint8_t* sc = SplitTable[s];
    const uint8_t* dc = SplitTable[d];
    d = static_cast<uint16_t>(r[sc[0]][dc[0]] | g[sc[1]][dc[1]] | b[sc[2]][dc[2]] | (s & fromSource) |
                              (d & fromDestination));
  });
}

int AddCopy(int x, int y, int step, int object, int left, int top, int right, int bottom) {
  const uint16_t(*r)[32] = SubAddTable[0][step];
  const uint16_t(*g)[32] = SubAddTable[1][step];
  const uint16_t(*b)[32] = SubAddTable[2][step];
  return ForEachSourcePixel(x, y, object, left, top, right, bottom, [&](uint16_t s, uint16_t& d) {
    const uint8_t* sc = SplitTable[s];
    const uint8_t* dc = SplitTable[d];
    d = static_cast<uint16_t>(r[sc[0]][dc[0]] | g[sc[1]][dc[1]] | b[sc[2]][dc[2]]);
  });
}

// How many steps the gradient has taken at row or column p of the source
// rectangle.
int GradientSteps(int64_t p, int start, int spacing) {
  if (p <= start) return 0;
  return static_cast<int>(std::min<int64_t>((p - start) / spacing, 64));
}

}  // namespace

int DrawHalf(int x, int y, int object, int left, int top, int right, int bottom) {
  const uint16_t mask = static_cast<uint16_t>(PixelFormat.halfMask);
  return RunEffectCopy(x, y, object, left, top, right, bottom, [&](const EffectCopy& c) {
    using platform::PixelVector;
    const PixelVector maskVector = {mask, mask, mask, mask, mask, mask, mask, mask};
    for (int j = 0; j < c.height; ++j) {
      const uint16_t* s = c.SrcRow(j);
      uint16_t* d = c.DstRow(j);
      int i = 0;
      // Eight pixels at a time: the blend, then the old destination kept
      // where the source is 0.
      for (; i + 8 <= c.width; i += 8) {
        PixelVector sv, dv;
        std::memcpy(&sv, s + i, sizeof sv);
        std::memcpy(&dv, d + i, sizeof dv);
        const PixelVector blend = ((sv >> 1) & maskVector) + ((dv >> 1) & maskVector);
        const PixelVector opaque = (PixelVector)(sv != 0);
        const PixelVector out = (blend & opaque) | (dv & ~opaque);
        std::memcpy(d + i, &out, sizeof out);
      }
      for (; i < c.width; ++i) {
        if (s[i] != 0) d[i] = static_cast<uint16_t>(((s[i] >> 1) & mask) + ((d[i] >> 1) & mask));
      }
    }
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
  if (spacing < 1) return 1;
  const float alphas[3] = {redAlpha, greenAlpha, blueAlpha};
  NativeChannel channels[3];
  for (int c = 0; c < 3; ++c) channels[c] = Native(c);
  return RunEffectCopy(x, y, object, left, top, right, bottom, [&](const EffectCopy& c) {
    for (int j = 0; j < c.height; ++j) {
      const uint16_t* s = c.SrcRow(j);
      uint16_t* d = c.DstRow(j);
      for (int i = 0; i < c.width; ++i) {
        if (s[i] == 0) continue;
        const int64_t p = rows ? int64_t{c.skipY} + j : int64_t{c.skipX} + i;
        const float fall = static_cast<float>(GradientSteps(p, start, spacing)) / 32.0f;
        uint16_t out = 0;
        for (int k = 0; k < 3; ++k) {
          const NativeChannel ch = channels[k];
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
        const int64_t p = rows ? int64_t{c.skipY} + j : int64_t{c.skipX} + i;
        const int fall = GradientSteps(p, start, spacing);
        const uint8_t* sc = SplitTable[s[i]];
        const uint8_t* dc = SplitTable[d[i]];
        uint16_t out = 0;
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
  const int a = static_cast<int>(31.0f - ClampUnit(strength) * 31.0f);
  return AddCopy(x, y, std::clamp(a, 0, 31), object, left, top, right, bottom);
}

int DrawSubtract(int x, int y, int object, int left, int top, int right, int bottom) {
  return ForEachSourcePixel(x, y, object, left, top, right, bottom, [&](uint16_t s, uint16_t& d) {
    const int sr = SplitTable[s][0];
    const uint8_t* dc = SplitTable[d];
    d = static_cast<uint16_t>(SubTable[0][dc[0]][sr] | SubTable[1][dc[1]][sr] | SubTable[2][dc[2]][sr]);
  });
}

}  // namespace elDraw
