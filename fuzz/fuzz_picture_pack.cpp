// The picture-pack reader on arbitrary pack files: the first stored name, a
// name that is not there and a second known name are loaded, one is swapped
// into the loaded entry, the entry's surface is lost and reloaded from the
// pack by the restore, and everything is released.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "el/draw/el_draw.h"
#include "fuzz/scratch_folder.h"
#include "platform/files.h"
#include "platform/surface.h"

namespace {

// The name stored after the first entry's width and height, if it ends in
// time and fits a picture name.
std::string FirstName(const uint8_t* data, size_t size) {
  std::string name;
  for (size_t i = 4; i < size && i < 4 + 31; ++i) {
    if (data[i] == 0) return name;
    name.push_back(static_cast<char>(data[i]));
  }
  return "A.BMP";
}

void CheckEntry(int object) {
  if (object == 0) return;
  if (object < 4 || object >= kObjectCount) std::abort();
  const elDrawObject& entry = ObjectTable[object];
  if (!entry.surface || entry.fromPack != 1 || entry.width != entry.surface->width ||
      entry.height != entry.surface->height) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::OverrideExecutableDir(fuzzing::ScratchFolder());
  fuzzing::StartHeadlessScreen();
  elDraw::SetPackFile("pictures.pak");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::WriteFileOrDie(fuzzing::ScratchFolder() + "pictures.pak", data, size);
  const int first = elDraw::LoadPack(FirstName(data, size), 2);
  CheckEntry(first);
  CheckEntry(elDraw::LoadPack("MISSING.BMP", 2));
  const int second = elDraw::LoadPack("b.bmp", 2);
  CheckEntry(second);
  if (first != 0) {
    elDraw::Draw(0, 0, first, 0, 0, ObjectTable[first].width, ObjectTable[first].height);
    if (elDraw::SwapPack("b.bmp", first, 2) == first) CheckEntry(first);
    if (platform::Surface* surface = ObjectTable[first].surface) {
      platform::MarkLost(*surface);
      elDraw::RestoreAll();
      CheckEntry(ObjectTable[first].surface ? first : 0);
    }
  }
  for (int object = 4; object < kObjectCount; ++object) elDraw::ReleaseObject(object);
  return 0;
}
