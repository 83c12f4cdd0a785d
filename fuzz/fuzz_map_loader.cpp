// The stage file and the three map layers on arbitrary text, loaded by the
// play scene's first frame, which also renders the rooms from the tile
// numbers and runs every spawned actor once. The input is split
// at '|' into the stage file, the tile layer, the collision layer and the
// spawn layer; a part that is not there is a missing file.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz/scratch_folder.h"
#include "platform/surface.h"
#include "shell/scene_driver.h"

namespace {

const char* const kFiles[] = {"stagedata.txt", "map01_data.txt", "map01_zk.txt", "map01_teki.txt"};

std::string DataFolder() { return fuzzing::ScratchFolder() + "data/"; }
std::string PictureFolder() { return fuzzing::ScratchFolder() + "pictures/"; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::filesystem::create_directories(DataFolder());
  std::filesystem::create_directories(PictureFolder() + "BMP");
  // A tile sheet of 80 x 60 distinct tiles, so every tile number on it draws
  // something; the other pictures are missing and their loads fail.
  platform::UseHeadlessWindow(true);
  platform::Surface* sheet = platform::CreateSurface(640, 480);
  if (!sheet) std::abort();
  for (size_t i = 0; i < sheet->pixels.size(); ++i) sheet->pixels[i] = static_cast<uint16_t>(i * 2654435761u >> 7);
  if (!WriteSceneBmp(*sheet, PictureFolder() + "BMP/m_cp.bmp")) std::abort();
  platform::ReleaseSurface(sheet);

  SceneSetup setup;
  setup.dataFolder = DataFolder();
  setup.pictureFolder = PictureFolder();
  StartScene(setup);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  for (const char* name : kFiles) {
    const std::string path = DataFolder() + name;
    std::filesystem::remove(path);
    if (input.data() == nullptr) continue;
    const size_t bar = input.find('|');
    const std::string_view part = input.substr(0, bar);
    fuzzing::WriteFileOrDie(path, reinterpret_cast<const uint8_t*>(part.data()), part.size());
    input = bar == std::string_view::npos ? std::string_view() : input.substr(bar + 1);
  }

  ResetSceneRecords();
  RunSceneFrames(1);
  if (RoomX < 0 || RoomX > 2 || RoomY < 0 || RoomY > 2) std::abort();
  return 0;
}
