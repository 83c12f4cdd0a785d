// The display settings: each key checked against its few allowed values.
#include "platform/display_settings.h"

#include <optional>
#include <string>

#include "platform/settings.h"

namespace platform {

DisplaySettings ReadDisplaySettings() {
  DisplaySettings result;
  if (std::optional<std::string> scale = Setting("window-scale")) {
    // One digit only: "08", "2.5" or "3x" are not a scale.
    if (scale->size() == 1 && (*scale)[0] >= '1' && (*scale)[0] <= '8') {
      result.windowScale = (*scale)[0] - '0';
    } else {
      ReportBadSetting("window-scale", "is not a whole number from 1 to 8");
    }
  }
  if (std::optional<std::string> fullscreen = Setting("fullscreen")) {
    if (*fullscreen == "on" || *fullscreen == "off") {
      result.fullscreen = *fullscreen == "on";
    } else {
      ReportBadSetting("fullscreen", "is neither on nor off");
    }
  }
  if (std::optional<std::string> scaling = Setting("scaling")) {
    if (*scaling == "sharp" || *scaling == "integer") {
      result.scaling = *scaling == "sharp" ? ScalingMode::Sharp : ScalingMode::Integer;
    } else {
      ReportBadSetting("scaling", "is neither sharp nor integer");
    }
  }
  return result;
}

}  // namespace platform
