// The placement arithmetic of the scaled picture.
#include "platform/scaling.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {
namespace {

// Works out where a source picture lands in an output area and maps points between the two, in
// 64-bit integers so that products of two sizes fit. PlanScaling makes the plan that
// OutputToSource and SourceToOutput read, so both need the source size it was made with.
// FittingFactor and DensityFactor stand apart and choose whole factors. No state is kept between
// calls.
int64_t FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  // Division truncates toward zero, so an inexact negative quotient drops by one: -1 over 2 gives
  // -1.
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }

}  // namespace

ScalePlan PlanScaling(int sourceW, int sourceH, int outputW, int outputH, ScalingMode mode) {
  const int64_t sw = std::max(sourceW, 1), sh = std::max(sourceH, 1);
  const int64_t ow = std::max(outputW, 1), oh = std::max(outputH, 1);
  ScalePlan plan;
  int64_t w = 0, h = 0;
  if (mode == ScalingMode::Integer) {
    // At least 1, so a source larger than the output keeps its size and overhangs.
    const int64_t k = std::max<int64_t>(1, std::min(ow / sw, oh / sh));
    w = k * sw;
    h = k * sh;
    plan.wholeMultiple = static_cast<int>(k);
  } else {
    // The side that runs out first decides; the other follows the shape.
    if (ow * sh >= oh * sw) {
      h = oh;
      w = std::max<int64_t>(1, oh * sw / sh);
    } else {
      w = ow;
      h = std::max<int64_t>(1, ow * sh / sw);
    }
    // Rounded up, so the multiple is never smaller than the picture: 640x480 in 1920x1080 gives
    // 1440x1080 and multiple 3.
    plan.wholeMultiple = static_cast<int>(std::max<int64_t>({1, CeilDiv(w, sw), CeilDiv(h, sh)}));
  }
  plan.picture.w = static_cast<int>(w);
  plan.picture.h = static_cast<int>(h);
  // Centred; a picture larger than the output overhangs both sides equally.
  plan.picture.x = static_cast<int>(FloorDiv(ow - w, 2));
  plan.picture.y = static_cast<int>(FloorDiv(oh - h, 2));
  return plan;
}

void OutputToSource(const ScalePlan& plan, int sourceW, int sourceH, int x, int y, int& sourceX, int& sourceY) {
  const int64_t pw = std::max(plan.picture.w, 1), ph = std::max(plan.picture.h, 1);
  // Not clamped: flooring puts a point just left of the picture at -1, not in column 0.
  sourceX = static_cast<int>(FloorDiv((static_cast<int64_t>(x) - plan.picture.x) * sourceW, pw));
  sourceY = static_cast<int>(FloorDiv((static_cast<int64_t>(y) - plan.picture.y) * sourceH, ph));
}

void SourceToOutput(const ScalePlan& plan, int sourceW, int sourceH, int x, int y, int& outputX, int& outputY) {
  const int64_t sw = std::max(sourceW, 1), sh = std::max(sourceH, 1);
  // Rounding up finds, in an enlarged picture, the first output pixel that OutputToSource maps
  // back to x: at 640 to 1440, column 1 starts at offset 3.
  outputX = static_cast<int>(plan.picture.x + CeilDiv(static_cast<int64_t>(x) * plan.picture.w, sw));
  outputY = static_cast<int>(plan.picture.y + CeilDiv(static_cast<int64_t>(y) * plan.picture.h, sh));
}

int FittingFactor(int pictureW, int pictureH, int factor, int areaW, int areaH) {
  factor = std::max(factor, 1);
  // With no known area the factor stands unreduced.
  if (areaW <= 0 || areaH <= 0) return factor;
  const int64_t w = std::max(pictureW, 1), h = std::max(pictureH, 1);
  const int64_t fits = std::min(areaW / w, areaH / h);
  return static_cast<int>(std::clamp<int64_t>(fits, 1, factor));
}

int DensityFactor(float dotsPerInch) {
  // Written as a negation so that NaN also gives 1.
  if (!(dotsPerInch > 0.0f)) return 1;
  const float ratio = dotsPerInch / 96.0f;
  if (ratio < 1.5f) return 1;
  return std::clamp(static_cast<int>(std::lround(ratio)), 1, 8);
}

}  // namespace platform
