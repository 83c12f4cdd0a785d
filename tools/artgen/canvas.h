#pragma once
// An 8-bit RGB drawing surface for the artwork generator, written out as an
// uncompressed 24-bit Windows BMP (bottom-up rows, 4-byte aligned).
#include <cstdint>
#include <string>
#include <vector>

namespace art {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

class Canvas {
 public:
  Canvas(int width, int height, Rgb background = {});

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Writes outside the canvas are ignored; reads outside answer the background.
  void Set(int x, int y, Rgb colour);
  Rgb Get(int x, int y) const;
  void FillRect(int x, int y, int w, int h, Rgb colour);
  // Copies another canvas in, skipping its pixels equal to `transparent`.
  void Paste(const Canvas& from, int x, int y, const Rgb* transparent = nullptr);

  // The file's bytes, and writing them (creating parent folders).
  std::vector<uint8_t> EncodeBmp() const;
  bool WriteBmp(const std::string& path) const;

 private:
  int width_;
  int height_;
  Rgb background_;
  std::vector<Rgb> pixels_;
};

}  // namespace art
