// The two ways a frame reaches the window, side by side under SDL's dummy
// video driver, whose renderer is SDL's software one (as on a desktop
// without a graphics card): the texture path and the window-surface path,
// at the window's own size, a whole multiple, the sharp mode's reduction
// to 1200 x 900 and a 1920 x 1080 full screen (1440 x 1080 of picture).
// The last pair is PictureScaler alone, without SDL around it.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/picture_scaler.h"
#include "platform/pixels.h"
#include "platform/present.h"
#include "platform/window.h"
#include "platform/window_sdl.h"

namespace {

platform::Surface Frame() {
  platform::Surface frame;
  frame.width = 800;
  frame.height = 600;
  frame.pitch = 1600;
  frame.pixels.resize(800 * 600);
  for (size_t i = 0; i < frame.pixels.size(); ++i) frame.pixels[i] = static_cast<uint16_t>(i * 2654435761u >> 16);
  return frame;
}

void PresentOn(benchmark::State& state, const char* path) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("POKO_PRESENTATION", path, 1);
  platform::UseHeadlessWindow(false);
  platform::WindowSettings settings;
  settings.title = "bench";
  if (!platform::CreateMainWindow(settings)) {
    state.SkipWithError(platform::DisplayError().c_str());
    return;
  }
  SDL_SetWindowSize(platform::sdl::Window(), width, height);
  platform::OpenPresentation(800, 600);
  const platform::Surface frame = Frame();
  for (auto _ : state) {
    if (platform::Present(frame, false) != platform::PresentResult::Ok) state.SkipWithError("not shown");
  }
  platform::DestroyMainWindow();
  platform::UseHeadlessWindow(true);
  unsetenv("POKO_PRESENTATION");
}

void BM_PresentTexture(benchmark::State& state) { PresentOn(state, "texture"); }
void BM_PresentSurface(benchmark::State& state) { PresentOn(state, "surface"); }

void Sizes(benchmark::internal::Benchmark* b) {
  b->Args({800, 600})->Args({1600, 1200})->Args({1200, 900})->Args({1920, 1080})->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_PresentTexture)->Apply(Sizes);
BENCHMARK(BM_PresentSurface)->Apply(Sizes);

void BM_PictureScaler(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  const platform::OutputPicture target{pixels.data(), width, height, width * 4};
  const platform::Surface frame = Frame();
  platform::PictureScaler scaler;
  for (auto _ : state) {
    scaler.Draw(frame, platform::PixelLayout::Rgb565, platform::ScalingMode::Sharp, platform::OutputLayout{}, target);
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(BM_PictureScaler)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
