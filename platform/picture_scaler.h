#pragma once
// The 16-bit back buffer converted and scaled into a 32-bit picture in one
// pass of our own: what the window's own surface is given when the renderer
// would only do the same work more slowly (a renderer drawing in software).
// The picture is the texture path's: placed by PlanScaling, black around
// it, a whole multiple by repeating pixels and rows, and any other size
// (the sharp mode) as the whole multiple above reduced smoothly, sampled at
// pixel centres as a linear texture filter samples.
#include <cstdint>
#include <vector>

#include "platform/pixels.h"
#include "platform/scaling.h"
#include "platform/surface.h"

namespace platform {

// Where the 8-bit red, green and blue channels lie in a 32-bit output pixel,
// and the bits every output pixel carries besides them (an opaque alpha).
struct OutputLayout {
  int redShift = 16;
  int greenShift = 8;
  int blueShift = 0;
  uint32_t opaque = 0;
  bool operator==(const OutputLayout&) const = default;
};

// The pixels drawn into: width x height pixels, rows `pitch` bytes apart.
struct OutputPicture {
  uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;
};

class PictureScaler {
 public:
  // Draws a well-formed frame in the given 16-bit layout over the whole
  // output. The sampling tables are made again only when a size, the
  // layout or the mode changes.
  void Draw(const Surface& frame, PixelLayout layout, ScalingMode mode, const OutputLayout& output,
            const OutputPicture& target);

 private:
  // One output column's (or row's) source pixels and the second one's
  // weight out of 256; a weight of 0 takes the first alone.
  struct Tap {
    int first = 0;
    int second = 0;
    uint32_t weight = 0;
    bool operator==(const Tap&) const = default;
  };
  struct Key {
    int sourceW = 0, sourceH = 0, outputW = 0, outputH = 0;
    ScalingMode mode = ScalingMode::Sharp;
    bool operator==(const Key&) const = default;
  };

  void Prepare(const Key& key);
  // The widening tables: a pixel's output value is the high byte's entry
  // OR the low byte's, since every widened channel bit comes from one byte.
  void PrepareWidening(PixelLayout layout, const OutputLayout& output);
  void ConvertRow(const Surface& frame, int row, uint32_t* out) const;
  // The picture's visible columns of source row `row`, kept for the next
  // output rows that need it.
  const uint32_t* ScaledRow(const Surface& frame, int row);

  Key key_;
  bool prepared_ = false;
  bool identity_ = false;  // the picture is the frame, unscaled and whole in the output
  bool widening_ = false;
  PixelLayout wideningLayout_ = PixelLayout::Rgb565;
  OutputLayout wideningOutput_;
  uint32_t highByte_[256] = {};
  uint32_t lowByte_[256] = {};
  PixelRect visible_;  // the part of the picture inside the output
  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
  std::vector<uint32_t> converted_;  // one source row in the output's layout
  std::vector<uint32_t> scaled_[2];  // two scaled source rows
  int scaledRow_[2] = {-1, -1};
  int nextSlot_ = 0;
};

}  // namespace platform
