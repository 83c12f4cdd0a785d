#pragma once
// Builds small BMP files in memory for tests: any bit depth the decoder
// reads, bottom-up or top-down, with a palette or channel masks.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace bmptest {

struct BmpRecipe {
  int width = 1;
  int height = 1;
  int bits = 24;
  bool topDown = false;
  // One value per pixel, rows top to bottom, as the file stores it: a
  // palette index (1, 4, 8 bits), the 16- or 32-bit word, or 0xRRGGBB.
  std::vector<uint32_t> pixels;
  std::vector<uint32_t> palette;  // 0xRRGGBB
  uint32_t compression = 0;       // 0 plain, 3 bit fields
  uint32_t masks[3] = {0, 0, 0};  // red, green, blue, written after the header with bit fields
  bool coreHeader = false;        // the 12-byte header with 3-byte palette entries
};

inline void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

inline void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

inline std::vector<uint8_t> BuildBmp(const BmpRecipe& recipe) {
  const uint32_t headerSize = recipe.coreHeader ? 12 : 40;
  const uint32_t maskBytes = recipe.compression == 3 ? 12 : 0;
  const uint32_t entrySize = recipe.coreHeader ? 3 : 4;
  const uint32_t paletteBytes = static_cast<uint32_t>(recipe.palette.size()) * entrySize;
  const uint32_t offset = 14 + headerSize + maskBytes + paletteBytes;
  const uint32_t stride = (static_cast<uint32_t>(recipe.width) * recipe.bits + 31) / 32 * 4;
  std::vector<uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  Put32(out, offset + stride * recipe.height);
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, headerSize);
  if (recipe.coreHeader) {
    Put16(out, recipe.width);
    Put16(out, recipe.height);
    Put16(out, 1);
    Put16(out, recipe.bits);
  } else {
    Put32(out, static_cast<uint32_t>(recipe.width));
    Put32(out, static_cast<uint32_t>(recipe.topDown ? -recipe.height : recipe.height));
    Put16(out, 1);
    Put16(out, recipe.bits);
    Put32(out, recipe.compression);
    Put32(out, stride * recipe.height);
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, static_cast<uint32_t>(recipe.palette.size()));
    Put32(out, 0);
  }
  if (recipe.compression == 3) {
    for (uint32_t mask : recipe.masks) Put32(out, mask);
  }
  for (uint32_t colour : recipe.palette) {
    out.push_back(static_cast<uint8_t>(colour));
    out.push_back(static_cast<uint8_t>(colour >> 8));
    out.push_back(static_cast<uint8_t>(colour >> 16));
    if (!recipe.coreHeader) out.push_back(0);
  }
  for (int fileRow = 0; fileRow < recipe.height; ++fileRow) {
    const int y = recipe.topDown ? fileRow : recipe.height - 1 - fileRow;
    std::vector<uint8_t> row(stride, 0);
    for (int x = 0; x < recipe.width; ++x) {
      const uint32_t v = recipe.pixels.at(static_cast<size_t>(y) * recipe.width + x);
      switch (recipe.bits) {
        case 1: row[x / 8] |= static_cast<uint8_t>((v & 1) << (7 - x % 8)); break;
        case 4: row[x / 2] |= static_cast<uint8_t>((v & 15) << (x % 2 ? 0 : 4)); break;
        case 8: row[x] = static_cast<uint8_t>(v); break;
        case 16:
          row[2 * x] = static_cast<uint8_t>(v);
          row[2 * x + 1] = static_cast<uint8_t>(v >> 8);
          break;
        case 24:
          row[3 * x] = static_cast<uint8_t>(v);
          row[3 * x + 1] = static_cast<uint8_t>(v >> 8);
          row[3 * x + 2] = static_cast<uint8_t>(v >> 16);
          break;
        case 32:
          for (int k = 0; k < 4; ++k) row[4 * x + k] = static_cast<uint8_t>(v >> (8 * k));
          break;
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

// A 24-bit picture of the given colours (0xRRGGBB, rows top to bottom).
inline std::vector<uint8_t> Build24(int width, int height, const std::vector<uint32_t>& rgb) {
  BmpRecipe recipe;
  recipe.width = width;
  recipe.height = height;
  recipe.pixels = rgb;
  return BuildBmp(recipe);
}

inline bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace bmptest
