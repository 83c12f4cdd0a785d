#pragma once
// Figures built from solids (ellipsoids, tapered limbs, cones, boxes, rings)
// in their own 3D space, and rendered as flat-toned pixel art: a few tones
// per material from a fixed light, and a dark line wherever one part passes
// in front of another. The camera looks down at the ground from the front,
// so one figure gives every facing the game needs.
//
// Figure space: x to the figure's left (screen right when it faces the
// viewer), y forward, z up, all in pixels; the origin is the ground point
// under the figure's centre.
#include <string>
#include <vector>

#include "figure_math.h"
#include "palette.h"
#include "sprite_image.h"

namespace art {

// Figure space as the figure sees it: its right hand side, forward, up.
inline Vec3 Body(double right, double fwd, double up) { return {-right, fwd, up}; }

enum class SolidShape { Ellipsoid, RoundCone, Cone, Box, Torus };

struct Solid {
  SolidShape shape = SolidShape::Ellipsoid;
  Vec3 centre;  // where the solid's own origin sits
  Mat3 rot;     // its own axes
  // Ellipsoid: radii. RoundCone: radius at the origin, radius at the far
  // end, length along z. Cone: radius at -z, radius at +z, half length.
  // Box: half extents. Torus: ring radius, tube radius.
  Vec3 size;
  double rounding = 0;  // boxes only
  const Tone* tone = nullptr;
  int group = 0;
  bool flat = false;  // drawn in its base colour only (glowing things)
  // Half-spaces in the solid's own axes that are cut away: dot(n, p) > d.
  std::vector<std::pair<Vec3, double>> cuts;
};

// A small picture pinned to a point of a figure's surface, shown when that
// point faces the camera and nothing covers it. Rows of characters: '.' is
// empty, other characters index `colours` by their position in `keys`.
struct Decal {
  Vec3 at;
  Vec3 normal;
  std::vector<std::string> rows;
  std::string keys;
  std::vector<Rgb> colours;
};

class Figure {
 public:
  int Ellipsoid(Vec3 centre, Vec3 radii, const Tone& tone, Mat3 rot = {});
  int Sphere(Vec3 centre, double r, const Tone& tone) { return Ellipsoid(centre, {r, r, r}, tone); }
  // A limb from a (radius ra) to b (radius rb) with round ends.
  int Limb(Vec3 a, Vec3 b, double ra, double rb, const Tone& tone);
  // A cone or frustum from base (radius rBase) to tip (radius rTip), flat ends.
  int Cone(Vec3 base, Vec3 tip, double rBase, double rTip, const Tone& tone);
  int Box(Vec3 centre, Vec3 half, const Tone& tone, Mat3 rot = {}, double rounding = 0);
  int Torus(Vec3 centre, double ring, double tube, const Tone& tone, Mat3 rot = {});
  // Cuts away the part of solid i where dot(normal, local point) > offset.
  void Cut(int i, Vec3 normal, double offset);
  void SetFlat(int i) { solids_[i].flat = true; }

  // Solids added between these two calls count as one part: no line is
  // drawn where they meet.
  void BeginPart();
  void EndPart();

  void AddDecal(Decal d) { decals_.push_back(std::move(d)); }

  const std::vector<Solid>& Solids() const { return solids_; }
  const std::vector<Decal>& Decals() const { return decals_; }

 private:
  int Add(Solid s);
  std::vector<Solid> solids_;
  std::vector<Decal> decals_;
  int nextGroup_ = 1;
  int openGroup_ = 0;
};

// Where and how a figure is drawn.
struct View {
  double yaw = 0;     // turn about the vertical, radians; 0 faces the viewer
  Mat3 tilt;          // applied before the turn (leaning, lying down)
  Vec3 lift;          // moves the figure after the tilt, before the turn
  double anchorX = 0; // picture position of the figure's origin
  double anchorY = 0;
  double scale = 1;   // pixels per figure unit
  double elevation = 30.0 * 3.14159265358979323846 / 180.0;  // camera angle above the ground
};

// The turn that makes a figure face screen direction (dx, dy), y down.
double YawFacing(double dx, double dy);

// Where a figure point lands in the picture.
struct ScreenPoint {
  double x, y;
};
ScreenPoint Project(const View& view, Vec3 figurePoint);

// Renders a figure into a new picture (no outer outline: add it with
// Sprite::Outline once everything is composed).
Sprite RenderFigure(const Figure& figure, int width, int height, const View& view);

}  // namespace art
