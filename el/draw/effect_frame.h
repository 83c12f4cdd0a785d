#pragma once
// The frame every pixel-effect copy shares: the source rectangle is checked
// against its picture, the copy is clipped against ClipRect and the back
// buffer, both surfaces are locked, and the body walks rows of source and
// destination pixels. Also the 5-bit channel helpers the effects use.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "el/draw/draw_layer.h"

namespace elDraw {

// The clip rectangle cut to a surface of width x height.
struct Bounds {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Contains(int64_t x, int64_t y) const { return x >= left && x < right && y >= top && y < bottom; }
};
inline Bounds ClipBounds(const platform::Surface& surface) {
  return Bounds{std::max(ClipRect.left, 0), std::max(ClipRect.top, 0),
                std::min(ClipRect.right, surface.width), std::min(ClipRect.bottom, surface.height)};
}

// True when (left, top, right, bottom) lies inside the surface (an empty or
// inverted rectangle counts as inside when its corner does).
inline bool RectInside(const platform::Surface& s, int left, int top, int right, int bottom) {
  return left >= 0 && top >= 0 && right <= s.width && bottom <= s.height;
}

// A copy of width x height pixels from (left, top) of a source to (x, y) of
// the back buffer.
struct CopyRect {
  int64_t x = 0, y = 0, left = 0, top = 0, width = 0, height = 0;
};
// Cuts the copy to the clip bounds: its right and bottom stop at the clip's,
// and a start before the clip's left or top edge moves there, the source
// start with it. False when nothing is left to copy.
inline bool ClipCopy(const Bounds& clip, CopyRect& r) {
  if (r.x + r.width > clip.right) r.width = clip.right - r.x;
  if (r.y + r.height > clip.bottom) r.height = clip.bottom - r.y;
  if (r.x < clip.left) {
    r.width -= clip.left - r.x;
    r.left += clip.left - r.x;
    r.x = clip.left;
  }
  if (r.y < clip.top) {
    r.height -= clip.top - r.y;
    r.top += clip.top - r.y;
    r.y = clip.top;
  }
  return r.width > 0 && r.height > 0;
}

// Locks two surfaces (the source first) for the length of its life.
class LockedPair {
 public:
  LockedPair(platform::Surface& source, platform::Surface& destination)
      : source_(source), destination_(destination) {
    int pitch = 0;
    src = platform::Lock(source_, pitch);
    srcStride = static_cast<size_t>(pitch / 2);
    if (!src) return;
    dst = platform::Lock(destination_, pitch);
    dstStride = static_cast<size_t>(pitch / 2);
    if (!dst) {
      platform::Unlock(source_);
      src = nullptr;
    }
  }
  ~LockedPair() {
    if (dst) platform::Unlock(destination_);
    if (src) platform::Unlock(source_);
  }
  LockedPair(const LockedPair&) = delete;
  LockedPair& operator=(const LockedPair&) = delete;
  bool Ok() const { return src && dst; }

  uint16_t* src = nullptr;
  uint16_t* dst = nullptr;
  size_t srcStride = 0, dstStride = 0;  // pixels per row

 private:
  platform::Surface& source_;
  platform::Surface& destination_;
};

// A clipped copy: width x height pixels from (left, top) of the source to
// (x, y) of the back buffer. Every member counts its columns and rows from
// this clipped start.
struct EffectCopy {
  int x = 0, y = 0, left = 0, top = 0, width = 0, height = 0;
  const uint16_t* src = nullptr;
  uint16_t* dst = nullptr;
  size_t srcStride = 0, dstStride = 0;

