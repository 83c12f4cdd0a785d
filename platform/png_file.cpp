// The PNG writer, through libpng. libpng reports errors by a long jump out
// of its calls, so everything the jump could skip is held outside the
// function that sets the jump target.
#include "platform/png_file.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace platform {
namespace {

struct PngWrite {
  std::FILE* file = nullptr;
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

// Runs the encoder; false when libpng gave up (its message is kept).
bool Encode(PngWrite& write, int width, int height, int channels, const uint8_t* pixels) {
  if (setjmp(png_jmpbuf(write.png)) != 0) return false;
  png_init_io(write.png, write.file);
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

bool WritePngFile(const std::string& path, int width, int height, int channels, const uint8_t* pixels,
                  std::string& error) {
  // PNG's own limit is 2^31 - 1 per side; far smaller pictures are all this
  // program makes, and the bound keeps the row arithmetic in range.
  if (width <= 0 || height <= 0 || width > 65535 || height > 65535 || (channels != 3 && channels != 4) ||
      pixels == nullptr) {
    error = "not a picture that can be written";
    return false;
  }
  PngWrite write;
  write.file = std::fopen(path.c_str(), "wb");
  if (write.file == nullptr) {
    error = std::strerror(errno);
    return false;
  }
  write.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &write, OnPngError, OnPngWarning);
  if (write.png != nullptr) write.info = png_create_info_struct(write.png);
  bool ok = write.png != nullptr && write.info != nullptr && Encode(write, width, height, channels, pixels);
  if (!ok) error = write.message[0] != '\0' ? write.message : "out of memory";
  png_destroy_write_struct(write.png != nullptr ? &write.png : nullptr, write.info != nullptr ? &write.info : nullptr);
  if (std::fclose(write.file) != 0 && ok) {
    ok = false;
    error = std::strerror(errno);
  }
  if (!ok) std::remove(path.c_str());
  return ok;
}

}  // namespace platform
