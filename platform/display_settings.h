#pragma once
// How the player wants the picture shown, from the settings file:
// `window-scale` (1 to 8, the window's size as a multiple of the picture),
// `fullscreen` (on or off, at start) and `scaling` (sharp or integer).
// A value that cannot be used is reported once and its default holds.
#include "platform/scaling.h"

namespace platform {

struct DisplaySettings {
  int windowScale = 1;
  bool fullscreen = false;
  ScalingMode scaling = ScalingMode::Sharp;
};

// Read afresh from the settings file on every call (the file itself is read
// once); each bad value is reported only the first time.
DisplaySettings ReadDisplaySettings();

}  // namespace platform
