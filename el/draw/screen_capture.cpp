// Saving the top-left part of the back buffer as a 24-bit BMP file: a
// 58-byte header (the 40-byte information block followed by 4 zero bytes),
// then the rows bottom-up, each channel its 5-bit value times 8. The file
// is replaced whole, never written through a link.
#include <string>
#include <vector>

#include "el/draw/draw_layer.h"
#include "el/system/el_system.h"
#include "platform/file_writes.h"
#include "platform/files.h"
#include "platform/pixels.h"

namespace elDraw {

namespace {

// Builds the whole BMP in memory, header first and then the converted rows, and opens the output
// file only once the back buffer is unlocked again. The header's sizes and the row loop both
// depend on the same padded row size, so the two must change together.
constexpr uint32_t kHeaderBytes = 58;
constexpr uint32_t kPixelsPerMetre = 2834;

void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// Fields go out in file order, low byte first whatever the machine. The positive height means
// bottom-up rows, which SaveScreen's loop follows.
std::vector<uint8_t> CaptureHeader(uint32_t width, uint32_t height, uint32_t rowSize) {
  std::vector<uint8_t> out;
  const uint32_t imageSize = rowSize * height;
  out.push_back('B');
  out.push_back('M');
  Put32(out, kHeaderBytes + imageSize);
  Put16(out, 0);
  Put16(out, 0);
  Put32(out, kHeaderBytes);
  Put32(out, 40);
  Put32(out, width);
  Put32(out, height);
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, 0);
  Put32(out, imageSize);
  Put32(out, kPixelsPerMetre);
  Put32(out, kPixelsPerMetre);
  Put32(out, 0);
  Put32(out, 0);
  // These are the 4 zero bytes after the information block: 14 + 40 + 4 gives the 58 stored as the
  // pixel offset.
  Put32(out, 0);
  return out;
}

}  // namespace

int SaveScreen(const std::string& name, int width, int height) {
  platform::Surface* back = BackBuffer();
  if (!back || width <= 0 || height <= 0 || width > back->width || height > back->height) return 0;
  // Captures are made only at the desktop depths they are defined for; at
  // any other depth nothing is written and the caller is told so.
  const int depth = platform::GetDesktopDepth();
  if (depth != 16 && depth != 32) return 0;
  const std::string dir = elSystem::GetProgramDir(0);
  if (dir.empty()) return 0;
  const uint32_t rowSize = (3 * static_cast<uint32_t>(width) + 3) / 4 * 4;
  std::vector<uint8_t> file = CaptureHeader(static_cast<uint32_t>(width), static_cast<uint32_t>(height), rowSize);
  file.reserve(file.size() + static_cast<size_t>(rowSize) * static_cast<size_t>(height));

  int pitchBytes = 0;
  const uint16_t* pixels = platform::Lock(*back, pitchBytes);
  if (!pixels) return 0;
  // The back buffer is 16-bit whatever depth the desktop reports.
  const PixelFormatRecord& f = PixelFormat;
  for (int y = height - 1; y >= 0; --y) {
    const uint16_t* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(pitchBytes / 2);
    for (int x = 0; x < width; ++x) {
      const uint16_t p = row[x];
      file.push_back(static_cast<uint8_t>(((p >> f.blueShift5) & 0x1F) * 8));
      file.push_back(static_cast<uint8_t>(((p >> f.greenShift5) & 0x1F) * 8));
      file.push_back(static_cast<uint8_t>(((p >> f.redShift5) & 0x1F) * 8));
    }
    file.resize(file.size() + (rowSize - 3 * static_cast<uint32_t>(width)), 0);
  }
  platform::Unlock(*back);

  // The capture goes to a new file beside the old one and is renamed over
  // it: a capture is whole or not there, and a link at the name is replaced
  // rather than written through.
  std::string error;
  return platform::ReplaceFile(platform::ResolvePath(dir + name), file.data(), file.size(), error) ? 1 : 0;
}

}  // namespace elDraw
