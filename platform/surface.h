#pragma once
// 16-bit off-screen surfaces in ordinary memory, with the operations the
// drawing layer performs on them: lock, rectangle copies with or without a
// source colour key, colour fills, and the lost/restore state.
//
// A copy or fill whose rectangle is not wholly inside its surfaces is refused
// and touches nothing: this layer never reads or writes outside a surface.
#include <cstdint>
#include <vector>

namespace platform {

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;   // exclusive
  int bottom = 0;  // exclusive
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// Pixels are written through Lock/Unlock, Blit and Fill only: the keyed copy
// keeps a table of each source's opaque runs, which it rebuilds when this
// interface has changed the pixels or the key (a direct write elsewhere
// would leave the table stale).
struct Surface {
  int width = 0;
  int height = 0;
  int pitch = 0;  // bytes per row
  std::vector<uint16_t> pixels;
  bool hasKey = false;
  uint16_t key = 0;  // source colour key (one exact value)
  bool lost = false;
  int lockCount = 0;
  uint64_t version = 0;  // advances whenever the pixels or the key may change

  // Opaque runs per row for keyed copies from this surface (start and end
  // column pairs; row y owns pairs rowRuns[y] .. rowRuns[y + 1] - 1), or,
  // for pictures of many tiny runs, spans joining nearby runs that are
  // blended rather than copied (runsAreSpans). Valid
  // while runVersion equals version. Built once the keyed copies made from
  // one version number two or more and have covered the surface's area, so
  // a picture rewritten before every copy never pays for the table.
  mutable std::vector<uint16_t> runs;
  mutable std::vector<uint32_t> rowRuns;
  mutable uint64_t runVersion = ~uint64_t{0};
  mutable uint64_t countedVersion = ~uint64_t{0};
  mutable uint32_t keyedCopies = 0;   // at countedVersion
  mutable uint64_t copiedPixels = 0;  // at countedVersion
  mutable bool runsPay = false;       // the table beats blending whole rows
  mutable bool runsAreSpans = false;  // entries are spans to blend, not runs
};

enum class BlitResult { Ok, Refused, Lost };

// New surfaces are zero-filled, rows exactly width pixels (pitch = 2 x width).
// Returns nullptr for sizes outside 1..65535 or when memory runs out.
Surface* CreateSurface(int width, int height);
void ReleaseSurface(Surface* surface);

// Copies srcRect of src to (x, y) of dst. With useKey, source pixels equal to
// src.key (when src.hasKey) leave dst unchanged. Overlapping copies within one
// surface are safe. A zero-sized rectangle is Ok and draws nothing.
// A lost surface on either side answers Lost and nothing is copied.
BlitResult Blit(Surface& dst, int x, int y, const Surface& src, const Rect& srcRect, bool useKey);
BlitResult Fill(Surface& dst, const Rect& rect, uint16_t colour);

void SetSourceKey(Surface& surface, uint16_t key);
void ClearSourceKey(Surface& surface);

// Direct pixel access: returns the first row and the pitch in bytes, or
// nullptr when the surface is lost. Writes are allowed until Unlock.
uint16_t* Lock(Surface& surface, int& pitchBytes);
void Unlock(Surface& surface);

bool IsLost(const Surface& surface);
// Gives a lost surface its memory back, zero-filled; a surface that is not
// lost keeps its pixels.
void Restore(Surface& surface);
// Tests (and the presentation, when the renderer resets) mark surfaces lost.
void MarkLost(Surface& surface);

}  // namespace platform
