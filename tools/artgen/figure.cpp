/*
 * Builds figures from simple solids and renders them by marching parallel rays through the pixels.
 * The building calls store each solid with its own axes, a tone and a part number. RenderFigure
 * places the solids in the camera's world, keeps the nearest hit for each pixel, and then uses
 * those hits for shading, for the lines between parts and for decals. Distance serves both Trace,
 * which finds the surfaces, and NormalAt, which derives their normals.
 */
#include "figure.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace art {

// ---- building -------------------------------------------------------------

int Figure::Add(Solid s) {
  // Zero means no part is open, so the solid gets a number of its own; numbering starts at 1 to
  // keep zero free.
  s.group = openGroup_ ? openGroup_ : nextGroup_++;
  solids_.push_back(std::move(s));
  return static_cast<int>(solids_.size()) - 1;
}

int Figure::Ellipsoid(Vec3 centre, Vec3 radii, const Tone& tone, Mat3 rot) {
  Solid s;
  s.shape = SolidShape::Ellipsoid;
  s.centre = centre;
  s.rot = rot;
  s.size = radii;
  // Only the address is kept, so the tone must outlive the figure.
  s.tone = &tone;
  return Add(s);
}

int Figure::Limb(Vec3 a, Vec3 b, double ra, double rb, const Tone& tone) {
  double len = Length(b - a);
  // The tapered limb needs its length to exceed the radius difference.
  len = std::max(len, std::fabs(ra - rb) + 0.01);
  Solid s;
  s.shape = SolidShape::RoundCone;
  s.centre = a;
  // When both ends coincide there is no direction to follow, so the limb points up.
  s.rot = Mat3::AlongZ(Length(b - a) > 1e-9 ? b - a : Vec3{0, 0, 1});
  s.size = {ra, rb, len};
  s.tone = &tone;
  return Add(s);
}

int Figure::Cone(Vec3 base, Vec3 tip, double rBase, double rTip, const Tone& tone) {
  Solid s;
  s.shape = SolidShape::Cone;
  // ConeDistance measures from the middle of the axis, unlike the limb, whose origin is its first
  // end.
  s.centre = (base + tip) * 0.5;
  s.rot = Mat3::AlongZ(tip - base);
  s.size = {rBase, rTip, Length(tip - base) / 2};
  s.tone = &tone;
  return Add(s);
}

int Figure::Box(Vec3 centre, Vec3 half, const Tone& tone, Mat3 rot, double rounding) {
  Solid s;
  s.shape = SolidShape::Box;
  s.centre = centre;
  s.rot = rot;
  s.size = half;
  // BoxDistance shrinks the box by the rounding before growing it again, so the rounding may not
  // exceed the smallest half extent.
  s.rounding = std::min({rounding, half.x, half.y, half.z});
  s.tone = &tone;
  return Add(s);
}

int Figure::Torus(Vec3 centre, double ring, double tube, const Tone& tone, Mat3 rot) {
  Solid s;
  s.shape = SolidShape::Torus;
  s.centre = centre;
  s.rot = rot;
  s.size = {ring, tube, 0};
  s.tone = &tone;
  return Add(s);
}

void Figure::Cut(int i, Vec3 normal, double offset) {
  // With a unit normal, Dot(n, p) - offset is a true distance that Distance can compare with the
  // solid's own.
  solids_[i].cuts.push_back({Normalize(normal), offset});
}

void Figure::BeginPart() { openGroup_ = nextGroup_++; }
void Figure::EndPart() { openGroup_ = 0; }

// Down the screen (0, 1) gives 0, which faces the viewer; right (1, 0) gives -pi/2, and RotZ then
// turns forward y onto +x.
double YawFacing(double dx, double dy) { return std::atan2(-dx, dy); }

// ---- distance functions (in the solid's own axes) -------------------------

