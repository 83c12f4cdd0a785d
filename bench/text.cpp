// A frame's worth of the game's debug and status texts through PrintText on
// the headless screen: the life counter, the members' state readouts, the
// hit messages and the enemies' move labels.
#include <benchmark/benchmark.h>

#include "el/draw/el_draw.h"
#include "el/text/el_text.h"
#include "platform/window.h"

namespace {

void PrintFrameTexts(int frame) {
  PrintText(400, 300, "%d", 18);
  for (int member = 0; member < 3; ++member) PrintText(100 + 50 * member, 200, "%d=%d", member, (frame + member) % 9);
  PrintText(300, 250, "あたった！！");
  PrintText(0, 40, "当たった");
  PrintText(0, 0, "追従");
  PrintText(0, 20, "act=%d", frame % 3);
  PrintText(0, 60, "act=%d", 2);
  PrintText(200, 60, "%d", frame);
}

void BM_FrameOfPrintText(benchmark::State& state) {
  platform::UseHeadlessWindow(true);
  if (!elDraw::Screen(800, 600, 1)) {
    state.SkipWithError("the screen could not be set up");
    return;
  }
  int frame = 0;
  PrintFrameTexts(frame);  // faces and glyphs found once, as in the game's first frame
  for (auto _ : state) {
    PrintFrameTexts(++frame);
    benchmark::ClobberMemory();
  }
  FreeFontDescription();
  elDraw::ReleaseAll();
}
BENCHMARK(BM_FrameOfPrintText)->Unit(benchmark::kMicrosecond);

// The first frame: every face and glyph looked up and rendered from nothing.
void BM_FirstFrameOfPrintText(benchmark::State& state) {
  platform::UseHeadlessWindow(true);
  if (!elDraw::Screen(800, 600, 1)) {
    state.SkipWithError("the screen could not be set up");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    FreeFontDescription();  // drops the faces and the glyph cache
    EnumerateFonts();
    state.ResumeTiming();
    PrintFrameTexts(0);
  }
  FreeFontDescription();
  elDraw::ReleaseAll();
}
BENCHMARK(BM_FirstFrameOfPrintText)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
