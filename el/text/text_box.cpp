// Text boxes: text laid out in a rectangle with line wrapping and hanging
// punctuation, drawn into the Font sprite and copied to the back buffer at
// once or a character at a time.
#include "el/text/text_box.h"

#include <algorithm>

#include "el/draw/el_draw.h"
#include "el/system/el_system.h"
#include "el/text/box_layout.h"
#include "el/text/text_state.h"
#include "el/text/utf8_step.h"

// Lays text out character by character in a surface, then shows it at once or in steps. TextBox
// gives up the back buffer's context, clears the Font sprite, has LayOutTextBox fill it and
// reopens the context; PrepareTextBox clears boxAutoShow first, and RevealText copies the recorded
// rectangles over successive calls. Each character is measured before it is drawn, so one that
// crosses the right edge can move to the next line without leaving pixels behind.
void LayOutTextBox(platform::Surface& target, const TextFont& font, int32_t fontHeight, int32_t left, int32_t top,
                   int32_t right, int32_t bottom, std::string_view text, int32_t flags, const BoxColours& colours) {
  BoxEffects effects = EffectsFromFlags(flags, 1);
  int64_t penX = left, penY = top;
  int64_t lineHeight = static_cast<int64_t>(flags & 0xFF) + fontHeight;
  StartBox(left, top);

  for (size_t pos = 0; pos < text.size();) {
    Utf8Char c = DecodeUtf8(text, pos);
    std::string_view character = text.substr(pos, c.length);
    bool lineFeed = c.code == '\n';
    int64_t width = 0, height = 0;
    if (!lineFeed) {
      TextExtent extent = MeasureTextRun(font, character);
      width = extent.width + effects.shadow + effects.widen;
      height = extent.height + effects.shadow + effects.thicken;
    }
    RecordCharRect(penX, penY, penX + width, penY + height);
    penX += width;
    lineHeight = std::max(lineHeight, height);

    // An end exactly on right still fits: with left 0, right 100 and characters 12 wide, the
    // eighth ends at 96 and stays, the ninth at 108 wraps.
    bool pastEdge = penX > right;
    if (pastEdge || lineFeed) {
      bool hangs = pastEdge && IsHangingMark(character);
      if (hangs) {
        DrawBoxChar(target, penX - width, penY, font, character, effects, colours.text, colours.back);
        ExtendBox(penX - width, penY, penX, penY + height);
      }
      if (hangs || lineFeed) {
        pos += c.length;
      } else if (penX - width == left) {
        // The character is wider than the box: no later line can take it
        // either, so the box ends here as it would at the bottom.
        break;
      }
      // For an ordinary character that wrapped, pos has not moved, so the next pass measures it
      // again from the left edge.
      penX = left;
      penY += lineHeight;
      if (penY + lineHeight >= bottom) break;
      continue;
    }

    CountChar();
    DrawBoxChar(target, penX - width, penY, font, character, effects, colours.text, colours.back);
    ExtendBox(penX - width, penY, penX, penY + height);
    pos += c.length;
  }
}

void TextBox(int32_t left, int32_t top, int32_t right, int32_t bottom, const char* text, int32_t flags) {
  platform::Surface* sprite = ObjectSurface(kFontSprite);
  if (!TextState.back.open || !sprite || !text) {
    boxAutoShow = 1;
    return;
  }
  CloseBackContext();
  elDraw::ClearObject(kFontSprite);
  TextFont font = FontFromDescription();
  // Must come before the packing below, because it changes the TextState colours that TextPixel
  // reads.
  ReplaceKeyColours();
  BoxColours colours{TextPixel(TextState.textColour), TextPixel(TextState.backColour)};
  int32_t fontHeight = font.valid ? font.metrics.cellHeight : TextState.fontHeight;
  LayOutTextBox(*sprite, font, fontHeight, left, top, right, bottom, text, flags, colours);

  FinishBox();
  OpenBackContext();
}

void PrepareTextBox(int32_t left, int32_t top, int32_t right, int32_t bottom, const char* text, int32_t flags) {
  boxAutoShow = 0;
  TextBox(left, top, right, bottom, text, flags);
}

// Returns 1 once the whole box is shown. With boxCharCount 3 and revealCount 2 it shows rectangle
// 1 and returns 0; when revealCount reaches 4, the next call shows BoxRects[0] whole.
int32_t RevealText(float secondsPerChar) {
  if (secondsPerChar == 0.0f || boxCharCount < revealCount) {
    ShowFontSpriteRect(BoxRects[0]);
    revealCount = boxCharCount + 1;
  } else {
    int32_t shown = std::min(revealCount - 1, kBoxRectCount - 1);
    for (int32_t i = 1; i <= shown; ++i) ShowFontSpriteRect(BoxRects[i]);
  }
  if (boxCharCount < revealCount) return 1;
  revealTimer += FrameStep;
  if (revealTimer >= secondsPerChar) {
    if (revealCount <= boxCharCount) ++revealCount;
    revealTimer = 0.0f;
  }
  return 0;
}
