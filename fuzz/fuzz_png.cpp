// The PNG reader on arbitrary bytes: a picture it accepts holds exactly
// its width times its height pixels, each with its alpha, within the size
// limits, and becomes a surface of that size; a refused one leaves nothing.
#include <cstdint>
#include <cstdlib>

#include "platform/png_read.h"
#include "platform/surface.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::PngPicture picture;
  if (!platform::DecodePng(data, size, picture)) {
    if (!picture.image.rgb.empty() || !picture.alpha.empty()) std::abort();
    return 0;
  }
  const platform::Image& image = picture.image;
  if (image.width < 1 || image.height < 1 || image.width > 65535 || image.height > 65535) std::abort();
  const size_t pixels = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
  if (image.rgb.size() != pixels || picture.alpha.size() != pixels) std::abort();
  for (uint32_t rgb : image.rgb) {
    if (rgb > 0xFFFFFF) std::abort();
  }
  platform::Surface* surface = platform::SurfaceFromImage(image);
  if (!surface || surface->width != image.width || surface->height != image.height) std::abort();
  platform::ReleaseSurface(surface);
  return 0;
}
