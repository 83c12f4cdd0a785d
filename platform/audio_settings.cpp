// The master volumes of the settings file: each a whole number 0 .. 100.
#include "platform/audio_settings.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/settings.h"

namespace platform {
namespace {

// The value of `key` when it is one to three digits making 0 .. 100 ("050"
// is 50); anything else ("-5", "75%", "1e2", "101") is reported and
// `fallback` holds.
int ReadPercent(std::string_view key, int fallback) {
  const std::optional<std::string> text = Setting(key);
  if (!text) return fallback;
  int value = 0;
  bool usable = !text->empty() && text->size() <= 3;
  for (const char c : *text) {
    if (c < '0' || c > '9') usable = false;
    value = value * 10 + (c - '0');
  }
  if (!usable || value > 100) {
    ReportBadSetting(key, "is not a whole number from 0 to 100");
    return fallback;
  }
  return value;
}

}  // namespace

AudioMasterVolumes ReadAudioVolumeSettings() {
  AudioMasterVolumes volumes;
  volumes.volume = ReadPercent("volume", volumes.volume);
  volumes.music = ReadPercent("music-volume", volumes.music);
  return volumes;
}

}  // namespace platform
