// Filters that change a region of the already drawn back buffer in place:
// blur and noise (the smoke has its own file). Regions are cut to the back buffer: a
// pixel is changed only when it and every pixel it reads lie inside.
#include <cstdlib>

#include "el/draw/effect_frame.h"

namespace elDraw {

namespace {

// A walk through NoiseTable: after the last entry it restarts at a random
// place among the first thousand.
struct NoiseWalk {
  int position = 0;
  void Advance() { position = position < 9999 ? position + 1 : std::rand() % 1000; }
  int Next() {
    const int value = NoiseTable[position];
    Advance();
    return value;
  }
};
NoiseWalk PlainNoise, ChannelNoise;

// The back buffer locked for the length of its life.
class LockedBack {
 public:
  LockedBack() : back_(BackBuffer()) {
    if (!back_) return;
    int pitch = 0;
    pixels = platform::Lock(*back_, pitch);
    stride = static_cast<size_t>(pitch / 2);
    width = back_->width;
    height = back_->height;
  }
  ~LockedBack() {
    if (pixels) platform::Unlock(*back_);
  }
  LockedBack(const LockedBack&) = delete;
  LockedBack& operator=(const LockedBack&) = delete;
  uint16_t& At(int64_t x, int64_t y) { return pixels[static_cast<size_t>(y) * stride + static_cast<size_t>(x)]; }

  uint16_t* pixels = nullptr;
  size_t stride = 0;
  int64_t width = 0, height = 0;

 private:
  platform::Surface* back_;
};

// Index range [from, to) of a region's inner pixels, further cut so that
// x + i + low and x + i + high stay in 0..size - 1.
struct Span {
  int64_t from, to;
};
Span Inner(int64_t x, int64_t w, int64_t size, int low, int high) {
  return Span{std::max<int64_t>(1, -x - low), std::min<int64_t>(w - 1, size - x - high)};
}

// Channel sums of the four neighbours of (x, y), shifted right by 2, less
// one for each flagged channel above 0; a channel that comes out as it is
// in `original` keeps all its bits.
uint16_t NeighbourMean(LockedBack& b, int64_t x, int64_t y, const bool fade[3], uint16_t original) {
  const uint8_t* n[4] = {SplitTable[b.At(x - 1, y)], SplitTable[b.At(x + 1, y)],
                         SplitTable[b.At(x, y - 1)], SplitTable[b.At(x, y + 1)]};
  int mean[3];
  for (int c = 0; c < 3; ++c) {
    mean[c] = (n[0][c] + n[1][c] + n[2][c] + n[3][c]) >> 2;
    if (fade[c] && mean[c] > 0) --mean[c];
  }
  return KeepUnchanged(original, Join5(mean[0], mean[1], mean[2]));
}

int BlurPass(const bool fade[3], int x, int y, int w, int h) {
  LockedBack b;
  if (!b.pixels) return BackBuffer() ? 0 : 1;
  const Span columns = Inner(x, w, b.width, -1, 1);
  const Span rows = Inner(y, h, b.height, -1, 1);
  for (int64_t j = rows.from; j < rows.to; ++j) {
    for (int64_t i = columns.from; i < columns.to; ++i) {
      const int64_t px = int64_t{x} + i, py = int64_t{y} + j;
      b.At(px, py) = NeighbourMean(b, px, py, fade, b.At(px, py));
    }
  }
  return 1;
}

int NoisePass(NoiseWalk& noise, const bool add[3], int shift, int x, int y, int w, int h) {
  LockedBack b;
  if (!b.pixels) return BackBuffer() ? 0 : 1;
  // Noise values are 0 to 2; from a shift of 5 on any nonzero value fills
  // the channel, so larger shifts change nothing more.
  shift = std::clamp(shift, 0, 5);
  const int64_t x0 = std::max<int64_t>(x, 0), x1 = std::min<int64_t>(int64_t{x} + w, b.width);
  const int64_t y0 = std::max<int64_t>(y, 0), y1 = std::min<int64_t>(int64_t{y} + h, b.height);
  for (int64_t py = y0; py < y1; ++py) {
    for (int64_t px = x0; px < x1; ++px) {
      const int n = noise.Next() << shift;
      uint16_t& p = b.At(px, py);
      const uint8_t* c = SplitTable[p];
      p = KeepUnchanged(p, Join5(add[0] ? std::min(c[0] + n, 31) : c[0], add[1] ? std::min(c[1] + n, 31) : c[1],
                                 add[2] ? std::min(c[2] + n, 31) : c[2]));
    }
  }
  return 1;
}

}  // namespace

int BlurArea(int x, int y, int w, int h) {
  const bool fade[3] = {false, false, false};
  return BlurPass(fade, x, y, w, h);
}

int BlurAreaFade(int fadeRed, int fadeGreen, int fadeBlue, int x, int y, int w, int h) {
  const bool fade[3] = {fadeRed != 0, fadeGreen != 0, fadeBlue != 0};
  return BlurPass(fade, x, y, w, h);
}

int Noise(int shift, int x, int y, int w, int h) {
  const bool add[3] = {true, true, true};
  return NoisePass(PlainNoise, add, shift, x, y, w, h);
}

int NoiseRGB(int addRed, int addGreen, int addBlue, int shift, int x, int y, int w, int h) {
  const bool add[3] = {addRed != 0, addGreen != 0, addBlue != 0};
  return NoisePass(ChannelNoise, add, shift, x, y, w, h);
}

}  // namespace elDraw
