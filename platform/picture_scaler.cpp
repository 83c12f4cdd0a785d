// The converting and scaling pass: per-size sampling tables, rows made once
// and repeated, and blends of two pixels four channels at a time.
#include "platform/picture_scaler.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace platform {
namespace {

// The sampling of output positions 0..size-1 of a picture `size` long drawn
// from a source `sourceLength` long through the whole multiple `multiple`:
// position i samples the multiple at (i + 0.5) * multipleLength / size - 0.5,
// between two of its pixels, clamped at the edges. `first` is the output
// position of the picture's first pixel; only positions 0..outputLength-1
// of the output are kept.
template <typename Tap>
std::vector<Tap> MakeTaps(int sourceLength, int multiple, int size, int first, int outputLength) {
  const int64_t multipleLength = static_cast<int64_t>(sourceLength) * multiple;
  std::vector<Tap> taps;
  const int begin = std::max(0, first);
  const int end = std::min(outputLength, first + size);
  for (int o = begin; o < end; ++o) {
    const int64_t i = o - first;
    // In 256ths of a pixel of the multiple, rounded down.
    const int64_t at = ((2 * i + 1) * multipleLength * 256) / (2 * static_cast<int64_t>(size)) - 128;
    Tap tap;
    if (at <= 0) {
      tap.first = tap.second = 0;
    } else if (at >= (multipleLength - 1) * 256) {
      tap.first = tap.second = sourceLength - 1;
    } else {
      const int64_t left = at >> 8;
      tap.first = static_cast<int>(left / multiple);
      tap.second = static_cast<int>((left + 1) / multiple);
      tap.weight = static_cast<uint32_t>(at & 255);
    }
    if (tap.first == tap.second) tap.weight = 0;
    if (tap.weight == 0) tap.second = tap.first;
    taps.push_back(tap);
  }
  return taps;
}

// (a * (256 - w) + b * w) / 256 for each of the four bytes, rounded.
inline uint32_t Blend(uint32_t a, uint32_t b, uint32_t w) {
  const uint32_t iw = 256 - w;
  const uint32_t evens = (((a & 0x00FF00FFu) * iw + (b & 0x00FF00FFu) * w + 0x00800080u) >> 8) & 0x00FF00FFu;
  const uint32_t odds = ((((a >> 8) & 0x00FF00FFu) * iw + ((b >> 8) & 0x00FF00FFu) * w + 0x00800080u) >> 8) &
                        0x00FF00FFu;
  return evens | (odds << 8);
}

uint32_t* Row(const OutputPicture& target, int y) {
  return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(target.pixels) +
                                     static_cast<std::ptrdiff_t>(y) * target.pitch);
}

}  // namespace

void PictureScaler::Prepare(const Key& key) {
  key_ = key;
  prepared_ = true;
  const ScalePlan plan = PlanScaling(key.sourceW, key.sourceH, key.outputW, key.outputH, key.mode);
  // The integer mode's multiple is the picture's own size; the sharp mode
  // samples the whole multiple at or above it.
  columns_ = MakeTaps<Tap>(key.sourceW, plan.wholeMultiple, plan.picture.w, plan.picture.x, key.outputW);
  rows_ = MakeTaps<Tap>(key.sourceH, plan.wholeMultiple, plan.picture.h, plan.picture.y, key.outputH);
  visible_.x = std::max(0, plan.picture.x);
  visible_.y = std::max(0, plan.picture.y);
  visible_.w = static_cast<int>(columns_.size());
  visible_.h = static_cast<int>(rows_.size());
  identity_ = key.outputW == key.sourceW && key.outputH == key.sourceH;
  converted_.assign(static_cast<size_t>(key.sourceW), 0);
  for (std::vector<uint32_t>& row : scaled_) row.assign(columns_.size(), 0);
}

