// Copies that filter the source's own colours: mirror images, edge
// smoothing, channel masks, brightness, darkening, blur and grey. A source
// pixel of 0 is transparent.
#include <vector>

#include "el/draw/effect_frame.h"

namespace elDraw {

namespace {

// Brightness: every native value of each channel times its factor, placed
// back at the channel's shift.
struct BrightTables {
  // Entries are indexed by a channel's native value, so 64 slots are enough for a 6-bit green.
  // They are already shifted into place, so one entry per channel can be ORed into a pixel.
  uint16_t table[3][64];
};
BrightTables MakeBrightTables(const float factors[3]) {
  BrightTables t{};
  for (int c = 0; c < 3; ++c) {
    const NativeChannel ch = Native(c);
    // Slots above the channel's maximum keep the zero from the initialiser.
    for (int v = 0; v <= ch.max && v < 64; ++v) {
      // With a factor of 1.5 and a maximum of 31, value 20 becomes 30, while 21 gives 31.5 and is
      // held at 31, so a bright channel cannot spill into its neighbour. A negative factor gives
      // 0.
      t.table[c][v] = static_cast<uint16_t>(
          SaturateChannel(static_cast<float>(v) * factors[c], ch.max) << ch.shift);
    }
  }
  return t;
}

int BrightCopy(int x, int y, const float factors[3], int object, int left, int top, int right,
               int bottom) {
  // Building the tables once per call keeps float arithmetic out of the pixel loop, which then
  // needs three lookups per pixel.
  const BrightTables t = MakeBrightTables(factors);
  NativeChannel ch[3];
  for (int c = 0; c < 3; ++c) ch[c] = Native(c);
  return ForEachSourcePixel(x, y, object, left, top, right, bottom, [&](uint16_t s, uint16_t& d) {
    d = static_cast<uint16_t>(t.table[0][(s >> ch[0].shift) & ch[0].max] |
                              t.table[1][(s >> ch[1].shift) & ch[1].max] |
                              t.table[2][(s >> ch[2].shift) & ch[2].max]);
  });
}

int DarkCopy(int x, int y, const int levels[3], int object, int left, int top, int right,
             int bottom) {
  // Levels are turned round into amounts to subtract: 31 subtracts 0 and 0 subtracts 31. Clamping
  // first keeps the SubTable index within 0..31 for every argument.
  const int r = 31 - ClampLevel(levels[0]);
  const int g = 31 - ClampLevel(levels[1]);
  const int b = 31 - ClampLevel(levels[2]);
  return ForEachSourcePixel(x, y, object, left, top, right, bottom, [&](uint16_t s, uint16_t& d) {
    const uint8_t* sc = SplitTable[s];
    d = static_cast<uint16_t>(SubTable[0][sc[0]][r] | SubTable[1][sc[1]][g] | SubTable[2][sc[2]][b]);
  });
}

}  // namespace

// Bit 0 of mode mirrors left to right and bit 1 top to bottom, so 3 turns the picture half round
// and 0 is a plain copy. The reflection is taken within the clipped rectangle: if 6 of 10 columns
// remain, starting at source column 0, they show columns 5 down to 0.
int DrawFlip(int x, int y, int mode, int object, int left, int top, int right, int bottom) {
  const bool mirror = (mode & 1) != 0;
  const bool upsideDown = (mode & 2) != 0;
  return RunEffectCopy(x, y, object, left, top, right, bottom, [&](const EffectCopy& c) {
    for (int j = 0; j < c.height; ++j) {
      const uint16_t* s = c.SrcRow(upsideDown ? c.height - 1 - j : j);
      uint16_t* d = c.DstRow(j);
      for (int i = 0; i < c.width; ++i) {
        const uint16_t p = s[mirror ? c.width - 1 - i : i];
        if (p != 0) d[i] = p;
      }
    }
  });
}

int DrawSmooth(int x, int y, int object, int left, int top, int right, int bottom) {
  return RunEffectCopy(x, y, object, left, top, right, bottom, [&](const EffectCopy& c) {
    for (int j = 0; j < c.height; ++j) {
      const uint16_t* s = c.SrcRow(j);
      uint16_t* d = c.DstRow(j);
      for (int i = 0; i < c.width; ++i) {
        if (s[i] == 0) continue;
        const Channels5 own = Split(s[i]);
        int red = own.red, green = own.green, blue = own.blue, count = 1;
        // A transparent neighbour inside the rectangle mixes in the
        // destination at its place; the destination of a row above was
        // already written, as in a single pass.
        auto take = [&](int di, int dj) {
          // Only places whose source is 0 are read, and the loop skips those when writing, so they
          // still hold the earlier background while source and back buffer are separate surfaces.
          if (c.SrcRow(j + dj)[i + di] != 0) return;
          const Channels5 n = Split(c.DstRow(j + dj)[i + di]);
          red += n.red;
          green += n.green;
          blue += n.blue;
          ++count;
        };
        // These four tests keep the neighbour reads inside the clipped rectangle; pixels on its
        // border simply have fewer neighbours to mix.
        if (i > 0) take(-1, 0);
        if (i + 1 < c.width) take(1, 0);
        if (j > 0) take(0, -1);
        if (j + 1 < c.height) take(0, 1);
        // With no transparent neighbour the pixel is copied whole, keeping the low green bit that
        // Join5 would drop. Otherwise the mean is truncated: a red of 30 over background reds 0
        // and 6 gives 36 / 3 = 12.
        d[i] = count == 1 ? s[i] : Join5(red / count, green / count, blue / count);
      }
    }
  });
}

int DrawChannels(int x, int y, int keepRed, int keepGreen, int keepBlue, int object, int left,
                 int top, int right, int bottom) {
  // Any nonzero flag keeps its channel. With all three flags 0 the mask is 0, and opaque pixels
  // are still written, as black.
  const uint16_t mask = static_cast<uint16_t>((keepRed ? PixelFormat.redMask : 0) |
                                              (keepGreen ? PixelFormat.greenMask : 0) |
                                              (keepBlue ? PixelFormat.blueMask : 0));
  return ForEachSourcePixel(x, y, object, left, top, right, bottom,
                            [&](uint16_t s, uint16_t& d) { d = s & mask; });
}

int DrawBright(int x, int y, float factor, int object, int left, int top, int right, int bottom) {
  const float factors[3] = {factor, factor, factor};
  return BrightCopy(x, y, factors, object, left, top, right, bottom);
}

int DrawBrightRGB(int x, int y, float red, float green, float blue, int object, int left,
                  int top, int right, int bottom) {
  const float factors[3] = {red, green, blue};
  return BrightCopy(x, y, factors, object, left, top, right, bottom);
}

int DrawDark(int x, int y, int level, int object, int left, int top, int right, int bottom) {
  const int levels[3] = {level, level, level};
  return DarkCopy(x, y, levels, object, left, top, right, bottom);
}

int DrawDarkRGB(int x, int y, int red, int green, int blue, int object, int left, int top,
                int right, int bottom) {
  const int levels[3] = {red, green, blue};
  return DarkCopy(x, y, levels, object, left, top, right, bottom);
}

int DrawBlur(int x, int y, int size, int object, int left, int top, int right, int bottom) {
  // A size of at least 1 also guarantees that the block below is never empty, so the division by
  // its pixel count is valid.
  if (size < 1) return 1;
  return RunEffectCopy(x, y, object, left, top, right, bottom, [&](const EffectCopy& c) {
    // The block lies in the copied (clipped) rectangle: it starts at the
    // pixel, moves back to end at the rectangle's right and bottom edges,
    // and is cut to the rectangle when it is larger. Column sums over the
    // block's rows slide down with the rows, so the cost does not grow with
    // the size.
    const uint16_t* origin = c.SrcRow(0);
    // 64-bit values keep the block arithmetic from overflowing when size is near the int limit.
    const int64_t w = c.width, h = c.height;
    std::vector<int64_t> columns(static_cast<size_t>(w) * 3, 0);
    // One entry more than there are columns: entry 0 stays zero, so a block's sum is always the
    // difference of two entries, even at the left edge.
    std::vector<int64_t> prefix(static_cast<size_t>(w + 1) * 3, 0);
    auto addRow = [&](int64_t v, int sign) {
      const uint16_t* line = origin + static_cast<size_t>(v) * c.srcStride;
      for (int64_t u = 0; u < w; ++u) {
        const Channels5 p = Split(line[u]);
        columns[u * 3] += sign * p.red;
        columns[u * 3 + 1] += sign * p.green;
        columns[u * 3 + 2] += sign * p.blue;
      }
    };
    // The column sums cover rows windowTop up to but not including windowBottom. Both only move
    // forward, so each row is added once and removed at most once.
    int64_t windowTop = 0;
    int64_t windowBottom = windowTop;
    for (int j = 0; j < c.height; ++j) {
      // With 10 rows and size 4, row 8 uses rows 6 to 9. With size 20 the start is held at 0 and
      // the end at 10.
      const int64_t top0 = std::max<int64_t>(std::min<int64_t>(j, h - size), 0);
      const int64_t top1 = std::min<int64_t>(top0 + size, h);
      while (windowBottom < top1) addRow(windowBottom++, 1);
      while (windowTop < top0) addRow(windowTop++, -1);
      // The running sums must be rebuilt for each row, after the window has moved, because they
      // depend on the current column sums.
      for (int64_t u = 0; u < w; ++u) {
        for (int k = 0; k < 3; ++k) prefix[(u + 1) * 3 + k] = prefix[u * 3 + k] + columns[u * 3 + k];
      }
      const uint16_t* s = c.SrcRow(j);
      uint16_t* d = c.DstRow(j);
      for (int i = 0; i < c.width; ++i) {
        if (s[i] == 0) continue;
        const int64_t left0 = std::max<int64_t>(std::min<int64_t>(i, w - size), 0);
        const int64_t left1 = std::min<int64_t>(left0 + size, w);
        // Transparent pixels in the block count as black.
        const int64_t count = (top1 - top0) * (left1 - left0);
        int mean[3];
        for (int k = 0; k < 3; ++k) {
          // For a block over columns 3 and 4 this is entry 5 minus entry 3. Every channel value is
          // at most 31, so the mean also fits Join5.
          mean[k] = static_cast<int>((prefix[left1 * 3 + k] - prefix[left0 * 3 + k]) / count);
        }
        d[i] = Join5(mean[0], mean[1], mean[2]);
      }
    }
  });
}

int DrawGrey(int x, int y, int object, int left, int top, int right, int bottom) {
  return ForEachSourcePixel(x, y, object, left, top, right, bottom, [&](uint16_t s, uint16_t& d) {
    const uint8_t* sc = SplitTable[s];
    // Three 5-bit channels add up to at most 93, the highest index used here.
    const int grey = ThirdTable[sc[0] + sc[1] + sc[2]];
    d = Join5(grey, grey, grey);
  });
}

}  // namespace elDraw
