// Questions about the machine: disk space, memory, desktop depth, version,
// and placing the cursor.
#include <algorithm>
#include <optional>

#include "el/system/el_system.h"
#include "platform/machine.h"
#include "platform/pixels.h"
#include "platform/window.h"

namespace {

constexpr uint64_t kLargest32 = 0xFFFFFFFFu;

uint32_t HeldTo32Bits(uint64_t value) { return static_cast<uint32_t>(std::min(value, kLargest32)); }

}  // namespace

namespace elSystem {

uint32_t GetDiskFree(char driveLetter) {
  // There are no drive letters: the program's own file system is asked.
  (void)driveLetter;
  const std::optional<uint64_t> free = platform::FreeDiskBytes(GetProgramDir(0));
  return free ? HeldTo32Bits(*free) : 0;
}

uint32_t GetFreeMemory() { return HeldTo32Bits(platform::AvailableMemoryBytes()); }

int SetCursorPosition(int32_t x, int32_t y) {
  return platform::WarpCursor(elWindowState.clientX + x, elWindowState.clientY + y) ? 1 : 0;
}

int32_t GetScreenDepth() { return platform::GetDesktopDepth(); }

int32_t GetOsVersion() { return -1; }

}  // namespace elSystem
