// The back buffer's channel layout as the pixel operations read it.
#include <bit>

#include "el/draw/draw_layer.h"
#include "platform/pixels.h"

PixelFormatRecord PixelFormat;

namespace elDraw {

bool ReadPixelFormat() {
  const platform::ChannelMasks masks = platform::GetChannelMasks();
  if (masks.red == 0 || masks.green == 0 || masks.blue == 0) return false;
  PixelFormatRecord f;
  f.redMask = masks.red;
  f.greenMask = masks.green;
  f.blueMask = masks.blue;
  f.redShift = static_cast<uint16_t>(std::countr_zero(masks.red));
  f.greenShift = static_cast<uint16_t>(std::countr_zero(masks.green));
  f.blueShift = static_cast<uint16_t>(std::countr_zero(masks.blue));
  const uint32_t redMax = masks.red >> f.redShift;
  const uint32_t greenMax = masks.green >> f.greenShift;
  const uint32_t blueMax = masks.blue >> f.blueShift;
  // A 5-bit value sits at the top of its channel: one place higher in a
  // 6-bit channel.
  f.redShift5 = static_cast<uint16_t>(f.redShift + (redMax == 63 ? 1 : 0));
  f.greenShift5 = static_cast<uint16_t>(f.greenShift + (greenMax == 63 ? 1 : 0));
  f.blueShift5 = static_cast<uint16_t>(f.blueShift + (blueMax == 63 ? 1 : 0));
  f.halfMask = ((redMax >> 1) << f.redShift) | ((greenMax >> 1) << f.greenShift) |
               ((blueMax >> 1) << f.blueShift);
  f.halfMaskPair = f.halfMask | (f.halfMask << 16);
  f.fullMask = masks.red | masks.green | masks.blue;
  PixelFormat = f;
  return true;
}

}  // namespace elDraw
