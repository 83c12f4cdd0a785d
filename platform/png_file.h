#pragma once
// Writing a picture as a PNG file, for screenshots and the desktop icons.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Writes `height` rows of `width` pixels, each of `channels` bytes (3: red,
// green, blue; 4: with alpha), rows packed one after another, as a PNG file
// at `path`, replacing any file there whole (file_writes.h). False with the
// reason when the picture is unusable or the file cannot be written.
bool WritePngFile(const std::string& path, int width, int height, int channels, const uint8_t* pixels,
                  std::string& error);

// The same picture as the bytes of a PNG file, in out.
bool EncodePng(int width, int height, int channels, const uint8_t* pixels, std::vector<uint8_t>& out,
               std::string& error);

}  // namespace platform
