#pragma once
// A figure picture with its own coverage: pixels are either drawn or empty,
// so a figure can be outlined, mirrored and stamped into a sheet of any key
// colour without ever touching that colour itself.
#include <vector>

#include "canvas.h"

namespace art {

// A yes/no pixel grid that shapes are rasterised into (pixel centres test).
class Mask {
 public:
  Mask(int width, int height) : w_(width), h_(height), bits_(static_cast<size_t>(width) * height) {}
  int Width() const { return w_; }
  int Height() const { return h_; }
  bool Get(int x, int y) const {
    return x >= 0 && y >= 0 && x < w_ && y < h_ && bits_[static_cast<size_t>(y) * w_ + x];
  }
  void Set(int x, int y, bool on = true) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_) bits_[static_cast<size_t>(y) * w_ + x] = on;
  }

 private:
  int w_, h_;
  std::vector<bool> bits_;
};

class Sprite {
 public:
  Sprite(int width, int height);

  int Width() const { return w_; }
  int Height() const { return h_; }
  bool On(int x, int y) const;
  Rgb At(int x, int y) const;
  void Set(int x, int y, Rgb colour);

  // Draws every pixel of `mask` in one colour.
  void Fill(const Mask& mask, Rgb colour);
  // Paints empty pixels that touch a drawn one (4-neighbours) in `colour`.
  void Outline(Rgb colour);
  // Paints over this one; `top`'s empty pixels leave this one unchanged.
  void Over(const Sprite& top, int dx = 0, int dy = 0);
  Sprite MirroredX() const;
  // Swaps x and y (a mirror along the main diagonal).
  Sprite Transposed() const;
  // Turned a quarter clockwise on screen, `turns` times.
  Sprite Turned(int turns) const;

  // Writes the drawn pixels into a sheet with their top-left at (x, y).
  void StampInto(Canvas& sheet, int x, int y) const;

 private:
  int w_, h_;
  std::vector<Rgb> colour_;
  std::vector<bool> on_;
};

}  // namespace art
