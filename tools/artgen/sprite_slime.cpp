// The chaser: a blue slime with a pointed top that hops after its prey and
// lunges with its mouth wide open (its bite does no harm).
#include "palette.h"
#include "sprite_enemies.h"

namespace art {
namespace {

struct Blob {
  Vec3 radii;
  double fwd = 0;   // shift toward the prey
  double lift = 0;  // off the ground
  int mouth = 0;    // 0 smile, 1 wide open, 2 shut, 3 hurt
};

Blob BlobOf(const EnemyPose& p) {
  switch (p.act) {
    case EnemyAct::Idle: return p.frame ? Blob{{12.6, 11.6, 8.8}} : Blob{{12, 11, 9.6}};
    case EnemyAct::Walk: return p.frame ? Blob{{13.2, 12.2, 8.0}} : Blob{{10.6, 10.2, 11.2}, 0.5, 2.0};
    case EnemyAct::WindUp: return {{13.6, 12.6, 7.4}, -1.5, 0, 2};
    case EnemyAct::Blow: return {{10.2, 13.5, 9.6}, 2.0, 1.5, 1};
    case EnemyAct::Follow: return {{12.4, 12.6, 8.6}, 2.0, 0, 2};
    case EnemyAct::Hurt: return {{13.6, 13.0, 7.2}, 0, 0, 3};
    default: return {{12, 11, 9.6}};
  }
}

Figure BuildSlime(const EnemyPose& p) {
  Figure f;
  Blob b = BlobOf(p);
  b.radii = b.radii * 0.86;
  Vec3 c = Body(0, b.fwd, b.radii.z + b.lift);
  f.BeginPart();
  f.Ellipsoid(c, b.radii, pal::kSlime);
  f.Cone(c + Body(0, -1.0, b.radii.z - 2.5), c + Body(0, -3.0, b.radii.z + 4.5), 4.5, 0.4, pal::kSlime);
  f.EndPart();
  // A darker core shows through the jelly near the bottom.
  f.Ellipsoid(c + Body(0, 0, -b.radii.z * 0.35), b.radii * 0.55, pal::kSlimeCore);

  auto onSkin = [&](double right, double fwd, double up) {
    Vec3 d = Normalize(Body(right, fwd, up));
    Vec3 q{d.x * b.radii.x, d.y * b.radii.y, d.z * b.radii.z};
    Vec3 n = Normalize({d.x / b.radii.x, d.y / b.radii.y, d.z / b.radii.z});
    return std::pair<Vec3, Vec3>{c + q, n};
  };
  for (int s = -1; s <= 1; s += 2) {
    auto [at, n] = onSkin(0.34 * s, 0.85, 0.4);
    if (b.mouth == 3)
      f.AddDecal({at, n, {"k.k", ".k.", "k.k"}, "k", {pal::kEye}});
    else if (b.mouth == 2)
      f.AddDecal({at, n, {"kkk", "..."}, "k", {pal::kEye}});
    else
      f.AddDecal({at, n, {"kk", "wk", "kk", "kk"}, "kw", {pal::kEye, pal::kWhite}});
  }
  auto [mouth, mn] = onSkin(0, 0.95, 0.05);
  switch (b.mouth) {
    case 1: f.AddDecal({mouth, mn, {"kkkkk", "kmmmk", "kmmmk", ".kkk."}, "km", {pal::kEye, pal::kMouth}}); break;
    case 2: f.AddDecal({mouth, mn, {"kkk"}, "k", {pal::kEye}}); break;
    case 3: f.AddDecal({mouth, mn, {".k.", "kmk", ".k."}, "km", {pal::kEye, pal::kMouth}}); break;
    default: f.AddDecal({mouth, mn, {"k.k", ".k."}, "k", {pal::kEye}}); break;
  }
  auto [shine, sn] = onSkin(-0.45, 0.5, 0.75);
  f.AddDecal({shine, sn, {"ww.", "w.."}, "w", {pal::kWhite}});
  return f;
}

}  // namespace

const EnemyModel kSlime{BuildSlime, 10, 602, 1.0};

}  // namespace art
