// Keyed copies: a branch-free blend for pixels met once, and for pictures
// copied again and again a table of each row's opaque runs, so only opaque
// pixels are touched.
#include "platform/keyed_copy.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace platform {

namespace {

// One row of a keyed copy by blending: source pixels equal to the key
// leave the destination as it was. Sixteen pixels at a time go through a
// compare mask, which keeps the loop free of branches.
__attribute__((target_clones("avx2", "default"))) void BlendKeyedRow(
    uint16_t* __restrict dst, const uint16_t* __restrict src, int count, uint16_t key) {
  const PixelVector keys = PixelVector{} + key;
  int i = 0;
  for (; i + 16 <= count; i += 16) {
    PixelVector s0, s1, d0, d1;
    std::memcpy(&s0, src + i, sizeof s0);
    std::memcpy(&s1, src + i + 8, sizeof s1);
    std::memcpy(&d0, dst + i, sizeof d0);
    std::memcpy(&d1, dst + i + 8, sizeof d1);
    const PixelVector m0 = reinterpret_cast<PixelVector>(s0 == keys);
    const PixelVector m1 = reinterpret_cast<PixelVector>(s1 == keys);
    d0 = (d0 & m0) | (s0 & ~m0);
    d1 = (d1 & m1) | (s1 & ~m1);
    std::memcpy(dst + i, &d0, sizeof d0);
    std::memcpy(dst + i + 8, &d1, sizeof d1);
  }
  for (; i < count; ++i) {
    if (src[i] != key) dst[i] = src[i];
  }
}

// Joins runs less than kBridge pixels apart into spans that are blended as
// a whole: a picture of many tiny runs (thin lines, sparks) then costs a
// blend of the pixels near its lines only, while its wide transparent areas
// are skipped.
constexpr int kBridge = 16;

void BridgeRuns(const Surface& s) {
  std::vector<uint16_t> spans;
  spans.reserve(s.runs.size());
  uint64_t spanPixels = 0;
  for (int y = 0; y < s.height; ++y) {
    const size_t rowStart = spans.size();
    const uint32_t first = s.rowRuns[y], last = s.rowRuns[y + 1];
    s.rowRuns[y] = static_cast<uint32_t>(rowStart / 2);
    for (uint32_t k = first; k < last; ++k) {
      const uint16_t a = s.runs[2 * k], b = s.runs[2 * k + 1];
      if (spans.size() > rowStart && a - spans.back() < kBridge) {
        spans.back() = b;
      } else {
        spans.push_back(a);
        spans.push_back(b);
      }
    }
    for (size_t k = rowStart; k < spans.size(); k += 2) spanPixels += spans[k + 1] - spans[k];
  }
  s.rowRuns[s.height] = static_cast<uint32_t>(spans.size() / 2);
  s.runs.swap(spans);
  s.runsAreSpans = true;
  s.runsPay = spanPixels + (s.runs.size() / 2) * kBridge < s.pixels.size();
}

// Records the opaque runs of every row. Many short runs copy more slowly
// than the blend, so runs averaging under 32 pixels of the surface are
// joined into spans to blend, and the table is used only when those cover
// less than the whole surface.
void BuildRuns(const Surface& s) {
  s.runVersion = s.version;
  s.runsPay = false;
  s.runsAreSpans = false;
  try {
    s.runs.clear();
    s.rowRuns.assign(static_cast<size_t>(s.height) + 1, 0);
    for (int y = 0; y < s.height; ++y) {
      s.rowRuns[y] = static_cast<uint32_t>(s.runs.size() / 2);
      const uint16_t* row = RowOf(s, y);
      int x = 0;
      while (x < s.width) {
        while (x < s.width && row[x] == s.key) ++x;
        if (x == s.width) break;
        const int start = x;
        while (x < s.width && row[x] != s.key) ++x;
        s.runs.push_back(static_cast<uint16_t>(start));
        s.runs.push_back(static_cast<uint16_t>(x));
      }
    }
    s.rowRuns[s.height] = static_cast<uint32_t>(s.runs.size() / 2);
    s.runsPay = (s.runs.size() / 2) * 32 <= s.pixels.size();
    if (!s.runsPay) BridgeRuns(s);
  } catch (const std::bad_alloc&) {
    s.runs.clear();
    s.rowRuns.clear();
    s.runsPay = false;
  }
}

// Whether this keyed copy should go by the run table, building the table
// when these pixels have been copied from often enough to repay the scan.
bool UseRuns(const Surface& src, const Rect& r) {
  if (src.lockCount > 0) return false;  // a writer may still be at work
  if (src.runVersion == src.version) return src.runsPay;
  if (src.countedVersion != src.version) {
    src.countedVersion = src.version;
    src.keyedCopies = 0;
    src.copiedPixels = 0;
  }
  ++src.keyedCopies;
  src.copiedPixels += static_cast<uint64_t>(r.Width()) * static_cast<uint64_t>(r.Height());
  if (src.keyedCopies < 2 || src.copiedPixels < src.pixels.size()) return false;
  BuildRuns(src);
  return src.runsPay;
}

// Copies n pixels between surfaces that do not overlap. Sprite runs are
// short, so the copy is inline: whole 32-, 16-, 8- or 4-byte moves, the last
// one overlapping the one before instead of a tail loop.
inline void CopyRun(uint16_t* __restrict dst, const uint16_t* __restrict src, int n) {
  if (n >= 16) {
    int i = 0;
    for (; i + 16 <= n; i += 16) std::memcpy(dst + i, src + i, 32);
    if (i < n) std::memcpy(dst + n - 16, src + n - 16, 32);
  } else if (n >= 8) {
    std::memcpy(dst, src, 16);
    std::memcpy(dst + n - 8, src + n - 8, 16);
  } else if (n >= 4) {
    std::memcpy(dst, src, 8);
    std::memcpy(dst + n - 4, src + n - 4, 8);
  } else if (n >= 2) {
    std::memcpy(dst, src, 4);
    std::memcpy(dst + n - 2, src + n - 2, 4);
  } else {
    dst[0] = src[0];
  }
}

// Copies the opaque runs, or blends the spans, of the rectangle's rows that
// fall inside it. Everything the loop reads is held in locals: the compiler
// cannot know that the copies leave the table and the rectangle alone.
__attribute__((target_clones("avx2", "default"))) void CopyRuns(Surface& dst, int x, int y,
                                                                const Surface& src, const Rect& r) {
  const int left = r.left;
  const int right = r.right;
  const int rows = r.Height();
  const bool blend = src.runsAreSpans;
  const uint16_t key = src.key;
  const uint16_t* const runs = src.runs.data();
  const uint32_t* const rowRuns = src.rowRuns.data() + r.top;
  const uint16_t* srcRow = RowOf(src, r.top);
  uint16_t* dstRow = RowOf(dst, y) + x;
  const size_t srcStride = static_cast<size_t>(src.width);
  const size_t dstStride = static_cast<size_t>(dst.width);
  if (left == 0 && right == src.width) {
    // Whole rows: every run is copied as it is.
    for (int j = 0; j < rows; ++j, srcRow += srcStride, dstRow += dstStride) {
      for (uint32_t k = rowRuns[j]; k < rowRuns[j + 1]; ++k) {
        const int a = runs[2 * k], n = runs[2 * k + 1] - a;
        if (blend) {
          BlendKeyedRow(dstRow + a, srcRow + a, n, key);
        } else {
          CopyRun(dstRow + a, srcRow + a, n);
        }
      }
    }
    return;
  }
  for (int j = 0; j < rows; ++j, srcRow += srcStride, dstRow += dstStride) {
    uint32_t first = rowRuns[j];
    const uint32_t last = rowRuns[j + 1];
    // The first run that ends right of the rectangle's left edge: a binary
    // search on wide sheets, a step or two on single sprites.
    for (uint32_t hi = last; hi - first > 4;) {
      const uint32_t mid = first + (hi - first) / 2;
      if (runs[2 * mid + 1] <= left) {
        first = mid + 1;
      } else {
        hi = mid;
      }
    }
    while (first < last && runs[2 * first + 1] <= left) ++first;
    for (uint32_t k = first; k < last && runs[2 * k] < right; ++k) {
      const int a = std::max<int>(runs[2 * k], left);
      const int b = std::min<int>(runs[2 * k + 1], right);
      if (blend) {
        BlendKeyedRow(dstRow + (a - left), srcRow + a, b - a, key);
      } else {
        CopyRun(dstRow + (a - left), srcRow + a, b - a);
      }
    }
  }
}

}  // namespace

void CopyKeyedRect(Surface& dst, int x, int y, const Surface& src, const Rect& r) {
  if (UseRuns(src, r)) {
    CopyRuns(dst, x, y, src, r);
    return;
  }
  for (int j = 0; j < r.Height(); ++j) {
    BlendKeyedRow(RowOf(dst, y + j) + x, RowOf(src, r.top + j) + r.left, r.Width(), src.key);
  }
}

}  // namespace platform
