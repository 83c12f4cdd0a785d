// The knight's charge: a spearhead of light that runs ahead of it as it
// flies, from its centre to just past the point where it strikes, with a
// shock wave bowing out at that point. 8 x 2 cells of 56: one column per
// launch facing, two flickering frames.
#include <cmath>

#include "palette.h"
#include "sprite_shapes.h"
#include "sprite_sheet.h"
#include "sprites_internal.h"

namespace art {
namespace {

constexpr int kCell = 56;
constexpr Rgb kGlowEdge{40, 76, 176};
constexpr Rgb kGlowMid{120, 190, 255};
constexpr Rgb kGlowCore{220, 244, 255};

Sprite ChargeCell(Heading h, int step) {
  Sprite s(kCell, kCell);
  double len = std::sqrt(double(h.dx * h.dx + h.dy * h.dy));
  double ux = h.dx / len, uy = h.dy / len;  // along the flight
  double nx = -uy, ny = ux;                 // across it
  // The member's centre sits on the cell edge (or corner) behind.
  double ox = kCell / 2.0 - h.dx * kCell / 2.0, oy = kCell / 2.0 - h.dy * kCell / 2.0;
  // The knight strikes 52 pixels ahead of its centre on each axis.
  double strike = h.dx && h.dy ? 52 * std::sqrt(2.0) : 52;
  auto at = [&](double along, double across) {
    return Pt{ox + ux * along + nx * across, oy + uy * along + ny * across};
  };
  double flicker = step ? 1.0 : 0.0;

  // Shock-wave chevrons bowing forward near the tip.
  Mask waves(kCell, kCell);
  for (int k = 0; k < 2; ++k) {
    double d = strike + 1 - k * 13 - flicker * 3;
    double half = 9 + k * 4;
    std::vector<Pt> bow;
    for (int i = 0; i <= 8; ++i) {
      double t = i / 8.0 * 2 - 1;
      Pt p = at(d - 6 * t * t, half * t);
      bow.push_back(p);
    }
    for (size_t i = 0; i + 1 < bow.size(); ++i) AddLine(waves, bow[i], bow[i + 1], 1.6);
  }
  // The spearhead: wide where it leaves the knight, to a point ahead.
  Mask blade(kCell, kCell), core(kCell, kCell);
  double tip = strike + 3 - flicker;
  AddPolygon(blade, {at(12, -7.5 - flicker), at(tip, 0), at(12, 7.5 + flicker), at(20, 0)});
  AddPolygon(core, {at(16, -3), at(tip - 5, 0), at(16, 3), at(22, 0)});
  // Streaks alongside.
  Mask streaks(kCell, kCell);
  for (int k = -1; k <= 1; k += 2) {
    double off = k * (10 + flicker * 2);
    AddLine(streaks, at(18 + flicker * 6, off), at(30 + flicker * 6, off), 1.2);
  }
  s.Fill(waves, kGlowMid);
  s.Fill(streaks, kGlowMid);
  s.Fill(blade, kGlowMid);
  s.Fill(core, kGlowCore);
  s.Outline(kGlowEdge);
  return s;
}

}  // namespace

bool WriteCharge(const std::string& outDir) {
  Sheet sheet(8, 2, kCell, kCell, pal::kKeyMagenta);
  for (int step = 0; step < 2; ++step)
    for (int col = 0; col < 8; ++col) sheet.Put(col, step, ChargeCell(kFacings[col], step));
  return sheet.Write(outDir + "BMP/damenzu_ef00.bmp");
}

}  // namespace art
