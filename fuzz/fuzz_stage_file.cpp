// The stage file on arbitrary text: whatever it holds, the game starts in
// one of the nine rooms with the camera on it.
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "field/stage.h"
#include "fuzz/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& folder = fuzzing::ScratchFolder();
  fuzzing::WriteFileOrDie(folder + "stagedata.txt", data, size);
  // The stage file is looked up in the current folder; the fuzzer's own
  // folders are relative to the one it started in.
  const std::filesystem::path started = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  ResetField();
  LoadStageData();
  std::filesystem::current_path(started);
  if (RoomX < 0 || RoomX >= kRoomsAcross || RoomY < 0 || RoomY >= kRoomsDown) std::abort();
  if (CameraOrigin.x != RoomX * kRoomWidth || CameraOrigin.y != RoomY * kRoomHeight) std::abort();
  return 0;
}
