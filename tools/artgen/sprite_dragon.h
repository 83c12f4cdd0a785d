#pragma once
// The dragon is drawn in picture coordinates: a point is given by where it
// shows in the picture and how far it stands out toward the viewer.
#include <cmath>

#include "figure.h"
#include "palette.h"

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

// Small scale marks over the plain (not lit, not shaded) red of the hide.
inline void AddScales(Sprite& s, const Tone& hide) {
  for (int y = 1; y < s.Height(); y += 6)
    for (int x = ((y / 6) % 2) * 4; x < s.Width(); x += 8) {
      const int dx[3] = {-1, 0, 1}, dy[3] = {-1, 0, -1};
      bool plain = true;
      for (int k = 0; k < 3; ++k) plain = plain && s.On(x + dx[k], y + dy[k]) && s.At(x + dx[k], y + dy[k]) == hide.base;
      if (!plain) continue;
      for (int k = 0; k < 3; ++k) s.Set(x + dx[k], y + dy[k], hide.shade);
    }
}

// How the head looks: glaring (the head sheet), or in the fight's poses.
enum class HeadMood { Glare, Hurt, Stunned, Fallen };
// pose 0 jaws shut, 1 half open, 2 wide open; dip moves the head down.
Figure DragonHeadFigure(int pose, double dip, HeadMood mood);

bool WriteDragonWings(const std::string& outDir);
bool WriteDragonHead(const std::string& outDir);
bool WriteDragonHurt(const std::string& outDir);
bool WriteDragonFire(const std::string& outDir);
bool WriteEndingHall(const std::string& outDir);

}  // namespace art
