// The volumes of the settings file: each a whole number 0 .. 100.
#include "platform/audio_settings.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "platform/settings.h"

namespace platform {
namespace {

// The value of `key` when it is a whole number 0 .. 100 ("050" is 50);
// anything else ("-5", "+5", "75%", "1e2", "101") is reported and
// `fallback` holds.
int ReadPercent(std::string_view key, int fallback) {
  const std::optional<std::string> text = Setting(key);
  if (!text) return fallback;
  int value = -1;
  const char* end = text->data() + text->size();
  const auto [stop, error] = std::from_chars(text->data(), end, value);
  if (error != std::errc() || stop != end || value < 0 || value > 100) {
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
