// Box records and character drawing for the text boxes.
#include "el/text/box_layout.h"

#include <algorithm>
#include <climits>

#include "el/draw/el_draw.h"
#include "el/text/el_text.h"
#include "el/text/text_state.h"

// Holds the rectangles of the one box being laid out and draws its characters. StartBox resets the
// record; each character is then stored with RecordCharRect before CountChar moves the index on,
// and ExtendBox grows rectangle 0 around what was drawn. FinishBox ends the box and resets the
// reveal state. The state is global, so starting another box overwrites the last one.
elTextRect BoxRects[kBoxRectCount];
int32_t boxCharCount = 1;
int32_t revealCount = 0;
float revealTimer = 0.0f;
int32_t boxAutoShow = 0;

const char* const HangingMarks[kHangingMarkCount] = {
    "、", "。", "，", "．", "・", "…", "‥", "”", "’", "（", "」", ",", ".", "　", " ",
};

// Compares whole byte strings, so the caller passes exactly one UTF-8 character; an empty view
// matches nothing.
bool IsHangingMark(std::string_view character) {
  for (const char* mark : HangingMarks) {
    if (character == mark) return true;
  }
  return false;
}

int32_t ClampToInt32(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

void StartBox(int64_t left, int64_t top) {
  // An empty rectangle at the corner gives ExtendBox a starting point: from (10, 20), a character
  // covering 12, 20 to 24, 32 makes the box 10, 20 to 24, 32.
  BoxRects[0] = {ClampToInt32(left), ClampToInt32(top), ClampToInt32(left), ClampToInt32(top)};
  boxCharCount = 1;
}

void RecordCharRect(int64_t left, int64_t top, int64_t right, int64_t bottom) {
  if (boxCharCount < 1 || boxCharCount >= kBoxRectCount) return;
  BoxRects[boxCharCount] = {ClampToInt32(left), ClampToInt32(top), ClampToInt32(right), ClampToInt32(bottom)};
}

void CountChar() {
  // The count can reach 3200, one past the last index 3199, and RecordCharRect then drops further
  // rectangles.
  if (boxCharCount < kBoxRectCount) ++boxCharCount;
}

void ExtendBox(int64_t left, int64_t top, int64_t right, int64_t bottom) {
  elTextRect& box = BoxRects[0];
  box.left = std::min(box.left, ClampToInt32(left));
  box.top = std::min(box.top, ClampToInt32(top));
  box.right = std::max(box.right, ClampToInt32(right));
  box.bottom = std::max(box.bottom, ClampToInt32(bottom));
}

BoxEffects EffectsFromFlags(int32_t flags, int shadowOffset) {
  BoxEffects effects;
  // Bits 0 to 7 are line spacing and are ignored here: 0x103 sets only the shadow.
  effects.shadow = (flags & kBoxShadow) != 0;
  effects.widen = (flags & kBoxWiden) != 0;
  effects.thicken = (flags & kBoxThicken) != 0;
  effects.shadowOffset = shadowOffset;
  return effects;
}

namespace {

// Positions far outside any surface are kept far outside when narrowed.
int Narrow(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT_MIN / 2, INT_MAX / 2)); }

}  // namespace

void DrawBoxChar(platform::Surface& surface, int64_t x, int64_t y, const TextFont& font, std::string_view character,
                 const BoxEffects& effects, uint16_t textPixel, uint16_t backPixel) {
  TextPaint text{textPixel, backPixel, false};
  if (effects.shadow) {
    TextPaint shadow{backPixel, backPixel, false};
    // The bools add as 0 or 1, pushing the shadow clear of the enlarged character: offset 1 with
    // both effects puts it at (x + 2, y + 2).
    DrawTextRun(surface, Narrow(x + effects.shadowOffset + effects.widen),
                Narrow(y + effects.shadowOffset + effects.thicken), font, character, shadow);
  }
  DrawTextRun(surface, Narrow(x), Narrow(y), font, character, text);
  if (effects.widen) DrawTextRun(surface, Narrow(x + 1), Narrow(y), font, character, text);
  // With both effects on, this diagonal copy completes a 2 by 2 block of copies.
  if (effects.widen && effects.thicken) DrawTextRun(surface, Narrow(x + 1), Narrow(y + 1), font, character, text);
  if (effects.thicken) DrawTextRun(surface, Narrow(x), Narrow(y + 1), font, character, text);
}

void ShowFontSpriteRect(const elTextRect& rect) {
  elDraw::Draw(rect.left, rect.top, kFontSprite, rect.left, rect.top, rect.right, rect.bottom);
}

void FinishBox() {
  // Tested before the flag is set back to 1 below, so a prepared box skips the copy only once.
  if (boxAutoShow == 1) ShowFontSpriteRect(BoxRects[0]);
  revealCount = 0;
  revealTimer = 0.0f;
  boxAutoShow = 1;
}
