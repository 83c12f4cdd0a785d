#pragma once
// Which video drivers and display the environment names: SDL_VIDEODRIVER
// when set (the dummy driver or another chosen one), else the desktop's
// own, X11 for DISPLAY and Wayland for WAYLAND_DISPLAY. SDL is held to
// these: left free, it falls back to a driver without a visible window when
// the desktop's display refuses the connection.
#include <string>

namespace platform {

// The drivers as SDL's driver hint takes them ("x11", "x11,wayland", or the
// chosen list); "" when the environment names no display at all.
std::string WantedVideoDrivers();
// Whether `driver` is one of the comma-separated `drivers` (any case).
bool IsListedDriver(const std::string& drivers, const char* driver);
// For reports: "the video driver 'dummy'", "the display ':0'", "the display
// ':0' or 'wayland-0'".
std::string DisplayName();

}  // namespace platform
