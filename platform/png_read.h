#pragma once
// PNG decoding, bounded by the data given and by the picture's size: any
// colour type and bit depth PNG allows, interlaced or not, read as 8-bit red,
// green, blue and alpha. Never reads past the data given.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace platform {

struct PngPicture {
  Image image;                 // 0x00RRGGBB, rows top to bottom
  std::vector<uint8_t> alpha;  // one byte per pixel, 0 fully transparent
};

// False for anything that is not a whole, valid PNG picture of at most
// 65535 pixels a side and 8192 x 8192 pixels in all.
bool DecodePng(const uint8_t* data, size_t size, PngPicture& out);
bool LoadPngFile(const std::string& path, PngPicture& out);

// Whether the file name ends in ".png", in any case.
bool IsPngName(const std::string& name);

}  // namespace platform
