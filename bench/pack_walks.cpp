// Walking a pack of zeros: every few bytes read as one empty entry, so a
// load of a name the pack does not hold walks the whole file entry by
// entry. Timed for the picture and the sound layer against reading the same
// file straight through, the least any walk can cost. The packs are sparse
// files, so the figures measure the walk, not the disk.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "el/draw/el_draw.h"
#include "el/sound/el_sound.h"
#include "el/system/el_system.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace {

std::string Folder() {
  static const std::string folder =
      (std::filesystem::temp_directory_path() / ("poko_bench_walks_" + std::to_string(getpid()))).string();
  return folder;
}

// zeros_<MiB>.pak, a sparse file of that many MiB of zeros.
std::string ZeroPack(int64_t mebibytes) {
  const std::string name = "zeros_" + std::to_string(mebibytes) + ".pak";
  const std::string path = Folder() + "/" + name;
  if (!std::filesystem::exists(path)) {
    std::filesystem::create_directories(Folder());
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ftruncate(fd, mebibytes << 20) != 0) std::fprintf(stderr, "cannot make %s\n", path.c_str());
    if (fd >= 0) close(fd);
  }
  return name;
}

void SetUpLayers() {
  static bool ready = false;
  if (ready) return;
  ready = true;
  std::filesystem::create_directories(Folder());
  platform::OverrideExecutableDir(Folder() + "/");
  platform::UseHeadlessWindow(true);
  platform::UseHeadlessAudio(true);
  // A missing entry is reported; the reports must not wait for anyone.
  platform::SetMessageBoxHook([](const std::string&, const std::string&) {});
  elDraw::Screen(800, 600, 1);
}

void BM_PictureLoadPackWalksZeros(benchmark::State& state) {
  SetUpLayers();
  elDraw::SetPackFile(ZeroPack(state.range(0)));
  for (auto _ : state) {
    if (elDraw::LoadPack("MISSING.BMP", 2) != 0) state.SkipWithError("found an entry in zeros");
  }
  state.SetBytesProcessed(state.iterations() * (state.range(0) << 20));
}
BENCHMARK(BM_PictureLoadPackWalksZeros)->Arg(64)->Arg(1024)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SoundLoadPackWalksZeros(benchmark::State& state) {
  SetUpLayers();
  elSound::SetPackFile(ZeroPack(state.range(0)));
  for (auto _ : state) {
    if (elSound::LoadPack("MISSING.WAV", 1) >= 0) state.SkipWithError("found an entry in zeros");
  }
  state.SetBytesProcessed(state.iterations() * (state.range(0) << 20));
}
BENCHMARK(BM_SoundLoadPackWalksZeros)->Arg(64)->Arg(1024)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same file read straight through in 256 KiB reads.
void BM_ReadTheZerosStraightThrough(benchmark::State& state) {
  SetUpLayers();
  const std::string path = Folder() + "/" + ZeroPack(state.range(0));
  std::vector<char> buffer(256 * 1024);
  for (auto _ : state) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    size_t total = 0, got = 0;
    while (file && (got = std::fread(buffer.data(), 1, buffer.size(), file)) > 0) total += got;
    if (file) std::fclose(file);
    benchmark::DoNotOptimize(total);
  }
  state.SetBytesProcessed(state.iterations() * (state.range(0) << 20));
}
BENCHMARK(BM_ReadTheZerosStraightThrough)->Arg(64)->Arg(1024)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  elSound::Release();
  elDraw::ReleaseAll();
  std::error_code ignored;
  std::filesystem::remove_all(Folder(), ignored);
  return 0;
}