namespace {

double Len2(double a, double b) { return std::sqrt(a * a + b * b); }

// An estimate that is zero on the surface, where k0 is 1. For a sphere of radius 2 and a point 3
// from its centre, k0 is 1.5 and k1 is 0.75, giving 1. At the centre k1 vanishes, so the smallest
// radius is used instead.
double EllipsoidDistance(Vec3 p, Vec3 r) {
  double k0 = Length({p.x / r.x, p.y / r.y, p.z / r.z});
  double k1 = Length({p.x / (r.x * r.x), p.y / (r.y * r.y), p.z / (r.z * r.z)});
  if (k1 < 1e-12) return -std::min({r.x, r.y, r.z});
  return k0 * (k0 - 1.0) / k1;
}

// Works in the plane of distance from the axis and height. k, the position along the slanted side,
// chooses the round end at the origin, the far end or the side between them. Limb keeps h above
// the radius difference, so b stays between -1 and 1.
double RoundConeDistance(Vec3 p, double r1, double r2, double h) {
  double b = (r1 - r2) / h;
  double a = std::sqrt(std::max(0.0, 1.0 - b * b));
  double qx = Len2(p.x, p.y), qy = p.z;
  double k = -b * qx + a * qy;
  if (k < 0) return Len2(qx, qy) - r1;
  if (k > a * h) return Len2(qx, qy - h) - r2;
  return qx * a + qy * b - r1;
}

double ConeDistance(Vec3 p, double r1, double r2, double h) {
  double qx = Len2(p.x, p.y), qy = p.z;
  double k1x = r2, k1y = h;
  double k2x = r2 - r1, k2y = 2 * h;
  // (cax, cay) leads to the nearer flat end and (cbx, cby) to the closest point of the slanted
  // side; the shorter one counts, negative only when the point is inside both.
  double cax = qx - std::min(qx, qy < 0 ? r1 : r2), cay = std::fabs(qy) - h;
  double t = std::clamp(((k1x - qx) * k2x + (k1y - qy) * k2y) / (k2x * k2x + k2y * k2y), 0.0, 1.0);
  double cbx = qx - k1x + k2x * t, cby = qy - k1y + k2y * t;
  double s = (cbx < 0 && cay < 0) ? -1.0 : 1.0;
  return s * std::sqrt(std::min(cax * cax + cay * cay, cbx * cbx + cby * cby));
}

double BoxDistance(Vec3 p, Vec3 half, double round) {
  Vec3 q{std::fabs(p.x) - half.x + round, std::fabs(p.y) - half.y + round,
         std::fabs(p.z) - half.z + round};
  double outside = Length({std::max(q.x, 0.0), std::max(q.y, 0.0), std::max(q.z, 0.0)});
  return outside + std::min(std::max({q.x, q.y, q.z}), 0.0) - round;
}

double Distance(const Solid& s, Vec3 p) {
  double d = 0;
  switch (s.shape) {
    case SolidShape::Ellipsoid: d = EllipsoidDistance(p, s.size); break;
    case SolidShape::RoundCone: d = RoundConeDistance(p, s.size.x, s.size.y, s.size.z); break;
    case SolidShape::Cone: d = ConeDistance(p, s.size.x, s.size.y, s.size.z); break;
    case SolidShape::Box: d = BoxDistance(p, s.size, s.rounding); break;
    case SolidShape::Torus: d = Len2(Len2(p.x, p.y) - s.size.x, p.z) - s.size.y; break;
  }
  // Taking the larger distance intersects the solid with the half-space that each cut keeps.
  for (const auto& [n, off] : s.cuts) d = std::max(d, Dot(n, p) - off);
  return d;
}

// A sphere in the solid's own axes that holds all of it.
void Bound(const Solid& s, Vec3& centre, double& radius) {
  centre = {};
  switch (s.shape) {
    case SolidShape::Ellipsoid: radius = std::max({s.size.x, s.size.y, s.size.z}); break;
    case SolidShape::RoundCone:
      centre = {0, 0, s.size.z / 2};
      radius = s.size.z / 2 + std::max(s.size.x, s.size.y);
      break;
    case SolidShape::Cone: radius = Len2(std::max(s.size.x, s.size.y), s.size.z); break;
    case SolidShape::Box: radius = Length(s.size); break;
    case SolidShape::Torus: radius = s.size.x + s.size.y; break;
  }
  // Cuts only remove material, so the sphere can ignore them. The margin is wider than the
  // distance at which Trace accepts a hit.
  radius += 0.05;
}

// A solid placed in the camera's world.
struct Placed {
  const Solid* solid;
  Mat3 rot;
  Vec3 centre;
  Vec3 boundCentre;  // world
  double boundRadius;
};

struct Hit {
  double t = std::numeric_limits<double>::infinity();
  int index = -1;
};

// The three axes are perpendicular unit vectors. At elevation 0 the camera looks level along -y;
// at 90 degrees it looks straight down, with -y as up.
struct Camera {
  explicit Camera(double elevation)
      : up{0, -std::sin(elevation), std::cos(elevation)},
        dir{0, -std::cos(elevation), -std::sin(elevation)} {}
  Vec3 right{1, 0, 0};
  Vec3 up;
  Vec3 dir;
};

Vec3 LightDirection() { return Normalize({-0.5, 0.7, 0.6}); }

// Marches a ray that starts outside the solid to its surface, if it meets
// it nearer than `tHit` (which it then lowers).
bool Trace(const Placed& p, Vec3 origin, Vec3 dir, double& tHit) {
  Vec3 oc = origin - p.boundCentre;
  double b = Dot(oc, dir);
  double c = Dot(oc, oc) - p.boundRadius * p.boundRadius;
  double disc = b * b - c;
  if (disc < 0) return false;
  double sq = std::sqrt(disc);
  // Marching starts where the ray enters the bounding sphere and ends where it leaves, or at the
  // nearest hit so far.
  double t = -b - sq, tEnd = std::min(-b + sq, tHit);
  if (t >= tEnd) return false;
  Vec3 lo = p.rot.Untransform(origin - p.centre);
  // A rotation keeps lengths, so t means the same distance here as in the world.
  Vec3 ld = p.rot.Untransform(dir);
  for (int i = 0; i < 160 && t <= tEnd; ++i) {
    double d = Distance(*p.solid, lo + ld * t);
    if (d < 0.004) {
      tHit = t;
      return true;
    }
    // The shortened step allows for distances that are estimates, such as the ellipsoid's. The
    // minimum keeps a grazing ray moving; one that runs out of steps counts as a miss.
    t += std::max(d * 0.9, 0.002);
  }
  return false;
}

Vec3 NormalAt(const Placed& p, Vec3 world) {
  Vec3 l = p.rot.Untransform(world - p.centre);
  const double e = 0.01;
  // Differences across a small step along each axis give the gradient, which points outwards.
  // Normalizing makes dividing by the step unnecessary.
  Vec3 g{Distance(*p.solid, l + Vec3{e, 0, 0}) - Distance(*p.solid, l - Vec3{e, 0, 0}),
         Distance(*p.solid, l + Vec3{0, e, 0}) - Distance(*p.solid, l - Vec3{0, e, 0}),
         Distance(*p.solid, l + Vec3{0, 0, e}) - Distance(*p.solid, l - Vec3{0, 0, e})};
  return Normalize(p.rot * g);
}

// lit is the cosine of the angle to the light: the light tone reaches to about 40 degrees, the
// base tone to about 83.
Rgb ShadeTone(const Tone& tone, double lit) {
  if (lit > 0.76) return tone.light;
  if (lit > 0.12) return tone.base;
  return tone.shade;
}

}  // namespace

