/*
 * Keeps a figure as two row-major arrays of equal size, one for colour and one for coverage, which
 * Set writes together. On guards reads and Set guards writes, so Fill, Over and the outline can
 * run past an edge and just lose those pixels. The turning and mirroring methods leave the source
 * alone and build a new sprite.
 */
#include "sprite_image.h"

namespace art {

Sprite::Sprite(int width, int height)
    : w_(width), h_(height),
      colour_(static_cast<size_t>(width) * height),
      on_(static_cast<size_t>(width) * height) {}

bool Sprite::On(int x, int y) const {
  return x >= 0 && y >= 0 && x < w_ && y < h_ && on_[static_cast<size_t>(y) * w_ + x];
}

Rgb Sprite::At(int x, int y) const {
  if (!On(x, y)) return {};
  return colour_[static_cast<size_t>(y) * w_ + x];
}

void Sprite::Set(int x, int y, Rgb colour) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  size_t i = static_cast<size_t>(y) * w_ + x;
  colour_[i] = colour;
  on_[i] = true;
}

void Sprite::Fill(const Mask& mask, Rgb colour) {
  for (int y = 0; y < mask.Height(); ++y)
    for (int x = 0; x < mask.Width(); ++x)
      if (mask.Get(x, y)) Set(x, y, colour);
}

void Sprite::Outline(Rgb colour) {
  // Collect the ring first and paint it afterwards: a pixel painted during the scan would count as
  // drawn and make its right and lower neighbours join in.
  Mask ring(w_, h_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x)
      if (!On(x, y) && (On(x - 1, y) || On(x + 1, y) || On(x, y - 1) || On(x, y + 1)))
        ring.Set(x, y);
  Fill(ring, colour);
}

void Sprite::Over(const Sprite& top, int dx, int dy) {
  for (int y = 0; y < top.h_; ++y)
    for (int x = 0; x < top.w_; ++x)
      if (top.On(x, y)) Set(x + dx, y + dy, top.At(x, y));
}

Sprite Sprite::MirroredX() const {
  Sprite out(w_, h_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x)
      if (On(x, y)) out.Set(w_ - 1 - x, y, At(x, y));
  return out;
}

Sprite Sprite::Transposed() const {
  Sprite out(h_, w_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x)
      if (On(x, y)) out.Set(y, x, At(x, y));
  return out;
}

Sprite Sprite::Turned(int turns) const {
  Sprite out = *this;
  // Brings any count into 0..3, negatives included: -1 becomes 3 clockwise quarters. Zero returns
  // a plain copy.
  for (int t = 0; t < ((turns % 4) + 4) % 4; ++t) {
    // Clockwise: (x, y) goes to (h - 1 - y, x).
    Sprite next(out.h_, out.w_);
    for (int y = 0; y < out.h_; ++y)
      for (int x = 0; x < out.w_; ++x)
        if (out.On(x, y)) next.Set(out.h_ - 1 - y, x, out.At(x, y));
    out = next;
  }
  return out;
}

void Sprite::StampInto(Canvas& sheet, int x, int y) const {
  for (int j = 0; j < h_; ++j)
    for (int i = 0; i < w_; ++i)
      if (On(i, j)) sheet.Set(x + i, y + j, At(i, j));
}

}  // namespace art
