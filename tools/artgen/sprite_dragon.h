#pragma once
// The dragon is drawn in picture coordinates: a point is given by where it
// shows in the picture and how far it stands out toward the viewer.
#include <cmath>

#include "figure.h"

namespace art {

constexpr double kDragonElevation = 15.0 * kPi / 180.0;

// The figure point that shows at picture (sx, sy), `depth` toward the viewer.
inline Vec3 DragonPoint(double sx, double sy, double depth) {
  double s = std::sin(kDragonElevation), c = std::cos(kDragonElevation);
  return {sx, s * sy + c * depth, -c * sy + s * depth};
}

inline View DragonView() {
  View v;
  v.elevation = kDragonElevation;
  return v;
}

bool WriteDragonWings(const std::string& outDir);
bool WriteDragonHead(const std::string& outDir);

}  // namespace art
