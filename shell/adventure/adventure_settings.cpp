/*
 * Keeps the player's volumes and display choices in one record, filled from the platform's
 * settings on first use. Callers change the values through the reference they get,
 * ApplyAdventureVolumes passes volumes to the audio layer, and SaveAdventureSettings writes
 * everything back once writes are enabled.
 */
#include "shell/adventure/adventure_settings.h"

#include <cstdio>
#include <optional>

#include "platform/audio.h"
#include "platform/display_settings.h"
#include "platform/settings.h"
#include "platform/settings_writer.h"
#include "platform/window.h"
#include "shell/text_words.h"

namespace {

struct SettingsRecord {
  bool loaded = false;
  bool writes = false;
  AdventureSettings values;
};
SettingsRecord record;

int32_t ReadVolume(const char* key) {
  const std::optional<std::string> text = platform::Setting(key);
  if (!text) return 100;
  // A missing setting gives 100 silently, while a bad one is reported first: "101" parses but is
  // out of range, so it is reported and read as 100.
  int32_t value = -1;
  if (!ParseWhole(*text, value) || value < 0 || value > 100) {
    platform::ReportBadSetting(key, "must be a whole number from 0 to 100");
    return 100;
  }
  return value;
}

}  // namespace

void ReloadAdventureSettings() {
  AdventureSettings& s = record.values;
  s.volume = ReadVolume("volume");
  s.musicVolume = ReadVolume("music-volume");
  const platform::DisplaySettings display = platform::ReadDisplaySettings();
  s.fullscreen = display.fullscreen;
  s.integerScaling = display.scaling == platform::ScalingMode::Integer;
  record.loaded = true;
}

AdventureSettings& CurrentAdventureSettings() {
  if (!record.loaded) ReloadAdventureSettings();
  return record.values;
}

void ApplyAdventureVolumes(const AdventureSettings& settings) {
  const platform::AudioMasterVolumes now = platform::GetAudioMasterVolumes();
  // Called every frame, so the audio layer is only touched when a volume differs.
  if (now.volume == settings.volume && now.music == settings.musicVolume) return;
  platform::SetAudioMasterVolumes({settings.volume, settings.musicVolume});
}

void EnableSettingsWrites(bool enable) { record.writes = enable; }

bool SettingsWritesEnabled() { return record.writes; }

void SaveAdventureSettings() {
  const AdventureSettings& s = CurrentAdventureSettings();
  // With writes off, the window's full-screen state is left alone too.
  if (!record.writes) return;
  if (platform::IsWindowFullscreen() != s.fullscreen) platform::SetWindowFullscreen(s.fullscreen);
  std::string why;
  const std::vector<platform::SettingChange> changes = {
      {"volume", std::to_string(s.volume)},
      {"music-volume", std::to_string(s.musicVolume)},
      {"fullscreen", s.fullscreen ? "on" : "off"},
      {"scaling", s.integerScaling ? "integer" : "sharp"},
  };
  // A failed write is only reported; the values in memory stay in force.
  if (!platform::WriteSettings(changes, why)) {
    std::fprintf(stderr, "pokopoko: the settings cannot be saved: %s\n", why.c_str());
  }
}
