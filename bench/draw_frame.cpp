// One synthetic frame through the drawing layer as the game draws it: the
// back buffer cleared, the nine 768 x 576 rooms copied at the camera
// position (the clipping leaves about one screen of them), and 60 keyed
// sprites; once without and once with the (headless) present.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>

#include "el/draw/el_draw.h"
#include "platform/surface.h"
#include "platform/window.h"

namespace {

struct Scene {
  int rooms[3][3] = {};
  int bigSheet = 0;    // 96 x 96 cells
  int smallSheet = 0;  // 48 x 48 cells
  struct Sprite {
    int x, y, object, left, top, size;
  };
  std::vector<Sprite> sprites;
};

void Paint(int object, bool (*opaque)(int x, int y, int w)) {
  platform::Surface* s = ObjectTable[object].surface;
  std::mt19937 random(static_cast<unsigned>(object));
  int pitch = 0;
  uint16_t* pixels = platform::Lock(*s, pitch);
  for (int y = 0; y < s->height; ++y) {
    for (int x = 0; x < s->width; ++x) {
      pixels[y * s->width + x] = opaque(x, y, s->width) ? static_cast<uint16_t>(random() | 1) : 0;
    }
  }
  platform::Unlock(*s);
}

Scene& SetUpScene() {
  static Scene scene;
  static bool ready = false;
  if (ready) return scene;
  ready = true;
  platform::UseHeadlessWindow(true);
  elDraw::Screen(800, 600, 1);
  for (auto& column : scene.rooms) {
    for (int& room : column) {
      room = elDraw::CreateObject(768, 576, 2);
      // Rooms of 8 x 8 tiles, a third of them empty (black, the key).
      Paint(room, [](int x, int y, int) { return (x / 8 * 7 + y / 8 * 13) % 3 != 0; });
    }
  }
  scene.bigSheet = elDraw::CreateObject(96 * 4, 96 * 4, 2);
  scene.smallSheet = elDraw::CreateObject(48 * 5, 48 * 5, 2);
  auto diamond96 = [](int x, int y, int) { return std::abs(x % 96 - 48) + std::abs(y % 96 - 48) < 48; };
  auto diamond48 = [](int x, int y, int) { return std::abs(x % 48 - 24) + std::abs(y % 48 - 24) < 24; };
  Paint(scene.bigSheet, diamond96);
  Paint(scene.smallSheet, diamond48);
  std::mt19937 random(1);
  for (int i = 0; i < 60; ++i) {
    const bool big = i < 12;
    const int size = big ? 96 : 48;
    const int cells = big ? 4 : 5;
    // Some sprites hang over the screen's edges and are clipped.
    scene.sprites.push_back({static_cast<int>(random() % 840) - 20, static_cast<int>(random() % 640) - 20,
                             big ? scene.bigSheet : scene.smallSheet,
                             static_cast<int>(random() % cells) * size,
                             static_cast<int>(random() % cells) * size, size});
  }
  return scene;
}

void DrawFrame(const Scene& scene, int cameraX, int cameraY) {
  elDraw::ClearScreen();
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      elDraw::Draw(i * 768 + 16 - cameraX, j * 576 + 12 - cameraY, scene.rooms[i][j], 0, 0, 768, 576);
    }
  }
  for (const Scene::Sprite& s : scene.sprites) {
    elDraw::Draw(s.x, s.y, s.object, s.left, s.top, s.left + s.size, s.top + s.size);
  }
}

// range(0): camera x; 768 shows the middle room, 1152 is halfway through a
// scroll to the right, with two rooms on screen.
void FrameWithoutPresent(benchmark::State& state) {
  const Scene& scene = SetUpScene();
  const int cameraX = static_cast<int>(state.range(0));
  for (auto _ : state) {
    DrawFrame(scene, cameraX, 576);
    benchmark::ClobberMemory();
  }
}

void FrameWithPresent(benchmark::State& state) {
  const Scene& scene = SetUpScene();
  const int cameraX = static_cast<int>(state.range(0));
  for (auto _ : state) {
    DrawFrame(scene, cameraX, 576);
    elDraw::Present();
    benchmark::ClobberMemory();
  }
}

}  // namespace

BENCHMARK(FrameWithoutPresent)->Arg(768)->Arg(1152)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameWithPresent)->Arg(768)->Arg(1152)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
