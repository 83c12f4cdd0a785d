// The video drivers and display names read from the environment.
#include "platform/video_drivers.h"

#include <strings.h>

#include <cstdlib>

namespace platform {
namespace {

// An empty variable counts as unset. The pointer leads into the environment itself, so callers
// copy the text into a string.
const char* Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

std::string WantedVideoDrivers() {
  if (const char* chosen = Variable("SDL_VIDEODRIVER")) return chosen;
  std::string drivers;
  if (Variable("DISPLAY") != nullptr) drivers = "x11";
  // The comma is added only after x11, so Wayland alone gives no empty first entry.
  if (Variable("WAYLAND_DISPLAY") != nullptr) drivers += drivers.empty() ? "wayland" : ",wayland";
  return drivers;
}

bool IsListedDriver(const std::string& drivers, const char* driver) {
  if (driver == nullptr) return false;
  size_t start = 0;
  // For "x11,wayland" start goes 0, 4, then 12, past the size of 11, which ends the walk. Entries
  // are compared whole, spaces included.
  while (start <= drivers.size()) {
    size_t end = drivers.find(',', start);
    if (end == std::string::npos) end = drivers.size();
    if (strcasecmp(drivers.substr(start, end - start).c_str(), driver) == 0) return true;
    start = end + 1;
  }
  return false;
}

// With nothing set the name would be blank; HasDisplay asks only once the environment names a
// display.
std::string DisplayName() {
  if (const char* chosen = Variable("SDL_VIDEODRIVER")) return std::string("the video driver '") + chosen + "'";
  std::string names;
  if (const char* x11 = Variable("DISPLAY")) names = std::string("'") + x11 + "'";
  if (const char* wayland = Variable("WAYLAND_DISPLAY")) {
    names += (names.empty() ? "'" : " or '") + std::string(wayland) + "'";
  }
  return "the display " + names;
}

}  // namespace platform
