// Reading PNG pictures through libpng's simplified interface, from memory
// only, after the header's size has been checked against our limits.
#include "platform/png_read.h"

#include <png.h>

#include <cstring>
#include <new>

#include "platform/files.h"

namespace platform {
namespace {

// The same limits as BMP pictures: no side over 65535 pixels, and no more
// pixels than 8192 x 8192 (256 MiB decoded at four bytes a pixel).
constexpr uint64_t kMaxDimension = 65535;
constexpr uint64_t kMaxPixels = uint64_t{1} << 26;

}  // namespace

bool DecodePng(const uint8_t* data, size_t size, PngPicture& out) {
  out = PngPicture{};
  if (data == nullptr || size < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, data, size)) {
    png_image_free(&png);
    return false;
  }
  const uint64_t width = png.width, height = png.height;
  if (width < 1 || height < 1 || width > kMaxDimension || height > kMaxDimension || width * height > kMaxPixels) {
    png_image_free(&png);
    return false;
  }
  png.format = PNG_FORMAT_RGBA;
  // 16-bit samples are taken as they are written, cut to their high byte,
  // not as linear light: a picture reads with the colours its file holds.
  png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  std::vector<uint8_t> rgba;
  try {
    rgba.resize(PNG_IMAGE_SIZE(png));
  } catch (const std::bad_alloc&) {
    png_image_free(&png);
    return false;
  }
  // finish_read frees what begin_read allocated, also when it fails.
  if (!png_image_finish_read(&png, nullptr, rgba.data(), 0, nullptr)) return false;
  const size_t pixels = static_cast<size_t>(width * height);
  try {
    out.image.rgb.resize(pixels);
    out.alpha.resize(pixels);
  } catch (const std::bad_alloc&) {
    out = PngPicture{};
    return false;
  }
  out.image.width = static_cast<int>(width);
  out.image.height = static_cast<int>(height);
  for (size_t i = 0; i < pixels; ++i) {
    const uint8_t* p = &rgba[i * 4];
    out.image.rgb[i] = (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    out.alpha[i] = p[3];
  }
  return true;
}

bool LoadPngFile(const std::string& path, PngPicture& out) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) return false;
  return DecodePng(bytes.data(), bytes.size(), out);
}

bool IsPngName(const std::string& name) {
  if (name.size() < 4) return false;
  const char* end = name.c_str() + name.size() - 4;
  return end[0] == '.' && (end[1] | 0x20) == 'p' && (end[2] | 0x20) == 'n' && (end[3] | 0x20) == 'g';
}

}  // namespace platform
