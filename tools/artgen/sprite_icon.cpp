// The program's icon: the princess's face on a rounded pastel tile. One
// model at any size: the 32-pixel window icon and the desktop icons.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "palette.h"
#include "platform/png_file.h"
#include "sprite_shapes.h"
#include "sprites.h"
#include "sprites_internal.h"

namespace art {
namespace {

constexpr int kDesktopIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
// Above this size the face's details (one-pixel eyes) would look lost, so
// larger icons are the 32-pixel icon with each pixel a square block, as the
// game's own pictures are when scaled.
constexpr int kLargestDrawnSize = 48;

// The icon at `size` pixels square; drawn on a 32-pixel grid scaled by k.
Sprite IconPicture(int size) {
  const double k = size / 32.0;
  Sprite tile(size, size);
  Mask back(size, size);
  const double r = 2 * k;
  AddRect(back, r, 0, size - r, size);
  AddRect(back, 0, r, size, size - r);
  AddCircle(back, r, r, r);
  AddCircle(back, size - r, r, r);
  AddCircle(back, r, size - r, r);
  AddCircle(back, size - r, size - r, r);
  constexpr Tone kTile{{255, 236, 246}, {255, 208, 230}, {236, 170, 206}, {150, 90, 140}};
  PaintBevel(tile, back, kTile, std::max(1, static_cast<int>(std::lround(2 * k))));
  tile.Over(PrincessPortrait(size, 0.78 * k));
  return tile;
}

}  // namespace

bool WriteIcon(const std::string& path) {
  constexpr int kSize = 32;
  Canvas out(kSize, kSize, {150, 90, 140});
  IconPicture(kSize).StampInto(out, 0, 0);
  return out.WriteBmp(path);
}

bool WriteDesktopIcons(const std::string& folder) {
  bool ok = true;
  for (int size : kDesktopIconSizes) {
    const int drawn = size <= kLargestDrawnSize ? size : 32;
    const int block = size / drawn;
    const Sprite icon = IconPicture(drawn);
    // Outside the tile's rounded corners the icon is transparent.
    std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4, 0);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        if (!icon.On(x / block, y / block)) continue;
        const Rgb c = icon.At(x / block, y / block);
        uint8_t* p = &rgba[(static_cast<size_t>(y) * size + x) * 4];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = 255;
      }
    }
    const std::string dir = folder + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::string error = ec ? ec.message() : std::string();
    if (ec || !platform::WritePngFile(dir + "/pokopoko.png", size, size, 4, rgba.data(), error)) {
      std::fprintf(stderr, "artgen: cannot write the %d-pixel icon in %s: %s\n", size, dir.c_str(), error.c_str());
      ok = false;
    }
  }
  return ok;
}

}  // namespace art
