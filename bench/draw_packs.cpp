// Loading a 96 x 96 picture from the middle of a 100-entry pack against
// loading the same picture from its own BMP file, and a full-screen capture
// against SDL writing the same 16-bit pixels as a BMP file.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "el/draw/el_draw.h"
#include "platform/files.h"
#include "platform/pixels.h"
#include "platform/window.h"
#include "tests/pixels/bmp_builder.h"

namespace {

constexpr int kSide = 96;
constexpr int kEntries = 100;

// The path is worked out on the first call and kept. The process id in it gives two runs at once
// separate folders, and main deletes the whole folder at the end.
std::string Folder() {
  static const std::string folder =
      (std::filesystem::temp_directory_path() / ("poko_bench_packs_" + std::to_string(getpid()))).string();
  return folder;
}

std::string EntryName(int i) {
  char name[16];
  std::snprintf(name, sizeof name, "P%03d.BMP", i);
  return name;
}

// A program folder holding a 100-entry pack of 96 x 96 noise pictures and
// the middle picture as its own 24-bit BMP file.
void SetUpLayer() {
  // Every benchmark calls this, and the benchmark library may enter one several times while it
  // settles on an iteration count, so only the first call does the work.
  static bool ready = false;
  if (ready) return;
  ready = true;
  std::filesystem::create_directories(Folder());
  // A fixed seed gives the same pictures on every run, which keeps timings comparable.
  std::mt19937 random(3);
  std::vector<uint8_t> pack;
  std::vector<uint32_t> middle;
  for (int i = 0; i < kEntries; ++i) {
    std::vector<uint32_t> rgb(kSide * kSide);
    for (uint32_t& c : rgb) c = random() & 0xFFFFFF;
    // An entry is width, height, the name with its closing zero, then the pixels row by row: 4 + 9
    // + 18432 = 18445 bytes here, so entry 50 starts at byte 922250.
    bmptest::Put16(pack, kSide);
    bmptest::Put16(pack, kSide);
    const std::string name = EntryName(i);
    pack.insert(pack.end(), name.begin(), name.end());
    pack.push_back(0);
    for (uint32_t c : rgb) {
      // Keeps the top five bits of each channel as 5-5-5: 0xFF8040 gives 31, 16 and 8, packed as
      // 0x7E08.
      bmptest::Put16(pack, (((c >> 19) & 31) << 10) | (((c >> 11) & 31) << 5) | ((c >> 3) & 31));
    }
    if (i == kEntries / 2) middle = rgb;
  }
  bmptest::WriteFile(Folder() + "/pictures.pak", pack);
  bmptest::WriteFile(Folder() + "/middle.bmp", bmptest::Build24(kSide, kSide, middle));
  platform::OverrideExecutableDir(Folder() + "/");
  platform::UseHeadlessWindow(true);
  elDraw::Screen(800, 600, 1);
  elDraw::SetPackFile("pictures.pak");
  std::mt19937 noise(4);
  elDraw::FillRect(0, 0, 800, 600, 0x1234);
  for (int i = 0; i < 2000; ++i) {
    // The limits leave room for a 10-pixel square: x is at most 789, so its right edge is at most
    // 799.
    const int x = static_cast<int>(noise() % 790), y = static_cast<int>(noise() % 590);
    elDraw::FillRect(x, y, x + 10, y + 10, static_cast<uint16_t>(noise()));
  }
}

void BM_LoadPackMiddleOf100(benchmark::State& state) {
  SetUpLayer();
  const std::string name = EntryName(kEntries / 2);
  for (auto _ : state) {
    const int object = elDraw::LoadPack(name, 2);
    if (object == 0) state.SkipWithError("the pack did not load");
    // Releasing is timed along with loading, and it keeps objects from piling up over the
    // iterations.
    elDraw::ReleaseObject(object);
  }
}
BENCHMARK(BM_LoadPackMiddleOf100);

void BM_LoadObjectOfTheSameBmp(benchmark::State& state) {
  SetUpLayer();
  for (auto _ : state) {
    const int object = elDraw::LoadObject("middle.bmp", 2);
    if (object == 0) state.SkipWithError("the picture did not load");
    elDraw::ReleaseObject(object);
  }
}
BENCHMARK(BM_LoadObjectOfTheSameBmp);

void BM_SaveScreen800x600(benchmark::State& state) {
  SetUpLayer();
  for (auto _ : state) {
    if (!elDraw::SaveScreen("capture.bmp", 800, 600)) state.SkipWithError("the capture failed");
  }
}
BENCHMARK(BM_SaveScreen800x600);

// SDL's writer on the same 16-bit pixels: it converts them to 24 bits.
void BM_SdlSaveBmp800x600(benchmark::State& state) {
  SetUpLayer();
  platform::Surface* back = elDraw::BackBuffer();
  // The surface borrows the back buffer's pixels without copying them, so the buffer must stay in
  // place until the loop is over. SDL_FreeSurface then frees only the wrapper.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(back->pixels.data(), back->width, back->height, 16,
                                                            back->pitch, SDL_PIXELFORMAT_RGB565);
  const std::string path = Folder() + "/sdl_capture.bmp";
  for (auto _ : state) {
    if (SDL_SaveBMP(surface, path.c_str()) != 0) state.SkipWithError("SDL could not write the file");
  }
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_SdlSaveBmp800x600);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The screen and its objects are shared by all the benchmarks, so they are released only after
  // the last one has run.
  elDraw::ReleaseAll();
  std::error_code ignored;
  // With an error code passed in, a failed delete does not throw and the run still ends normally.
  std::filesystem::remove_all(Folder(), ignored);
  return 0;
}
