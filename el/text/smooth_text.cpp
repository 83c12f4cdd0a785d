// Smooth text boxes: each line is drawn at double size into the Font buffer
// sprite, then shrunk by half into the Font sprite with its edges blended
// against the back buffer, and the box is copied to the back buffer.
#include <algorithm>
#include <bit>

#include "el/draw/el_draw.h"
#include "el/text/box_layout.h"
#include "el/text/text_state.h"
#include "platform/pixels.h"

namespace {

void BeginSmooth(const char* faceName, int32_t size, uint8_t charSet) {
  if (!TextState.description) return;
  TextState.smooth = TextContext{};
  int32_t height = ClampToInt32(2 * static_cast<int64_t>(size));
  WriteFontRequest(faceName, height, 0, 0, 0, 0, charSet);
  if (!ObjectSurface(kFontBufferSprite)) return;
  TextState.smooth.open = true;
  TextState.smooth.font = FontFromDescription();
  TextState.fontHeight = TextState.smooth.font.valid ? TextState.smooth.font.metrics.cellHeight : height;
}

// One channel's place in a pixel, read and written as 5 bits: a 6-bit
// channel loses its lowest bit.
struct Channel {
  int shift5 = 0;
  uint32_t Get(uint16_t pixel) const { return (pixel >> shift5) & 31u; }
};

void ChannelsFromLayout(Channel (&channels)[3]) {
  platform::ChannelMasks masks = platform::GetChannelMasks();
  uint32_t all[3] = {masks.red, masks.green, masks.blue};
  for (int i = 0; i < 3; ++i) {
    int shift = all[i] ? std::countr_zero(all[i]) : 0;
    channels[i].shift5 = shift + (std::popcount(all[i]) == 6 ? 1 : 0);
  }
}

uint16_t PixelAt(const uint16_t* base, int pitch, int64_t x, int64_t y) {
  return reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(base) + y * pitch)[x];
}

uint16_t* RowOf(uint16_t* base, int pitch, int64_t y) {
  return reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(base) + y * pitch);
}

}  // namespace

void BeginSmoothText(int32_t face, int32_t size) {
  BeginSmooth(StandardFaceName(face), size, 128);
}

void BeginSmoothTextNamed(const char* faceName, int32_t size) {
  const char* name = faceName ? faceName : "";
  BeginSmooth(name, size, ListedCharset(name));
}

void EndSmoothText() { TextState.smooth = TextContext{}; }

int32_t ResolveSmoothLine(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  platform::Surface* buffer = ObjectSurface(kFontBufferSprite);
  platform::Surface* sprite = ObjectSurface(kFontSprite);
  platform::Surface* back = elDraw::BackBuffer();
  if (!buffer || !sprite || !back) return 0;

  int64_t width = (static_cast<int64_t>(right) - left) / 2;
  int64_t height = (static_cast<int64_t>(bottom) - top) / 2;
  // The output is clipped to the clip rectangle and to both surfaces it
  // writes and reads; a clipped start moves the source start by twice as
  // much, so every output pixel keeps its source pixel.
  int64_t outLeft = std::max<int64_t>({x, ClipRect.left, 0});
  int64_t outTop = std::max<int64_t>({y, ClipRect.top, 0});
  int64_t outRight = std::min<int64_t>({x + width, ClipRect.right, sprite->width, back->width});
  int64_t outBottom = std::min<int64_t>({y + height, ClipRect.bottom, sprite->height, back->height});
  // Source pixels are taken only from the rectangle and from the buffer.
  int64_t srcLeft = std::max<int64_t>(left, 0), srcTop = std::max<int64_t>(top, 0);
  int64_t srcRight = std::min<int64_t>(right, buffer->width), srcBottom = std::min<int64_t>(bottom, buffer->height);

  int bufferPitch = 0, spritePitch = 0, backPitch = 0;
  uint16_t* bufferPixels = platform::Lock(*buffer, bufferPitch);
  if (!bufferPixels) return 0;
  uint16_t* spritePixels = platform::Lock(*sprite, spritePitch);
  if (!spritePixels) {
    platform::Unlock(*buffer);
    return 0;
  }
  uint16_t* backPixels = platform::Lock(*back, backPitch);
  if (!backPixels) {
    platform::Unlock(*sprite);
    platform::Unlock(*buffer);
    return 0;
  }

  Channel channels[3];
  ChannelsFromLayout(channels);
  for (int64_t outY = outTop; outY < outBottom; ++outY) {
    uint16_t* spriteRow = RowOf(spritePixels, spritePitch, outY);
    const uint16_t* backRow = RowOf(backPixels, backPitch, outY);
    int64_t centreY = top + 2 * (outY - y);
    for (int64_t outX = outLeft; outX < outRight; ++outX) {
      int64_t centreX = left + 2 * (outX - x);
      uint32_t sums[3] = {0, 0, 0};
      int n = 0;
      for (int64_t sy = centreY - 1; sy <= centreY + 1; ++sy) {
        if (sy < srcTop || sy >= srcBottom) continue;
        for (int64_t sx = centreX - 1; sx <= centreX + 1; ++sx) {
          if (sx < srcLeft || sx >= srcRight) continue;
          uint16_t pixel = PixelAt(bufferPixels, bufferPitch, sx, sy);
          if (pixel == 0) continue;
          ++n;
          for (int c = 0; c < 3; ++c) sums[c] += channels[c].Get(pixel);
        }
      }
      if (n == 0) continue;
      uint16_t result = 0;
      for (int c = 0; c < 3; ++c) {
        // (8 - n) is -1 when all nine pixels are set: the back buffer then
        // takes away instead of adding, and the sum stays non-negative.
        int64_t value = (static_cast<int64_t>(sums[c]) + 31 + (8 - n) * static_cast<int64_t>(channels[c].Get(backRow[outX]))) / 8;
        result |= static_cast<uint16_t>(std::min<int64_t>(value, 31) << channels[c].shift5);
      }
      spriteRow[outX] = result;
    }
  }
  platform::Unlock(*back);
  platform::Unlock(*sprite);
  platform::Unlock(*buffer);
  return 1;
}
