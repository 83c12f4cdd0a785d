#pragma once
// Writing a 16-bit surface as an uncompressed 24-bit BMP file.
#include <string>

#include "platform/surface.h"

bool WriteSurfaceBmp(const platform::Surface& surface, const std::string& path);
