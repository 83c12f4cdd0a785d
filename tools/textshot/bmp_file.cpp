/*
 * Converts a 16-bit surface to a 24-bit BMP, built whole in memory and then written at once. The
 * headers come first, with sizes worked out from the padded row length, and the pixel rows follow
 * from bottom to top.
 */
#include "bmp_file.h"

#include <cstdint>
#include <fstream>
#include <vector>

#include "platform/pixels.h"

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(value & 0xFF);
  out.push_back((value >> 8) & 0xFF);
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

}  // namespace

bool WriteSurfaceBmp(const platform::Surface& surface, const std::string& path) {
  // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16,
  // while 800 needs 2400 and takes no padding.
  const uint32_t rowBytes = (static_cast<uint32_t>(surface.width) * 3 + 3) & ~3u;
  const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(surface.height);
  std::vector<uint8_t> out;
  out.reserve(54 + imageBytes);
  out.push_back('B');
  out.push_back('M');
  Put32(out, 54 + imageBytes);
  Put32(out, 0);
  // Pixels start after the 14-byte file header and the 40-byte info header.
  Put32(out, 54);
  Put32(out, 40);
  Put32(out, static_cast<uint32_t>(surface.width));
  Put32(out, static_cast<uint32_t>(surface.height));
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, 0);
  Put32(out, imageBytes);
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  // The pitch is in bytes and a pixel takes two. Rows are stepped by pitch, not width, since a
  // surface row may be longer than its visible part.
  const size_t pixelsPerRow = static_cast<size_t>(surface.pitch) / 2;
  // A positive height in the header means the bottom row is stored first.
  for (int y = surface.height - 1; y >= 0; --y) {
    const uint16_t* row = surface.pixels.data() + static_cast<size_t>(y) * pixelsPerRow;
    for (int x = 0; x < surface.width; ++x) {
      uint8_t r = 0, g = 0, b = 0;
      platform::UnpackRgb(row[x], r, g, b);
      out.push_back(b);
      out.push_back(g);
      out.push_back(r);
    }
    for (uint32_t pad = static_cast<uint32_t>(surface.width) * 3; pad < rowBytes; ++pad) out.push_back(0);
  }
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  // False if the file could not be opened or the write failed.
  return static_cast<bool>(file);
}
