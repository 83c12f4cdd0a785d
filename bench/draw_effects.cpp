// The effect copies against the libraries a user would otherwise pick, on
// the same 96 x 96 sprites (about half of each transparent) over an
// 800 x 600 back buffer in 5-6-5:
// - DrawHalf against SDL's colour-keyed blit with an alpha modulation of
//   one half (RLE-accelerated, as SDL does sprites);
// - DrawAlpha and DrawFade against pixman's OVER with a solid mask (the
//   sprite as a8r8g8b8, its transparent pixels at alpha 0);
// - DrawAdd against pixman's ADD, r5g6b5 onto r5g6b5 (a transparent pixel
//   is 0 there, which adds nothing);
// - DrawRotate at 45 degrees against pixman's nearest-neighbour transform
//   into the same 136 x 136 box;
// - and one full-screen Smoke pass.
// Items are sprite (or box, or screen) pixels.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cmath>
#include <random>
#include <vector>

#include "el/draw/el_draw.h"
#include "platform/pixels.h"
#include "platform/window.h"

namespace {

constexpr int kSize = 96;
constexpr int kBox = 136;  // holds the sprite turned by 45 degrees
constexpr int kPlaces = 64;

// The drawing layer set up once, with the sprite as a picture and the
// same pixels as SDL and pixman images.
struct Scene {
  int sprite = 0;
  std::vector<uint16_t> pixels;    // the sprite, 0 transparent
  std::vector<uint32_t> argb;      // the sprite as a8r8g8b8
  std::vector<std::pair<int, int>> places;
  SDL_Surface* sdlSprite = nullptr;
  SDL_Surface* sdlBack = nullptr;
  pixman_image_t* pixSprite565 = nullptr;
  pixman_image_t* pixSpriteArgb = nullptr;
  pixman_image_t* pixBack = nullptr;
  pixman_image_t* halfMask = nullptr;
};

Scene& TheScene() {
  static Scene scene = [] {
    Scene s;
    platform::UseHeadlessWindow(true);
    elDraw::Screen(800, 600, 1);
    std::mt19937 random(12);
    // A disc of radius 38 (49 % of the square) of varied colours.
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const double dx = x - 47.5, dy = y - 47.5;
        const bool inside = dx * dx + dy * dy < 38.0 * 38.0;
        s.pixels.push_back(inside ? static_cast<uint16_t>(random() | 0x0821) : 0);
      }
    }
    s.sprite = elDraw::CreateObject(kSize, kSize, 2);
    platform::Surface* surface = ObjectTable[s.sprite].surface;
    int pitch = 0;
    uint16_t* out = platform::Lock(*surface, pitch);
    std::copy(s.pixels.begin(), s.pixels.end(), out);
    platform::Unlock(*surface);
    for (uint16_t p : s.pixels) {
      uint8_t r, g, b;
      platform::UnpackRgb(p, r, g, b);
      s.argb.push_back(p == 0 ? 0u : 0xFF000000u | (r << 16) | (g << 8) | b);
    }
    for (int i = 0; i < kPlaces; ++i) {
      s.places.push_back({static_cast<int>(random() % (800 - kBox)), static_cast<int>(random() % (600 - kBox))});
    }
    platform::Surface* back = elDraw::BackBuffer();
    uint16_t* backPixels = platform::Lock(*back, pitch);
    for (int i = 0; i < 800 * 600; ++i) backPixels[i] = static_cast<uint16_t>(random());
    platform::Unlock(*back);

    s.sdlSprite = SDL_CreateRGBSurfaceWithFormatFrom(out, kSize, kSize, 16, kSize * 2, SDL_PIXELFORMAT_RGB565);
    SDL_SetColorKey(s.sdlSprite, SDL_TRUE, 0);
    SDL_SetSurfaceBlendMode(s.sdlSprite, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceAlphaMod(s.sdlSprite, 128);
    SDL_SetSurfaceRLE(s.sdlSprite, 1);
    s.sdlBack = SDL_CreateRGBSurfaceWithFormatFrom(backPixels, 800, 600, 16, 1600, SDL_PIXELFORMAT_RGB565);

    s.pixSprite565 = pixman_image_create_bits(PIXMAN_r5g6b5, kSize, kSize,
                                              reinterpret_cast<uint32_t*>(out), kSize * 2);
    s.pixSpriteArgb = pixman_image_create_bits(PIXMAN_a8r8g8b8, kSize, kSize, s.argb.data(), kSize * 4);
    s.pixBack = pixman_image_create_bits(PIXMAN_r5g6b5, 800, 600,
                                         reinterpret_cast<uint32_t*>(backPixels), 1600);
    const pixman_color_t half = {0x8080, 0x8080, 0x8080, 0x8080};
    s.halfMask = pixman_image_create_solid_fill(&half);
    return s;
  }();
  return scene;
}

