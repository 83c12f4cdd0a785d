// Rising smoke: every pixel of a region takes the one below it, either as
// it is or as the mean of that pixel's four neighbours, as the noise
// sequence says, so the picture moves up a row per pass and blurs where
// the noise lets it. A pass reads only pixels it has not yet written, so
// the choice of each pixel is made first, row by row from the noise, and
// the pixels are then worked eight at a time.
#include <cstdlib>
#include <vector>

#include "el/draw/effect_vectors.h"

namespace elDraw {

namespace {

// The choice of every pixel follows from the noise alone: from a fresh
// start a noise value of 2 blurs one pixel and copies the next, any other
// value copies one; each value is used up by its copy. Spelled out for the
// whole table, that is a stream of choices (0xFFFF blur, 0 copy) that a
// pass reads from, and a smoke's place in it is the noise position of the
// choice it reads next. Rebuilt whenever NoiseTable has changed.
struct ChoiceStream {
  uint8_t noise[10000] = {};
  bool built = false;
  std::vector<uint16_t> choices;
  int start[10000] = {};             // first choice of each noise position
  std::vector<int> position;         // noise position of each choice

  void Refresh() {
    if (built && std::memcmp(noise, NoiseTable, sizeof noise) == 0) return;
    std::memcpy(noise, NoiseTable, sizeof noise);
    choices.clear();
    position.clear();
    for (int p = 0; p < 10000; ++p) {
      start[p] = static_cast<int>(choices.size());
      if (NoiseTable[p] == 2) {
        choices.push_back(0xFFFF);
        position.push_back(p);
      }
      choices.push_back(0);
      position.push_back(p);
    }
    built = true;
  }
};
ChoiceStream Stream;

// Each smoke member's noise position, starting at 0; after the value at
// 9999 it restarts at a random place among the first thousand.
int PlainPosition = 0, FadingPosition = 0;

// Fills out[0..n) with the next n choices. `at` is an index into the
// stream; reaching its end restarts it.
void ChooseRow(size_t& at, uint16_t* out, int64_t n) {
  const size_t size = Stream.choices.size();
  while (n > 0) {
    const size_t take = static_cast<size_t>(std::min<int64_t>(n, static_cast<int64_t>(size - at)));
    std::memcpy(out, Stream.choices.data() + at, take * sizeof(uint16_t));
    out += take;
    n -= static_cast<int64_t>(take);
    at += take;
    if (at == size) at = static_cast<size_t>(Stream.start[std::rand() % 1000]);
  }
}

// The mean of the four neighbours per 5-bit channel (sums shifted right
// by 2), lowered by one where fade is set and the channel is above 0; a
// channel that comes out as it is in p keeps all its bits.
template <class L>
__attribute__((always_inline)) inline PixelVector Mean(PixelVector left, PixelVector right, PixelVector above, PixelVector below,
                 PixelVector p, const PixelVector fade[3], L l) {
  const int shifts[3] = {l.redShift5, l.greenShift5, l.blueShift5};
  PixelVector out = Splat(0), kept = Splat(0);
  for (int c = 0; c < 3; ++c) {
    const int s = shifts[c];
    PixelVector m = (Field5(left, s) + Field5(right, s) + Field5(above, s) + Field5(below, s)) >> 2;
    m -= fade[c] & (PixelVector)(m > 0);
    out |= m << s;
    kept |= (PixelVector)(m == Field5(p, s)) & Splat(31u << s);
  }
  return out | (p & Splat(LowBits(true, true, true)) & (kept >> 1));
}

int SmokeRegion(bool fading, const bool fade[3], int x, int y, int w, int h) {
  platform::Surface* back = BackBuffer();
  if (!back) return 1;
  // Pixel (x + i, y + j) takes from P = (x + i, y + j + 1), whose
  // neighbours reach one column either side and one row below P.
  const int64_t i0 = std::max<int64_t>(1, 1 - int64_t{x});
  const int64_t i1 = std::min<int64_t>(int64_t{w} - 1, int64_t{back->width} - 1 - x);
  const int64_t j0 = std::max<int64_t>(1, -int64_t{y});
  const int64_t j1 = std::min<int64_t>(int64_t{h} - 1, int64_t{back->height} - 2 - y);
  if (i0 >= i1 || j0 >= j1) return 1;
  int pitch = 0;
  uint16_t* pixels = platform::Lock(*back, pitch);
  if (!pixels) return 0;
  const size_t stride = static_cast<size_t>(pitch / 2);
  // A pass starts afresh at its noise position; one that ended on a blur
  // did not use that value up, and repeats it.
  Stream.Refresh();
  int& position = fading ? FadingPosition : PlainPosition;
  size_t at = static_cast<size_t>(Stream.start[std::clamp(position, 0, 9999)]);
  const int64_t n = i1 - i0;
  std::vector<uint16_t> blur(static_cast<size_t>(n) + 8);
  const PixelVector fadeBy[3] = {Splat(fade[0]), Splat(fade[1]), Splat(fade[2])};
  WithLayout([&](auto l) {
    for (int64_t j = j0; j < j1; ++j) {
      ChooseRow(at, blur.data(), n);
      uint16_t* out = pixels + static_cast<size_t>(y + j) * stride + (x + i0);
      const uint16_t* p = out + stride;
      const uint16_t* below = p + stride;
      auto load = [](const uint16_t* at) {
        PixelVector v;
        std::memcpy(&v, at, sizeof v);
        return v;
      };
      auto one = [&](int64_t i, PixelVector above, PixelVector choice) {
        const PixelVector pv = load(p + i);
        const PixelVector mean = Mean(load(p + i - 1), load(p + i + 1), above, load(below + i), pv, fadeBy, l);
        return (mean & choice) | (pv & ~choice);
      };
      int64_t i = 0;
      for (; i + 8 <= n; i += 8) {
        const PixelVector result = one(i, load(out + i), load(blur.data() + i));
        std::memcpy(out + i, &result, sizeof result);
      }
      // The last pixels, one lane at a time through the same arithmetic.
      for (; i < n; ++i) {
        const PixelVector a = Splat(out[i]), c = Splat(blur[static_cast<size_t>(i)]);
        const PixelVector pv = Splat(p[i]);
        const PixelVector mean = Mean(Splat(p[i - 1]), Splat(p[i + 1]), a, Splat(below[i]), pv, fadeBy, l);
        out[i] = ((mean & c) | (pv & ~c))[0];
      }
    }
  });
  position = Stream.position[at];
  platform::Unlock(*back);
  return 1;
}

}  // namespace

int Smoke(int x, int y, int w, int h) {
  const bool fade[3] = {false, false, false};
  return SmokeRegion(false, fade, x, y, w, h);
}

int SmokeFade(int fadeRed, int fadeGreen, int fadeBlue, int x, int y, int w, int h) {
  const bool fade[3] = {fadeRed != 0, fadeGreen != 0, fadeBlue != 0};
  return SmokeRegion(true, fade, x, y, w, h);
}

}  // namespace elDraw