void PictureScaler::PrepareWidening(PixelLayout layout, const OutputLayout& output) {
  if (widening_ && layout == wideningLayout_ && output == wideningOutput_) return;
  widening_ = true;
  wideningLayout_ = layout;
  wideningOutput_ = output;
  // Each channel is widened to 8 bits by repeating its top bits below it,
  // so that full intensity stays full.
  const bool green6 = layout == PixelLayout::Rgb565;
  for (uint32_t byte = 0; byte < 256; ++byte) {
    // As the high byte: red's bits and green's top ones.
    const uint32_t r = green6 ? byte >> 3 : (byte >> 2) & 31;
    const uint32_t gHigh = green6 ? byte & 7 : byte & 3;  // green's top three (two) bits
    const uint32_t g8High = green6 ? (gHigh << 5) | (gHigh >> 1) : (gHigh << 6) | (gHigh << 1);
    highByte_[byte] = (((r << 3) | (r >> 2)) << output.redShift) | (g8High << output.greenShift) | output.opaque;
    // As the low byte: green's low three bits and blue.
    const uint32_t gLow = byte >> 5;
    const uint32_t g8Low = green6 ? gLow << 2 : (gLow << 3) | (gLow >> 2);
    const uint32_t b = byte & 31;
    lowByte_[byte] = (g8Low << output.greenShift) | (((b << 3) | (b >> 2)) << output.blueShift);
  }
}

void PictureScaler::ConvertRow(const Surface& frame, int row, uint32_t* out) const {
  const uint16_t* source = frame.pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(frame.pitch / 2);
  for (int x = 0; x < frame.width; ++x) {
    const uint32_t p = source[x];
    out[x] = highByte_[p >> 8] | lowByte_[p & 255];
  }
}

const uint32_t* PictureScaler::ScaledRow(const Surface& frame, int row) {
  for (int slot = 0; slot < 2; ++slot) {
    if (scaledRow_[slot] == row) {
      nextSlot_ = slot ^ 1;  // the row in use now stays while the other is made
      return scaled_[slot].data();
    }
  }
  ConvertRow(frame, row, converted_.data());
  const int slot = nextSlot_;
  nextSlot_ ^= 1;
  scaledRow_[slot] = row;
  uint32_t* out = scaled_[slot].data();
  const uint32_t* in = converted_.data();
  const Tap* taps = columns_.data();
  const size_t count = columns_.size();
  for (size_t x = 0; x < count; ++x) {
    const Tap& tap = taps[x];
    out[x] = tap.weight == 0 ? in[tap.first] : Blend(in[tap.first], in[tap.second], tap.weight);
  }
  return out;
}

void PictureScaler::Draw(const Surface& frame, PixelLayout layout, ScalingMode mode, const OutputLayout& output,
                         const OutputPicture& target) {
  if (target.pixels == nullptr || target.width <= 0 || target.height <= 0) return;
  const Key key{frame.width, frame.height, target.width, target.height, mode};
  if (!prepared_ || !(key == key_)) Prepare(key);
  PrepareWidening(layout, output);
  scaledRow_[0] = scaledRow_[1] = -1;
  nextSlot_ = 0;
  if (identity_) {
    for (int y = 0; y < target.height; ++y) ConvertRow(frame, y, Row(target, y));
    return;
  }

  const uint32_t black = output.opaque;
  const size_t rowBytes = columns_.size() * sizeof(uint32_t);
  for (int y = 0; y < target.height; ++y) {
    uint32_t* out = Row(target, y);
    const int inside = y - visible_.y;
    if (inside < 0 || inside >= visible_.h) {
      std::fill(out, out + target.width, black);
      continue;
    }
    std::fill(out, out + visible_.x, black);
    std::fill(out + visible_.x + visible_.w, out + target.width, black);
    uint32_t* picture = out + visible_.x;
    const Tap& tap = rows_[static_cast<size_t>(inside)];
    // Rows sampled alike come out alike: the one above is copied.
    if (inside > 0 && tap == rows_[static_cast<size_t>(inside) - 1]) {
      std::memcpy(picture, Row(target, y - 1) + visible_.x, rowBytes);
      continue;
    }
    const uint32_t* upper = ScaledRow(frame, tap.first);
    if (tap.weight == 0) {
      std::memcpy(picture, upper, rowBytes);
      continue;
    }
    const uint32_t* lower = ScaledRow(frame, tap.second);
    const uint32_t w = tap.weight;
    for (int x = 0; x < visible_.w; ++x) picture[x] = Blend(upper[x], lower[x], w);
  }
}

}  // namespace platform
