// The dragon's head, 3 cells of 180 x 250 on a magenta key, and the same
// head hurt, stunned and fallen for the fight. Column 0 glares
// with its jaws shut, column 2 roars with them wide open (and is drawn 10
// pixels lower), column 1 is a half-open snarl between them. Only the lower
// part of a cell reaches the screen, so the face sits at the bottom; the
// neck leaves to the right, where the body picture's neck continues it.
#include <string>
#include <vector>

#include "palette.h"
#include "sprite_dragon.h"
#include "sprite_sheet.h"
#include "sprites_internal.h"

namespace art {
namespace {

constexpr int kCellW = 180, kCellH = 250;
constexpr Tone kMouth{{255, 160, 90}, {200, 56, 40}, {130, 24, 34}, {70, 10, 20}};
constexpr Tone kBrow{{200, 60, 56}, {150, 30, 44}, {110, 20, 36}, {60, 8, 22}};
constexpr Tone kNostril{{60, 20, 30}, {60, 20, 30}, {60, 20, 30}, {40, 10, 20}};
// The hide blanched for a moment by a blow.
constexpr Tone kHurtHide{{255, 214, 196}, {250, 140, 120}, {206, 76, 80}, {110, 28, 40}};
constexpr Tone kDimEye{{230, 220, 200}, {210, 196, 170}, {170, 150, 120}, {90, 70, 50}};

// The hide of the head in each mood: the figure and its scales share it.
const Tone& HideOf(HeadMood mood) { return mood == HeadMood::Hurt ? kHurtHide : pal::kDragonRed; }

// The burning eyes with slit pupils of the glare, squeezed shut in pain,
// spinning when stunned, crossed out when fallen.
void AddEyes(Figure& f, Vec3 eye, Vec3 front, HeadMood mood, int side) {
  if (mood == HeadMood::Hurt) {
    // Shut tight: a dark crease curving down to the outside.
    const std::vector<std::string> shut = side < 0 ? std::vector<std::string>{"kk.......", "..kkk....", ".....kkkk"}
                                                   : std::vector<std::string>{".......kk", "....kkk..", "kkkk....."};
    f.AddDecal({front, {0, 1, 0}, shut, "k", {pal::kEye}});
    return;
  }
  f.SetFlat(f.Ellipsoid(eye, {11, 4, 7.5}, mood == HeadMood::Fallen ? kDimEye : pal::kSpark));
  if (mood == HeadMood::Stunned) {
    f.AddDecal({front, {0, 1, 0}, {".kkkk.", "k....k", "k.kk.k", "k.k..k", ".k..k.", "..kk.."}, "k", {pal::kEye}});
  } else if (mood == HeadMood::Fallen) {
    f.AddDecal({front, {0, 1, 0}, {"k...k", ".k.k.", "..k..", ".k.k.", "k...k"}, "k", {pal::kEye}});
  } else {
    f.AddDecal({front, {0, 1, 0}, {"kk", "kk", "kk", "kk", "kk", "kk", "kk"}, "k", {pal::kEye}});
  }
}

}  // namespace

// Head points dip with the head; the neck's far end stays where the body's
// neck meets it. Coordinates are those of the body picture.
Figure DragonHeadFigure(int pose, double dip, HeadMood mood) {
  const Tone& hide = HideOf(mood);
  Figure f;
  auto P = [&](double x, double y, double d) { return DragonPoint(x, y + dip, d); };
  auto Fixed = DragonPoint;
  const double open = pose == 0 ? 0 : pose == 1 ? 9 : 18;

  // Neck first, so the head's parts draw their lines over it.
  f.BeginPart();
  f.Limb(P(168, 30, -18), Fixed(206, 28, -8), 20, 19, pal::kDragonRed);
  f.Limb(Fixed(206, 28, -8), Fixed(250, 30, -2), 19, 20, pal::kDragonRed);
  f.EndPart();
  f.BeginPart();
  f.Limb(P(172, 40, -6), Fixed(206, 36, 4), 9, 10, pal::kDragonBelly);
  f.Limb(Fixed(206, 36, 4), Fixed(250, 38, 10), 10, 10, pal::kDragonBelly);
  f.EndPart();

  // Horns sweeping back, frills at the cheeks.
  for (int s = -1; s <= 1; s += 2) {
    f.Cone(P(140 + s * 30, -6, -8), P(140 + s * 62, -62, -36), 11, 1.5, pal::kHorn);
    f.Cone(P(140 + s * 40, 40, -2), P(140 + s * 76, 50, -16), 8, 0.8, pal::kHorn);
    f.Cone(P(140 + s * 44, 18, -6), P(140 + s * 76, 8, -22), 7, 0.8, pal::kHorn);
  }
  // Skull, heavy brows, burning eyes with slit pupils.
  f.Ellipsoid(P(140, 18, 0), {46, 40, 34}, hide);
  for (int s = -1; s <= 1; s += 2) {
    double x = 140 + s * 23;
    AddEyes(f, P(x, 26, 31), P(x, 26, 37), mood, s);
    // Dark brows slanting down toward the middle: a glare; raised in pain.
    const double slant = mood == HeadMood::Glare ? -s * 0.5 : s * 0.35;
    f.Ellipsoid(P(x - s * 2, 16 - (mood == HeadMood::Glare ? 0 : 3), 29), {17, 7, 5}, kBrow, Mat3::RotY(slant));
  }
  // Lower jaw, dropping as the mouth opens, with the mouth's glow behind.
  if (open > 0) {
    f.SetFlat(f.Ellipsoid(P(140, 70 + open * 0.4, 28), {23, 10, 8 + open * 0.5}, kMouth));
    for (int k = -2; k <= 2; ++k)
      if (k != 0)
        f.Cone(P(140 + k * 9, 78 + open, 38), P(140 + k * 9, 70 + open * 0.6, 40), 2.8, 0.3, pal::kHorn);
  }
  f.Ellipsoid(P(140, 76 + open, 26), {28, 28, 10}, hide);
  f.Ellipsoid(P(140, 79 + open, 32), {17, 16, 5}, pal::kDragonBelly);
  // Snout with nostrils and a row of fangs.
  f.Ellipsoid(P(140, 52, 34), {30, 38, 17}, hide);
  for (int s = -1; s <= 1; s += 2) {
    f.SetFlat(f.Sphere(P(140 + s * 12, 44, 52), 3.2, kNostril));
    f.Cone(P(140 + s * 22, 64, 40), P(140 + s * 22, 75, 42), 3.0, 0.3, pal::kHorn);
    f.Cone(P(140 + s * 10, 67, 46), P(140 + s * 10, 75, 47), 2.3, 0.3, pal::kHorn);
  }
  return f;
}

namespace {

Sprite HeadCell(int pose, double shown, HeadMood mood) {
  View v = DragonView();
  v.anchorX = -50;
  v.anchorY = 146 - shown;
  Sprite s = RenderFigure(DragonHeadFigure(pose, shown, mood), kCellW, kCellH, v);
  AddScales(s, HideOf(mood));
  s.Outline(pal::kInk);
  return s;
}

}  // namespace

bool WriteDragonHurt(const std::string& outDir) {
  Sheet sheet(3, 1, kCellW, kCellH, pal::kKeyMagenta);
  // Hurt: a grimace with the eyes shut and the hide blanched by the blow;
  // stunned: jaws half open, eyes spinning; fallen: jaws slack, eyes out,
  // drawn 10 pixels lower like the roar.
  sheet.Put(0, 0, HeadCell(1, 0, HeadMood::Hurt));
  sheet.Put(1, 0, HeadCell(1, 0, HeadMood::Stunned));
  sheet.Put(2, 0, HeadCell(2, 10, HeadMood::Fallen));
  return sheet.Write(outDir + "bmp/boss01/dragon_hurt.bmp");
}

bool WriteDragonHead(const std::string& outDir) {
  Sheet sheet(3, 1, kCellW, kCellH, pal::kKeyMagenta);
  for (int col = 0; col < 3; ++col) {
    // Column 2 is shown 10 pixels lower than the others.
    const double shown = col == 2 ? 10 : 0;
    sheet.Put(col, 0, HeadCell(col, shown, HeadMood::Glare));
  }
  return sheet.Write(outDir + "bmp/boss01/dragon_head.bmp");
}

}  // namespace art
