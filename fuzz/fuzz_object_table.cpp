// The object table's load path on arbitrary picture files: the file is
// loaded by its game name, keyed by the fixed colour or by its own corner
// (the first byte chooses), drawn clipped at a few places and released.
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "el/draw/el_draw.h"
#include "fuzz/scratch_folder.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::string& folder = fuzzing::ScratchFolder();
  std::filesystem::create_directories(folder + "BMP");
  platform::OverrideExecutableDir(folder);
  fuzzing::StartHeadlessScreen();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const bool cornerKey = data[0] & 1;
  fuzzing::WriteFileOrDie(fuzzing::ScratchFolder() + "BMP/picture.bmp", data + 1, size - 1);
  if (cornerKey) {
    elDraw::SetCornerColorKey();
  } else {
    elDraw::SetColorKey(0);
  }
  const int object = elDraw::LoadObject("bmp\\PICTURE.BMP", 2);
  if (object == 0) return 0;
  if (object < 4) std::abort();  // 0 to 3 belong to the screen
  // Whole, off each edge, and with a source rectangle past the picture.
  elDraw::Draw(0, 0, object, 0, 0, 800, 600);
  elDraw::Draw(-5, 590, object, 0, 0, 64, 64);
  elDraw::Draw(795, -7, object, 3, 3, 1000, 1000);
  elDraw::DrawNoKey(100, 100, object, -10, -10, 20, 20);
  elDraw::ReleaseObject(object);
  return 0;
}
