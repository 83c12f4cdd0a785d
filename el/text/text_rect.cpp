// Rectangle text: word-wrapped lines aligned left, centred or right inside a
// rectangle, drawn through the back buffer's text context and clipped to the
// rectangle.
#include <algorithm>

#include "el/draw/el_draw.h"
#include "el/text/text_state.h"
#include "el/text/text_wrap.h"

namespace {

// Subtracts in 64 bits so that far-apart edges cannot overflow. A right edge left of the left one
// gives width 0, and WrapText then puts each word on a line of its own.
int RectWidth(int32_t left, int32_t right) {
  return static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(right) - left, 0, INT32_MAX));
}

}  // namespace

// Draws nothing unless a text operation is open with a valid font and alignment is 0 (left), 1
// (centred) or 2 (right).
void PutTextInRect(int32_t left, int32_t top, int32_t right, int32_t bottom, const char* text, int32_t alignment) {
  platform::Surface* back = elDraw::BackBuffer();
  if (!TextState.back.open || !back || !text || alignment < 0 || alignment > 2) return;
  const TextFont& font = TextState.back.font;
  if (!font.valid) return;
  std::string_view all(text);
  int width = RectWidth(left, right);
  platform::Rect clip{left, top, right, bottom};
  TextPaint paint = CurrentPaint();
  int64_t y = top;
  for (const WrappedLine& line : WrapText(font, all, width)) {
    // Only lines starting at or below the bottom are skipped; one that starts above it and runs
    // past is cut by the clip.
    if (y >= bottom) break;
    int64_t x = left;
    if (alignment == 1) x = left + (static_cast<int64_t>(width) - line.width) / 2;
    if (alignment == 2) x = static_cast<int64_t>(right) - line.width;
    DrawTextRun(*back, static_cast<int>(x), static_cast<int>(y), font, all.substr(line.begin, line.end - line.begin),
                paint, &clip);
    y += font.metrics.cellHeight;
  }
}

int32_t MeasureTextInRect(int32_t left, int32_t top, int32_t right, int32_t bottom, const char* text) {
  (void)top, (void)bottom;
  if (!TextState.back.open || !text || !TextState.back.font.valid) return 0;
  const TextFont& font = TextState.back.font;
  // Wraps at the same width as PutTextInRect, so the line counts agree; lines below the bottom are
  // counted too, and empty text gives 0.
  size_t lines = WrapText(font, text, RectWidth(left, right)).size();
  return static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(lines) * font.metrics.cellHeight, INT32_MAX));
}
