#pragma once
// Small 3D vector and rotation types for the figure renderer.
#include <cmath>

namespace art {

constexpr double kPi = 3.14159265358979323846;

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
inline Vec3 operator*(Vec3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
inline Vec3 operator*(double k, Vec3 a) { return a * k; }
inline double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(Vec3 a) { return std::sqrt(Dot(a, a)); }
inline Vec3 Normalize(Vec3 a) {
  double l = Length(a);
  return l > 0 ? a * (1.0 / l) : Vec3{0, 0, 1};
}

// A rotation stored by its columns: the images of the local x, y and z axes.
struct Mat3 {
  Vec3 cx{1, 0, 0}, cy{0, 1, 0}, cz{0, 0, 1};

  Vec3 operator*(Vec3 v) const { return cx * v.x + cy * v.y + cz * v.z; }
  Mat3 operator*(const Mat3& o) const { return {*this * o.cx, *this * o.cy, *this * o.cz}; }
  // The inverse of a rotation.
  Vec3 Untransform(Vec3 v) const { return {Dot(cx, v), Dot(cy, v), Dot(cz, v)}; }

  static Mat3 RotX(double a) {
    double c = std::cos(a), s = std::sin(a);
    return {{1, 0, 0}, {0, c, s}, {0, -s, c}};
  }
  static Mat3 RotY(double a) {
    double c = std::cos(a), s = std::sin(a);
    return {{c, 0, -s}, {0, 1, 0}, {s, 0, c}};
  }
  static Mat3 RotZ(double a) {
    double c = std::cos(a), s = std::sin(a);
    return {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
  }
  // A rotation whose local z axis points along `dir`.
  static Mat3 AlongZ(Vec3 dir) {
    Vec3 z = Normalize(dir);
    Vec3 helper = std::fabs(z.z) < 0.9 ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
    Vec3 x = Normalize(Cross(helper, z));
    Vec3 y = Cross(z, x);
    return {x, y, z};
  }
};

}  // namespace art
