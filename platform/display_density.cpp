// The display density from the X resources or from SDL.
#include "platform/display_density.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <charconv>
#include <cstring>
#include <string_view>

namespace platform {

float XftDpiFromResources(const char* resources) {
  if (resources == nullptr) return 0.0f;
  std::string_view text(resources);
  float dpi = 0.0f;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    constexpr std::string_view kKey = "Xft.dpi:";
    if (line.substr(0, kKey.size()) != kKey) continue;
    line.remove_prefix(kKey.size());
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    float value = 0.0f;
    // from_chars reads the C locale's notation whatever the locale is.
    const auto [ptr, ec] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (ec == std::errc() && value > 0.0f && value < 10000.0f) dpi = value;  // the last line holds, as in X
    (void)ptr;
  }
  return dpi;
}

namespace sdl {

float DisplayDotsPerInch(int displayIndex) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::strcmp(driver, "x11") != 0) return 0.0f;
#if defined(SDL_VIDEO_DRIVER_X11)
  // The resources are read over a connection of our own, before the window
  // exists, so the window is made at its final size.
  if (Display* x = XOpenDisplay(nullptr)) {
    const float xft = XftDpiFromResources(XResourceManagerString(x));
    XCloseDisplay(x);
    if (xft > 0.0f) return xft;
  }
#endif
  float dpi = 0.0f;
  if (SDL_GetDisplayDPI(displayIndex, nullptr, &dpi, nullptr) == 0) return dpi;
  return 0.0f;
}

}  // namespace sdl
}  // namespace platform
