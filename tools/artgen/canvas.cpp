/*
 * Keeps a picture as one row-major array of colours and turns it into the bytes of an uncompressed
 * 24-bit BMP. FillRect and Paste draw through Set, so its bounds check does their clipping.
 * EncodeBmp builds the whole file in memory, and WriteBmp makes the folders and stores those
 * bytes.
 */
#include "canvas.h"

#include <filesystem>
#include <fstream>

namespace art {

Canvas::Canvas(int width, int height, Rgb background)
    : width_(width), height_(height), background_(background),
      pixels_(static_cast<size_t>(width) * height, background) {}

void Canvas::Set(int x, int y, Rgb colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = colour;
}

Rgb Canvas::Get(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return background_;
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Canvas::FillRect(int x, int y, int w, int h, Rgb colour) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Set(i, j, colour);
}

void Canvas::Paste(const Canvas& from, int x, int y, const Rgb* transparent) {
  for (int j = 0; j < from.Height(); ++j)
    for (int i = 0; i < from.Width(); ++i) {
      Rgb c = from.Get(i, j);
      if (transparent && c == *transparent) continue;
      Set(x + i, y + j, c);
    }
}

namespace {
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}
// Low half first, which gives the little-endian order BMP requires.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
}  // namespace

std::vector<uint8_t> Canvas::EncodeBmp() const {
  // BMP rows take a multiple of four bytes. Adding 3 and clearing the low two bits rounds up: 5
  // pixels need 15 bytes, so the row becomes 16 and the padding loop adds one zero.
  const uint32_t rowBytes = (static_cast<uint32_t>(width_) * 3 + 3) & ~3u;
  const uint32_t imageBytes = rowBytes * height_;
  std::vector<uint8_t> out;
  out.reserve(54 + imageBytes);
  out.push_back('B');
  out.push_back('M');
  // The pixels follow a 14-byte file header and a 40-byte info header, hence 54.
  Put32(out, 54 + imageBytes);
  Put32(out, 0);
  Put32(out, 54);
  Put32(out, 40);
  Put32(out, width_);
  Put32(out, height_);  // positive: rows stored bottom-up
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, 0);  // no compression
  Put32(out, imageBytes);
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  for (int y = height_ - 1; y >= 0; --y) {
    for (int x = 0; x < width_; ++x) {
      Rgb c = Get(x, y);
      // BMP stores a pixel as blue, green, red.
      out.push_back(c.b);
      out.push_back(c.g);
      out.push_back(c.r);
    }
    for (uint32_t pad = width_ * 3; pad < rowBytes; ++pad) out.push_back(0);
  }
  return out;
}

bool Canvas::WriteBmp(const std::string& path) const {
  // A folder that cannot be made shows up as the write failing below.
  std::filesystem::path p(path);
  // With an error code, create_directories reports a file system error instead of throwing.
  std::error_code ec;
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
  std::vector<uint8_t> bytes = EncodeBmp();
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(f);
}

}  // namespace art