ScreenPoint Project(const View& view, Vec3 p) {
  const Camera cam(view.elevation);
  // The order of tilt, lift and turn must match toWorld in RenderFigure, or projected points drift
  // off the drawn figure.
  Vec3 w = Mat3::RotZ(view.yaw) * (view.tilt * p + view.lift);
  return {view.anchorX + Dot(w, cam.right) * view.scale, view.anchorY - Dot(w, cam.up) * view.scale};
}

// ---- rendering ------------------------------------------------------------

Sprite RenderFigure(const Figure& figure, int width, int height, const View& view) {
  const Camera cam(view.elevation);
  const Mat3 turn = Mat3::RotZ(view.yaw);
  // Leaves out the lift, as it turns axes and normals, which have no position.
  const Mat3 whole = turn * view.tilt;
  auto toWorld = [&](Vec3 p) { return turn * (view.tilt * p + view.lift); };

  std::vector<Placed> placed;
  for (const Solid& s : figure.Solids()) {
    Placed p{&s, whole * s.rot, toWorld(s.centre), {}, 0};
    Vec3 bc;
    Bound(s, bc, p.boundRadius);
    p.boundCentre = p.centre + p.rot * bc;
    placed.push_back(p);
  }

  const double inv = 1.0 / view.scale;
  auto rayOrigin = [&](double sx, double sy) {
    Vec3 onPlane = cam.right * ((sx - view.anchorX) * inv) + cam.up * ((view.anchorY - sy) * inv);
    // Starting far back puts the origin in front of the solids, as Trace needs. The origins share
    // one plane across the view, so t is a depth that can be compared between pixels.
    return onPlane - cam.dir * 1000.0;
  };

  const size_t n = static_cast<size_t>(width) * height;
  std::vector<Hit> hits(n);
  for (size_t pi = 0; pi < placed.size(); ++pi) {
    const Placed& p = placed[pi];
    // Only pixels whose ray can meet the bounding sphere.
    double bx = view.anchorX + Dot(p.boundCentre, cam.right) * view.scale;
    double by = view.anchorY - Dot(p.boundCentre, cam.up) * view.scale;
    double br = p.boundRadius * view.scale + 1;
    int x0 = std::max(0, static_cast<int>(std::floor(bx - br)));
    int x1 = std::min(width - 1, static_cast<int>(std::ceil(bx + br)));
    int y0 = std::max(0, static_cast<int>(std::floor(by - br)));
    int y1 = std::min(height - 1, static_cast<int>(std::ceil(by + br)));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        Vec3 o = rayOrigin(x + 0.5, y + 0.5);
        Hit& h = hits[static_cast<size_t>(y) * width + x];
        // h.t is both the limit and the result, so a later solid wins the pixel only by being
        // nearer.
        if (Trace(p, o, cam.dir, h.t)) h.index = static_cast<int>(pi);
      }
  }

  Sprite out(width, height);
  const Vec3 light = LightDirection();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Hit& h = hits[static_cast<size_t>(y) * width + x];
      if (h.index < 0) continue;
      const Placed& p = placed[h.index];
      const Tone& tone = *p.solid->tone;
      if (p.solid->flat) {
        out.Set(x, y, tone.base);
        continue;
      }
      Vec3 world = rayOrigin(x + 0.5, y + 0.5) + cam.dir * h.t;
      out.Set(x, y, ShadeTone(tone, Dot(NormalAt(p, world), light)));
    }

  // A line on the far side wherever one part passes in front of another.
  Sprite lined = out;
  const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Hit& h = hits[static_cast<size_t>(y) * width + x];
      if (h.index < 0) continue;
      const Solid& me = *placed[h.index].solid;
      for (int k = 0; k < 4; ++k) {
        int nx = x + dx[k], ny = y + dy[k];
        if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
        const Hit& o = hits[static_cast<size_t>(ny) * width + nx];
        if (o.index < 0) continue;
        const Solid& other = *placed[o.index].solid;
        // The farther pixel takes the line, in its own tone. The gap must exceed 1.6 pixels of
        // depth: at scale 2, 0.8 figure units. Touching parts therefore get no line.
        if (other.group != me.group && o.t < h.t - 1.6 * inv) {
          lined.Set(x, y, me.tone->line);
          break;
        }
      }
    }

  // Decals: shown where their point faces the camera and is the nearest surface.
  for (const Decal& d : figure.Decals()) {
    Vec3 at = toWorld(d.at);
    Vec3 nrm = whole * d.normal;
    // For a unit normal this drops decals turned more than about 75 degrees from the camera.
    if (Dot(nrm, cam.dir) > -0.25) continue;
    double sx = view.anchorX + Dot(at, cam.right) * view.scale;
    double sy = view.anchorY - Dot(at, cam.up) * view.scale;
    int cx = static_cast<int>(std::floor(sx)), cy = static_cast<int>(std::floor(sy));
    if (cx < 0 || cy < 0 || cx >= width || cy >= height) continue;
    const Hit& h = hits[static_cast<size_t>(cy) * width + cx];
    double tAt = Dot(at - rayOrigin(cx + 0.5, cy + 0.5), cam.dir);
    // The tolerance of 1.5 pixels keeps the decal's own surface from hiding it.
    if (h.index < 0 || h.t < tAt - 1.5 * inv) continue;
    int rows = static_cast<int>(d.rows.size());
    // The first row sets the width, so the other rows need at least as many characters.
    int cols = rows ? static_cast<int>(d.rows[0].size()) : 0;
    for (int j = 0; j < rows; ++j)
      for (int i = 0; i < cols; ++i) {
        size_t k = d.keys.find(d.rows[j][i]);
        if (k == std::string::npos) continue;
        // Centres the picture on the anchor: 5 columns start at cx - 2. Only the anchor pixel had
        // its depth tested, so the rest is drawn over whatever lies there, lines included.
        lined.Set(cx - cols / 2 + i, cy - rows / 2 + j, d.colours[k]);
      }
  }
  return lined;
}

}  // namespace art
