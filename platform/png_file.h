#pragma once
// Writing a picture as a PNG file, for screenshots and the desktop icons.
#include <cstdint>
#include <string>

namespace platform {

// Writes `height` rows of `width` pixels, each of `channels` bytes (3: red,
// green, blue; 4: with alpha), rows packed one after another, as a PNG file
// at `path`. False with the reason when the picture is unusable or the file
// cannot be written; a half-written file is removed.
bool WritePngFile(const std::string& path, int width, int height, int channels, const uint8_t* pixels,
                  std::string& error);

}  // namespace platform
