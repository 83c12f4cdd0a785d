// The 512-entry picture table: claiming entries, loading, creating,
// swapping and releasing pictures.
#include <algorithm>
#include <cstring>

#include "el/draw/draw_layer.h"
#include "el/system/el_system.h"

// Keeps pictures in a fixed table whose index is the object number callers hold. An entry counts
// as in use while its name is non-empty, so loading and creating claim an entry by writing the
// name, then attach a surface; if that fails, the name is cleared again and the entry is free.
// Swapping refills a given entry in place, so its number stays the same.
elDrawObject ObjectTable[kObjectCount];

namespace elDraw {

namespace {

constexpr size_t kMaxNameLength = 30;
// Claims start here, so a loaded or created object is never number 0, the value returned when
// drawing is not ready.
constexpr int kFirstFreeObject = 4;
constexpr const char* kNameTooLong = "ファイル名またはリソース名が長すぎます";
constexpr const char* kTooManyObjects = "オブジェクト数が多過ぎます";
constexpr const char* kBitmapUnreadable = "BMPファイルを読み込めません";

bool ValidNumber(int object) { return object >= 0 && object < kObjectCount; }

void StoreName(elDrawObject& entry, const std::string& name) {
  const size_t length = std::min(name.size(), sizeof entry.name - 1);
  std::memcpy(entry.name, name.data(), length);
  entry.name[length] = '\0';
  // RestoreAll reads this flag: with 0 it reloads the picture through SwapObject, with 1 through
  // SwapPack.
  entry.fromPack = 0;
  entry.placement = 2;
}

// Takes the lowest free entry from 4 upwards and writes the name into it at
// once; -1 when every entry is in use.
int ClaimEntry(const std::string& name) {
  for (int i = kFirstFreeObject; i < kObjectCount; ++i) {
    elDrawObject& entry = ObjectTable[i];
    if (entry.name[0] != '\0') continue;
    // Only the name marks an entry as used, so a nameless one may still hold a surface;
    // overwriting the pointer without this would leak it.
    if (entry.surface) platform::ReleaseSurface(entry.surface);
    entry.surface = nullptr;
    StoreName(entry, name);
    return i;
  }
  return -1;
}

void FreeEntry(elDrawObject& entry) {
  platform::ReleaseSurface(entry.surface);
  entry.surface = nullptr;
  entry.name[0] = '\0';
  entry.width = 0;
  entry.height = 0;
}

void PlacePicture(elDrawObject& entry, platform::Surface* surface) {
  entry.surface = surface;
  entry.width = static_cast<uint16_t>(surface->width);
  entry.height = static_cast<uint16_t>(surface->height);
  ApplyKeySetting(entry);
}

}  // namespace

platform::Surface* ObjectSurface(int object) {
  if (!IsReady() || !ValidNumber(object)) return nullptr;
  return ObjectTable[object].surface;
}

void ResetEntry(elDrawObject& entry) { entry = elDrawObject{}; }

namespace {

int LoadObjectInto(const std::string& name, platform::Image* fullColour) {
  constexpr const char* kName = "elDraw::LoadObject";
  if (!IsReady()) return 0;
  if (name.size() > kMaxNameLength) return elSystem::ReportError(kName, kNameTooLong);
  // The entry has a name but no surface until the load succeeds. RestoreAll skips such entries, so
  // a restore in between does not touch it.
  const int object = ClaimEntry(name);
  if (object < 0) return elSystem::ReportError(kName, kTooManyObjects);
  elDrawObject& entry = ObjectTable[object];
  platform::Surface* surface = LoadPicture(name, fullColour);
  if (!surface) {
    FreeEntry(entry);
    return elSystem::ReportError(kName, kBitmapUnreadable);
  }
  PlacePicture(entry, surface);
  return object;
}

}  // namespace

int LoadObject(const std::string& name, int placement) {
  (void)placement;  // every surface lives in ordinary memory; entries record 2
  return LoadObjectInto(name, nullptr);
}

int LoadObjectFullColour(const std::string& name, int placement, platform::Image& fullColour) {
  (void)placement;
  return LoadObjectInto(name, &fullColour);
}

int CreateObject(int width, int height, int placement) {
  constexpr const char* kName = "elDraw::CreateObject";
  (void)placement;
  if (!IsReady()) return 0;
  // The name "*" tells RestoreAll to give the surface its memory back but not to reload a picture.
  const int object = ClaimEntry("*");
  if (object < 0) return elSystem::ReportError(kName, kTooManyObjects);
  elDrawObject& entry = ObjectTable[object];
  platform::Surface* surface = platform::CreateSurface(width, height);
  if (!surface) {
    FreeEntry(entry);
    return elSystem::ReportError(kName, "スプライトを作成できません");
  }
  PlacePicture(entry, surface);
  return object;
}

int SwapObject(const std::string& name, int object, int placement) {
  constexpr const char* kName = "elDraw::SwapObject";
  (void)placement;
  if (!IsReady() || !ValidNumber(object)) return 0;
  if (name.size() > kMaxNameLength) return elSystem::ReportError(kName, kNameTooLong);
  elDrawObject& entry = ObjectTable[object];
  // The old picture goes before the new one loads, so a failed load leaves the entry empty. A name
  // that is too long returns earlier and keeps the old picture.
  platform::ReleaseSurface(entry.surface);
  entry.surface = nullptr;
  StoreName(entry, name);
  platform::Surface* surface = LoadPicture(name);
  if (!surface) {
    FreeEntry(entry);
    return elSystem::ReportError(kName, kBitmapUnreadable);
  }
  PlacePicture(entry, surface);
  return 1;
}

void ReleaseObject(int object) {
  if (!ValidNumber(object)) return;
  elDrawObject& entry = ObjectTable[object];
  // An entry without a surface keeps its name here; the pack loader's own FreeEntry clears the
  // name afterwards for that case.
  if (!entry.surface) return;
  FreeEntry(entry);
  // FreeEntry leaves the key alone, so it is cleared here.
  entry.colorKey = 0;
}

}  // namespace elDraw
