// The PNG writer, through libpng. libpng reports errors by a long jump out
// of its calls, so everything the jump could skip is held outside the
// function that sets the jump target.
#include "platform/png_file.h"

#include "platform/file_writes.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

namespace platform {
namespace {

struct PngWrite {
  std::vector<uint8_t>* out = nullptr;
  png_structp png = nullptr;
  png_infop info = nullptr;
  char message[256] = {};
};

void OnPngError(png_structp png, png_const_charp text) {
  auto* write = static_cast<PngWrite*>(png_get_error_ptr(png));
  std::snprintf(write->message, sizeof write->message, "%s", text);
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

void OnPngData(png_structp png, png_bytep data, png_size_t length) {
  auto* write = static_cast<PngWrite*>(png_get_io_ptr(png));
  write->out->insert(write->out->end(), data, data + length);
}

void OnPngFlush(png_structp) {}

// Runs the encoder; false when libpng gave up (its message is kept).
bool Encode(PngWrite& write, int width, int height, int channels, const uint8_t* pixels) {
  if (setjmp(png_jmpbuf(write.png)) != 0) return false;
  png_set_write_fn(write.png, &write, OnPngData, OnPngFlush);
  png_set_IHDR(write.png, write.info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(write.png, write.info);
  const size_t stride = static_cast<size_t>(width) * static_cast<size_t>(channels);
  for (int y = 0; y < height; ++y) {
    png_write_row(write.png, const_cast<png_bytep>(pixels + stride * static_cast<size_t>(y)));
  }
  png_write_end(write.png, write.info);
  return true;
}

}  // namespace

bool EncodePng(int width, int height, int channels, const uint8_t* pixels, std::vector<uint8_t>& out,
               std::string& error) {
  out.clear();
  // PNG's own limit is 2^31 - 1 per side; far smaller pictures are all this
  // program makes, and the bound keeps the row arithmetic in range.
  if (width <= 0 || height <= 0 || width > 65535 || height > 65535 || (channels != 3 && channels != 4) ||
      pixels == nullptr) {
    error = "not a picture that can be written";
    return false;
  }
  PngWrite write;
  write.out = &out;
  write.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &write, OnPngError, OnPngWarning);
  if (write.png != nullptr) write.info = png_create_info_struct(write.png);
  const bool ok = write.png != nullptr && write.info != nullptr && Encode(write, width, height, channels, pixels);
  if (!ok) error = write.message[0] != '\0' ? write.message : "out of memory";
  png_destroy_write_struct(write.png != nullptr ? &write.png : nullptr, write.info != nullptr ? &write.info : nullptr);
  if (!ok) out.clear();
  return ok;
}

bool WritePngFile(const std::string& path, int width, int height, int channels, const uint8_t* pixels,
                  std::string& error) {
  std::vector<uint8_t> bytes;
  return EncodePng(width, height, channels, pixels, bytes, error) &&
         ReplaceFile(path, bytes.data(), bytes.size(), error);
}

}  // namespace platform
