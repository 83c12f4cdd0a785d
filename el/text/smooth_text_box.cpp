// The smooth text box's layout: lines built at double size in the Font
// buffer sprite and handed to ResolveSmoothLine one by one.
#include <algorithm>

#include "el/draw/el_draw.h"
#include "el/text/box_layout.h"
#include "el/text/text_state.h"
#include "el/text/utf8_step.h"

namespace {

int64_t RoundUpEven(int64_t value) { return value + (value & 1); }

struct SmoothLine {
  int64_t x = 0, y = 0;  // where the line lands in the Font sprite
  int64_t width = 0;     // double-size width drawn so far in the Font buffer
  int64_t height = 0;    // double-size line height
};

// Shrinks the line into the Font sprite, cut so that it ends at the box's
// bottom edge, and empties the Font buffer for the next line.
void FinishLine(const SmoothLine& line, int64_t bottom) {
  if (line.width <= 0) return;
  int64_t height = std::min(line.height, 2 * (bottom - line.y));
  if (height > 0) {
    ResolveSmoothLine(ClampToInt32(line.x), ClampToInt32(line.y), 0, 0, ClampToInt32(line.width),
                      ClampToInt32(height));
  }
  elDraw::ClearObject(kFontBufferSprite);
}

}  // namespace

void SmoothTextBox(int32_t left, int32_t top, int32_t right, int32_t bottom, const char* text, int32_t flags) {
  platform::Surface* buffer = ObjectSurface(kFontBufferSprite);
  if (!TextState.smooth.open || !buffer || !ObjectSurface(kFontSprite) || !text) {
    boxAutoShow = 1;
    return;
  }
  elDraw::ClearObject(kFontSprite);
  elDraw::ClearObject(kFontBufferSprite);
  const TextFont& font = TextState.smooth.font;
  ReplaceKeyColours();
  uint16_t textPixel = TextPixel(TextState.textColour), backPixel = TextPixel(TextState.backColour);
  BoxEffects effects = EffectsFromFlags(flags, 2);
  const int64_t baseHeight = static_cast<int64_t>(flags & 0xFF) + TextState.fontHeight;
  std::string_view all(text);

  SmoothLine line{left, top, 0, baseHeight};
  StartBox(left, top);
  for (size_t pos = 0; pos < all.size();) {
    Utf8Char c = DecodeUtf8(all, pos);
    std::string_view character = all.substr(pos, c.length);
    bool lineFeed = c.code == '\n';
    int64_t width = 0, height = 0;
    if (!lineFeed) {
      TextExtent extent = MeasureTextRun(font, character);
      width = RoundUpEven(extent.width + effects.widen + 2 * effects.shadow);
      height = RoundUpEven(extent.height + effects.thicken + 2 * effects.shadow);
    }
    int64_t start = line.width;
    RecordCharRect(line.x + start / 2, line.y, line.x + (start + width) / 2, line.y + height / 2);
    line.width += width;
    line.height = std::max(line.height, height);

    bool byEdge = line.x + line.width / 2 >= right;
    bool byBuffer = line.width >= buffer->width;
    if (byEdge || byBuffer || lineFeed) {
      bool hangs = (byEdge || byBuffer) && IsHangingMark(character);
      if (hangs) {
        DrawBoxChar(*buffer, start, 0, font, character, effects, textPixel, backPixel);
        ExtendBox(line.x + start / 2, line.y, line.x + line.width / 2, line.y + height / 2);
      }
      if (hangs || lineFeed) {
        pos += c.length;
      } else {
        line.width = start;  // the character starts the next line
        // A character that cannot fit even on an empty line never will.
        if (start == 0 && (byBuffer || line.x == left)) break;
      }
      FinishLine(line, bottom);
      if (byBuffer && !byEdge && !lineFeed) {
        line.x += line.width / 2;  // the buffer was full: go on along the same line
      } else {
        line.x = left;
        line.y += line.height / 2;
      }
      line.width = 0;
      line.height = baseHeight;
      if (line.y >= bottom) break;
      continue;
    }

    CountChar();
    DrawBoxChar(*buffer, start, 0, font, character, effects, textPixel, backPixel);
    ExtendBox(line.x + start / 2, line.y, line.x + line.width / 2, line.y + height / 2);
    pos += c.length;
  }
  FinishLine(line, bottom);
  FinishBox();
}

void PrepareSmoothTextBox(int32_t left, int32_t top, int32_t right, int32_t bottom, const char* text,
                          int32_t flags) {
  boxAutoShow = 0;
  SmoothTextBox(left, top, right, bottom, text, flags);
}
