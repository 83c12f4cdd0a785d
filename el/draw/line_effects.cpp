// Line effects: pictures drawn one source row at a time (waves, scrolling
// waves, a tiled scroll, row repeats, scanlines, jitter and a rolling
// drum). Every row is an ordinary clipped copy. The animated members keep
// their own phase and scroll between calls and advance them by FrameStep
// after drawing, so each is called once per frame.
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "el/draw/effect_frame.h"
#include "el/system/el_system.h"

namespace elDraw {

namespace {

struct WaveState {
  float phase = 0.0f;   // degrees
  float scroll = 0.0f;  // rows
  int sign = 1;         // the alternating wave's, flipped per row
};
WaveState Wave, WaveScrollState, WaveBandState;
float TiledX = 0.0f, TiledY = 0.0f;
float RollPhase = 0.0f;

// The picture's surface when the source rectangle lies inside it; row
// members draw nothing otherwise (each row copy would be refused anyway).
bool SourceRows(int object, int left, int top, int right, int bottom) {
  platform::Surface* source = ObjectSurface(object);
  return source && RectInside(*source, left, top, right, bottom) && right > left && bottom > top;
}

void RowCopy(int64_t x, int64_t y, int object, int left, int row, int right) {
  if (x < INT32_MIN || x > INT32_MAX || y < INT32_MIN || y > INT32_MAX) return;
  Draw(static_cast<int>(x), static_cast<int>(y), object, left, row, right, row + 1);
}

// A value that ran far outside its range (or is not a number) is brought
// back into 0..range, so it can always be truncated safely.
float Tame(float value, float range) {
  if (!std::isfinite(value)) return 0.0f;
  if (std::fabs(value) > 2.0f * range) value = std::fmod(value, range);
  return value;
}

void AdvancePhase(float& phase, float speed) {
  phase += FrameStep * speed;
  if (phase >= 360.0f) phase -= 360.0f;
  phase = Tame(phase, 360.0f);
}

// scroll -= FrameStep x speed, kept within 0..height.
void AdvanceScroll(float& scroll, float speed, int height) {
  scroll -= FrameStep * speed;
  if (scroll < 0.0f) scroll += static_cast<float>(height);
  if (scroll >= static_cast<float>(height)) scroll -= static_cast<float>(height);
  scroll = Tame(scroll, static_cast<float>(height));
}

// The horizontal offset of a wave row: w is r / period + trunc(phase), or
// trunc(phase) + r when the period is 0.
int WaveOffset(int amplitude, int period, int64_t r, float phase) {
  const int64_t base = static_cast<int64_t>(phase);
  const int64_t w = period != 0 ? r / period + base : base + r;
  return static_cast<int>(amplitude * std::cos(static_cast<double>(w) * 2.0 * std::numbers::pi / 360.0));
}

}  // namespace

void DrawWave(int x, int y, int amplitude, int period, float speed, int object, int left, int top,
              int right, int bottom, int alternate) {
  if (SourceRows(object, left, top, right, bottom)) {
    for (int r = top; r < bottom; ++r) {
      int64_t o = WaveOffset(amplitude, period, r, Wave.phase);
      if (alternate) {
        o *= Wave.sign;
        Wave.sign = -Wave.sign;
      }
      RowCopy(int64_t{x} + o, int64_t{y} + r - top, object, left, r, right);
    }
  }
  AdvancePhase(Wave.phase, speed);
}

void DrawWaveScroll(int x, int y, int amplitude, int period, float waveSpeed, float scrollSpeed,
                    int object, int left, int top, int right, int bottom) {
  if (!SourceRows(object, left, top, right, bottom)) return;
  WaveState& s = WaveScrollState;
  const int height = bottom - top;
  const int scroll = static_cast<int>(s.scroll);
  for (int r = top; r < bottom; ++r) {
    int row = r + scroll;
    if (row >= bottom) row -= height;
    if (row < top || row >= bottom) continue;
    const int o = WaveOffset(amplitude, period, r, s.phase);
    RowCopy(int64_t{x} + o, int64_t{y} + r - top, object, left, row, right);
  }
  AdvancePhase(s.phase, waveSpeed);
  AdvanceScroll(s.scroll, scrollSpeed, height);
}

void DrawWaveBand(int screenTop, int screenBottom, int amplitude, int period, float waveSpeed,
                  float scrollSpeed, int object, int left, int top, int right, int bottom) {
  if (!SourceRows(object, left, top, right, bottom)) return;
  WaveState& s = WaveBandState;
  const int64_t width = right - left, height = bottom - top;
  const int scroll = static_cast<int>(s.scroll);
  // Only the rows that land on the screen are drawn.
  const int64_t k0 = std::max<int64_t>(0, -int64_t{screenTop});
  const int64_t k1 = std::min<int64_t>(int64_t{screenBottom} - screenTop, int64_t{ScreenHeight()} - screenTop);
  const int64_t tiles = ScreenWidth() / width + 1;
  for (int64_t k = k0; k < k1; ++k) {
    int64_t w = k % height + scroll;
    if (w > height - 1) w -= height;
    if (w < 0 || w >= height) continue;
    const int64_t o = WaveOffset(amplitude, period, k, s.phase);
    for (int64_t i = 0; i <= tiles; ++i) {
      RowCopy(i * width + o - amplitude, screenTop + k, object, left, static_cast<int>(top + w), right);
    }
  }
  AdvancePhase(s.phase, waveSpeed);
  AdvanceScroll(s.scroll, scrollSpeed, static_cast<int>(height));
}

void DrawTiled(float xSpeed, float ySpeed, int object, int left, int top, int right, int bottom) {
  if (!SourceRows(object, left, top, right, bottom)) return;
  const int64_t tw = right - left, th = bottom - top;
  const int64_t ox = static_cast<int64_t>(TiledX), oy = static_cast<int64_t>(TiledY);
  for (int64_t j = 0; j <= ScreenHeight() / th + 1; ++j) {
    for (int64_t i = 0; i <= ScreenWidth() / tw + 1; ++i) {
      const int64_t tx = i * tw + ox, ty = j * th + oy;
      Draw(static_cast<int>(tx), static_cast<int>(ty), object, left, top, right, bottom);
    }
  }
  auto advance = [](float& offset, float speed, int64_t size) {
    const float tile = static_cast<float>(size);
    offset += FrameStep * speed;
    if (offset < -tile) offset += tile;
    if (offset > 0.0f) offset -= tile;
    // A step of more than a tile lands where it would in the tile.
    if (!std::isfinite(offset)) offset = 0.0f;
    if (offset < -tile || offset > 0.0f) {
      offset = std::fmod(offset, tile);
      if (offset > 0.0f) offset -= tile;
    }
  };
  advance(TiledX, xSpeed, tw);
  advance(TiledY, ySpeed, th);
}

void DrawRowRepeat(int x, int y, int n, int object, int left, int top, int right, int bottom) {
  if (n <= 0 || !SourceRows(object, left, top, right, bottom)) return;
  for (int64_t r = top; r < bottom; r += n) {
    // Only the copies that can land on the back buffer are made.
    const int64_t base = int64_t{y} + r - top;
    const int64_t k1 = std::min<int64_t>(n, int64_t{ScreenHeight()} - base);
    for (int64_t k = std::max<int64_t>(0, -base); k < k1; ++k) {
      RowCopy(x, base + k, object, left, static_cast<int>(r), right);
    }
  }
}

void DrawScanlines(int x, int y, int n, int object, int left, int top, int right, int bottom) {
  if (n == 0 || !SourceRows(object, left, top, right, bottom)) return;
  if (n > 0) {
    for (int64_t r = int64_t{top} + n; r < bottom; r += n) {
      RowCopy(x, int64_t{y} + r - top, object, left, static_cast<int>(r), right);
    }
    return;
  }
  const int64_t most = -int64_t{n};
  for (int64_t r = top + std::rand() % most + 1; r < bottom; r += std::rand() % most + 1) {
    RowCopy(x, int64_t{y} + r - top, object, left, static_cast<int>(r), right);
  }
}

void DrawJitter(int x, int y, int n, int object, int left, int top, int right, int bottom) {
  if (n <= 0) {
    Draw(x, y, object, left, top, right, bottom);
    return;
  }
  if (!SourceRows(object, left, top, right, bottom)) return;
  const int64_t span = 2 * int64_t{n};
  for (int r = top; r < bottom; ++r) {
    const int64_t shift = std::rand() % span - n;
    RowCopy(int64_t{x} + shift, int64_t{y} + r - top, object, left, r, right);
  }
}

void DrawRoll(int x, int y, int forward, float speed, int object, int left, int top, int right,
              int bottom) {
  if (SourceRows(object, left, top, right, bottom)) {
    const int h = bottom - top;
    if (h == 1) {
      DrawNoKey(x, y, object, left, top, right, bottom);
    } else {
      // Row k of the picture covers the drum from the last covered row to
      // where the turned row lands; rows turned away cover nothing.
      int64_t next = 0;
      const int half = h / 2;
      for (int k = 0; k < h; ++k) {
        const double angle = (static_cast<double>(RollPhase) + k) * 2.0 * std::numbers::pi / (h - 1);
        const int64_t end = static_cast<int64_t>(half + std::cos(angle) * half);
        for (int64_t row = next; row <= end; ++row) {
          const int64_t dy = int64_t{y} + row;
          if (dy < INT32_MIN || dy > INT32_MAX) continue;
          DrawNoKey(x, static_cast<int>(dy), object, left, top + k, right, top + k + 1);
        }
        next = end + 1;
      }
    }
    const float height = static_cast<float>(h);
    if (forward) {
      RollPhase += FrameStep * speed;
      if (RollPhase >= height) RollPhase -= height;
    } else {
      RollPhase -= FrameStep * speed;
      if (RollPhase < 0.0f) RollPhase += height;
    }
    RollPhase = Tame(RollPhase, height);
  }
}

}  // namespace elDraw
