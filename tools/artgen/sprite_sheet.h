#pragma once
// A sheet of equal cells touching each other, filled cell by cell.
#include <string>

#include "canvas.h"
#include "sprite_image.h"

namespace art {

class Sheet {
 public:
  Sheet(int cols, int rows, int cellW, int cellH, Rgb key)
      : cellW_(cellW), cellH_(cellH), canvas_(cols * cellW, rows * cellH, key) {}

  // Writes a cell-sized picture into cell (col, row).
  void Put(int col, int row, const Sprite& cell) { cell.StampInto(canvas_, col * cellW_, row * cellH_); }
  bool Write(const std::string& path) const { return canvas_.WriteBmp(path); }

 private:
  int cellW_, cellH_;
  Canvas canvas_;
};

// A point on a facing's compass: screen direction (dx, dy), y down.
struct Heading {
  int dx, dy;
};

// The eight facings in the order the party and the princess number them:
// down, right, up, left, down-right, up-right, down-left, up-left.
constexpr Heading kFacings[8] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
// Enemy sheet rows: down, left, right, up.
constexpr Heading kEnemyRows[4] = {{0, 1}, {-1, 0}, {1, 0}, {0, -1}};

}  // namespace art
