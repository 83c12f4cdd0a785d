#pragma once
// Windows BMP decoding, bounded by the file's own size: uncompressed 1, 4, 8,
// 16, 24 and 32 bits, bottom-up or top-down. Never reads past the data given.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace platform {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> rgb;  // 0x00RRGGBB, rows top to bottom
};

bool DecodeBmp(const uint8_t* data, size_t size, Image& out);
bool LoadBmpFile(const std::string& path, Image& out);

// A new surface holding the image in the current pixel layout, or nullptr.
Surface* SurfaceFromImage(const Image& image);

}  // namespace platform