template <class Draw>
void Run(benchmark::State& state, int pixelsPerDraw, Draw draw) {
  Scene& s = TheScene();
  size_t i = 0;
  for (auto _ : state) {
    const auto [x, y] = s.places[i++ % s.places.size()];
    draw(s, x, y);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * pixelsPerDraw);
}

void BM_DrawHalf(benchmark::State& state) {
  Run(state, kSize * kSize, [](Scene& s, int x, int y) { elDraw::DrawHalf(x, y, s.sprite, 0, 0, kSize, kSize); });
}
void BM_SdlAlphaBlit(benchmark::State& state) {
  Run(state, kSize * kSize, [](Scene& s, int x, int y) {
    SDL_Rect to{x, y, kSize, kSize};
    SDL_BlitSurface(s.sdlSprite, nullptr, s.sdlBack, &to);
  });
}
void BM_DrawAlpha(benchmark::State& state) {
  Run(state, kSize * kSize, [](Scene& s, int x, int y) { elDraw::DrawAlpha(x, y, 0.5f, s.sprite, 0, 0, kSize, kSize); });
}
void BM_DrawFade(benchmark::State& state) {
  Run(state, kSize * kSize, [](Scene& s, int x, int y) { elDraw::DrawFade(x, y, 16, s.sprite, 0, 0, kSize, kSize); });
}
void BM_PixmanOverSolidMask(benchmark::State& state) {
  Run(state, kSize * kSize, [](Scene& s, int x, int y) {
    pixman_image_composite32(PIXMAN_OP_OVER, s.pixSpriteArgb, s.halfMask, s.pixBack, 0, 0, 0, 0, x, y, kSize, kSize);
  });
}
void BM_DrawAdd(benchmark::State& state) {
  Run(state, kSize * kSize, [](Scene& s, int x, int y) { elDraw::DrawAdd(x, y, s.sprite, 0, 0, kSize, kSize); });
}
void BM_PixmanAdd565(benchmark::State& state) {
  Run(state, kSize * kSize, [](Scene& s, int x, int y) {
    pixman_image_composite32(PIXMAN_OP_ADD, s.pixSprite565, nullptr, s.pixBack, 0, 0, 0, 0, x, y, kSize, kSize);
  });
}
void BM_DrawRotate45(benchmark::State& state) {
  Run(state, kBox * kBox, [](Scene& s, int x, int y) {
    elDraw::DrawRotate(x, y, x + kBox, y + kBox, 45, s.sprite, 0, 0, kSize, kSize);
  });
}
void BM_PixmanRotate45Nearest(benchmark::State& state) {
  Scene& s = TheScene();
  // Destination box pixel (i, j) samples the sprite at the box centre
  // turned back by 45 degrees.
  // Source point = R (p - box centre) + sprite centre, R the turn by 45
  // degrees.
  const double c = std::cos(M_PI / 4), sn = std::sin(M_PI / 4);
  const double half = kBox / 2.0, centre = kSize / 2.0;
  pixman_transform_t t = {{{pixman_double_to_fixed(c), pixman_double_to_fixed(sn),
                            pixman_double_to_fixed(centre - c * half - sn * half)},
                           {pixman_double_to_fixed(-sn), pixman_double_to_fixed(c),
                            pixman_double_to_fixed(centre + sn * half - c * half)},
                           {0, 0, pixman_fixed_1}}};
  pixman_image_set_transform(s.pixSpriteArgb, &t);
  pixman_image_set_filter(s.pixSpriteArgb, PIXMAN_FILTER_NEAREST, nullptr, 0);
  Run(state, kBox * kBox, [](Scene& sc, int x, int y) {
    pixman_image_composite32(PIXMAN_OP_OVER, sc.pixSpriteArgb, nullptr, sc.pixBack, 0, 0, 0, 0, x, y, kBox, kBox);
  });
  pixman_image_set_transform(s.pixSpriteArgb, nullptr);
}
void BM_SmokeFullScreen(benchmark::State& state) {
  TheScene();
  for (auto _ : state) elDraw::Smoke(0, 0, 800, 599);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 800 * 599);
}

BENCHMARK(BM_DrawHalf);
BENCHMARK(BM_SdlAlphaBlit);
BENCHMARK(BM_DrawAlpha);
BENCHMARK(BM_DrawFade);
BENCHMARK(BM_PixmanOverSolidMask);
BENCHMARK(BM_DrawAdd);
BENCHMARK(BM_PixmanAdd565);
BENCHMARK(BM_DrawRotate45);
BENCHMARK(BM_PixmanRotate45Nearest);
BENCHMARK(BM_SmokeFullScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
