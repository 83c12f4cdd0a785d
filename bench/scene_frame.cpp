// The cost of one play-scene frame (nine room blits plus the actors) and of
// building the nine room pictures from the tile layer, headless.
#include <benchmark/benchmark.h>

#include "field/rooms.h"
#include "shell/scene_driver.h"

namespace {

void StartEmptyScene() {
  SceneSetup setup;  // no data files: empty layers, nobody placed
  StartScene(setup);
  RunSceneFrames(1);
}

void BM_GameFrame(benchmark::State& state) {
  StartEmptyScene();
  for (auto _ : state) RunSceneFrames(1);
  EndScene();
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);

void BM_RenderRooms(benchmark::State& state) {
  StartEmptyScene();
  for (auto _ : state) RenderRooms();
  EndScene();
}
BENCHMARK(BM_RenderRooms)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
