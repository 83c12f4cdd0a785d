// The BMP decoder on arbitrary bytes; a decoded picture must hold exactly
// its width times its height pixels and become a surface of that size.
#include <cstdint>
#include <cstdlib>

#include "platform/bitmap.h"
#include "platform/surface.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::Image image;
  if (!platform::DecodeBmp(data, size, image)) return 0;
  if (image.width < 1 || image.height < 1 ||
      image.rgb.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height)) {
    std::abort();
  }
  platform::Surface* surface = platform::SurfaceFromImage(image);
  if (!surface || surface->width != image.width || surface->height != image.height) std::abort();
  platform::ReleaseSurface(surface);
  return 0;
}