  const uint16_t* SrcRow(int j) const { return src + static_cast<size_t>(top + j) * srcStride + left; }
  uint16_t* DstRow(int j) const { return dst + static_cast<size_t>(y + j) * dstStride + x; }
};

// Clips the copy of (left, top, right, bottom) of `object` to (x, y) and
// runs body(const EffectCopy&) on the locked surfaces. Returns 1 when done
// or nothing is visible, 0 when a lock failed.
template <class Body>
int RunEffectCopy(int x, int y, int object, int left, int top, int right, int bottom, Body body) {
  platform::Surface* source = ObjectSurface(object);
  platform::Surface* back = BackBuffer();
  if (!source || !back) return 1;
  if (!RectInside(*source, left, top, right, bottom)) return 1;
  CopyRect r{x, y, left, top, int64_t{right} - left, int64_t{bottom} - top};
  if (!ClipCopy(ClipBounds(*back), r)) return 1;
  LockedPair lock(*source, *back);
  if (!lock.Ok()) return 0;
  EffectCopy copy;
  copy.x = static_cast<int>(r.x);
  copy.y = static_cast<int>(r.y);
  copy.left = static_cast<int>(r.left);
  copy.top = static_cast<int>(r.top);
  copy.width = static_cast<int>(r.width);
  copy.height = static_cast<int>(r.height);
  copy.src = lock.src;
  copy.dst = lock.dst;
  copy.srcStride = lock.srcStride;
  copy.dstStride = lock.dstStride;
  body(copy);
  return 1;
}

// The common case: op(s, d) for every source pixel s that is not 0 and the
// destination pixel d it lands on.
template <class PixelOp>
int ForEachSourcePixel(int x, int y, int object, int left, int top, int right, int bottom,
                       PixelOp op) {
  return RunEffectCopy(x, y, object, left, top, right, bottom, [&](const EffectCopy& c) {
    for (int j = 0; j < c.height; ++j) {
      const uint16_t* s = c.SrcRow(j);
      uint16_t* d = c.DstRow(j);
      for (int i = 0; i < c.width; ++i) {
        if (s[i] != 0) op(s[i], d[i]);
      }
    }
  });
}

// 5-bit channels of a pixel, as SplitTable holds them.
struct Channels5 {
  int red = 0, green = 0, blue = 0;
};
inline Channels5 Split(uint16_t pixel) {
  const uint8_t* e = SplitTable[pixel];
  return Channels5{e[0], e[1], e[2]};
}
inline uint16_t Join5(int red, int green, int blue) {
  return static_cast<uint16_t>((red << PixelFormat.redShift5) | (green << PixelFormat.greenShift5) |
                               (blue << PixelFormat.blueShift5));
}

// The bits of each channel below its 5-bit value (the low bit of a 6-bit
// green), which a pixel rebuilt from 5-bit channels cannot hold.
inline uint16_t LowBits(bool red, bool green, bool blue) {
  const PixelFormatRecord& f = PixelFormat;
  uint32_t bits = 0;
  if (red) bits |= f.redMask & ~(31u << f.redShift5);
  if (green) bits |= f.greenMask & ~(31u << f.greenShift5);
  if (blue) bits |= f.blueMask & ~(31u << f.blueShift5);
  return static_cast<uint16_t>(bits);
}
// A pixel rebuilt from 5-bit channels, given back the low bits of every
// channel whose 5-bit value it did not change, so a colour that comes out
// as it went in stays exactly that colour.
inline uint16_t KeepUnchanged(uint16_t original, uint16_t rebuilt) {
  const PixelFormatRecord& f = PixelFormat;
  const uint32_t fields[3] = {31u << f.redShift5, 31u << f.greenShift5, 31u << f.blueShift5};
  const uint32_t low = LowBits(true, true, true);
  uint32_t kept = 0;
  for (uint32_t field : fields) {
    if ((original & field) == (rebuilt & field)) kept |= field;
  }
  // A field's low bits sit just below it.
  return static_cast<uint16_t>(rebuilt | (original & low & (kept >> 1)));
}

// Native channel maxima and shifts in red, green, blue order.
struct NativeChannel {
  int shift = 0;
  int max = 0;
};
inline NativeChannel Native(int channel) {
  const PixelFormatRecord& f = PixelFormat;
  const uint32_t masks[3] = {f.redMask, f.greenMask, f.blueMask};
  const int shifts[3] = {f.redShift, f.greenShift, f.blueShift};
  return NativeChannel{shifts[channel], static_cast<int>(masks[channel] >> shifts[channel])};
}

// The two pixel layouts with their shifts as constants, so the hot loops
// shift by immediates, and the same fields read from PixelFormat for any
// other layout. WithLayout(f) calls f with the one that matches.
template <int kRed, int kGreen, int kBlue, int kGreenMax>
struct FixedLayout {
  static constexpr int redShift = kRed, greenShift = kGreen, blueShift = kBlue;
  static constexpr int redMax = 31, greenMax = kGreenMax, blueMax = 31;
  static constexpr int redShift5 = kRed, greenShift5 = kGreen + (kGreenMax == 63 ? 1 : 0), blueShift5 = kBlue;
};
using Layout565 = FixedLayout<11, 5, 0, 63>;
using Layout555 = FixedLayout<10, 5, 0, 31>;
struct AnyLayout {
  int redShift, greenShift, blueShift, redMax, greenMax, blueMax, redShift5, greenShift5, blueShift5;
};
template <class F>
auto WithLayout(F f) {
  const PixelFormatRecord& p = PixelFormat;
  if (p.redMask == 0xF800 && p.greenMask == 0x07E0 && p.blueMask == 0x001F) return f(Layout565{});
  if (p.redMask == 0x7C00 && p.greenMask == 0x03E0 && p.blueMask == 0x001F) return f(Layout555{});
  return f(AnyLayout{p.redShift, p.greenShift, p.blueShift, static_cast<int>(p.redMask >> p.redShift),
                     static_cast<int>(p.greenMask >> p.greenShift), static_cast<int>(p.blueMask >> p.blueShift),
                     p.redShift5, p.greenShift5, p.blueShift5});
}

// A float channel value truncated and kept within 0..max (not a number: 0).
inline int SaturateChannel(double value, int max) {
  if (!(value > 0.0)) return 0;
  if (value >= max) return max;
  return static_cast<int>(value);
}

inline int ClampLevel(int level) { return std::clamp(level, 0, 31); }
inline float ClampUnit(float v) { return v > 0.0f ? std::min(v, 1.0f) : 0.0f; }

// Remainder in 0..m - 1 for m > 0.
inline int64_t Wrap(int64_t v, int64_t m) {
  const int64_t r = v % m;
  return r < 0 ? r + m : r;
}

}  // namespace elDraw
