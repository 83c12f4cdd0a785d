#pragma once
// Where the back buffer goes in a window or screen of another size: the
// arithmetic of scaling, free of any window system, so it can be tested.
// The picture keeps its shape and is centred; the rest is black.

namespace platform {

enum class ScalingMode {
  // Fills the height or width: nearest-neighbour scaling to the next whole
  // multiple at or above the final size, then a smooth reduction to it, so
  // pixels stay sharp without uneven rows or columns.
  Sharp,
  // Only the largest whole multiple that fits (at least 1), so every pixel
  // is a square of the same size.
  Integer,
};

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

struct ScalePlan {
  PixelRect picture;    // where the picture lies in the output
  int wholeMultiple = 1;  // the nearest-neighbour multiple drawn before the final step
};

// The placement of a sourceW x sourceH picture in an outputW x outputH area.
// Sizes below 1 are taken as 1, so the result is always usable.
ScalePlan PlanScaling(int sourceW, int sourceH, int outputW, int outputH, ScalingMode mode);

// The source pixel under output point (x, y), for mouse positions. Points in
// the black borders give coordinates outside 0..sourceW-1 / 0..sourceH-1, on
// the side where they lie.
void OutputToSource(const ScalePlan& plan, int sourceW, int sourceH, int x, int y, int& sourceX, int& sourceY);
// The output point at the top-left corner of source pixel (x, y): the inverse
// of OutputToSource, for rectangles given in source coordinates.
void SourceToOutput(const ScalePlan& plan, int sourceW, int sourceH, int x, int y, int& outputX, int& outputY);

// The largest window factor from 1 up to `factor` whose window (the picture
// times the factor) fits an areaW x areaH area; 1 when none does. An area
// of 0 or less (unknown) takes the factor as it is.
int FittingFactor(int pictureW, int pictureH, int factor, int areaW, int areaH);

// The window's size factor for a display of this density (dots per inch
// across): 1 up to about 1.5 x 96, then the nearest whole factor, at most 8.
// A density of 0 or less (unknown) is 1.
int DensityFactor(float dotsPerInch);

}  // namespace platform
