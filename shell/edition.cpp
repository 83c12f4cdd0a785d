/*
 * Decides which edition runs and maps that choice to its name, its frame function and its checksum
 * function. Command line arguments come before the setting, and the classic edition is the
 * fallback.
 */
#include "shell/edition.h"

#include <optional>

#include "platform/settings.h"
#include "shell/adventure/adventure_checksum.h"
#include "shell/adventure/adventure_scene.h"
#include "shell/game.h"
#include "shell/game_checksum.h"

const char* EditionName(Edition edition) { return edition == Edition::Adventure ? "adventure" : "classic"; }

// On an unknown name the output is left as it was; matching is exact, so "Adventure" fails.
bool EditionFromName(std::string_view name, Edition& edition) {
  if (name == "classic") {
    edition = Edition::Classic;
    return true;
  }
  if (name == "adventure") {
    edition = Edition::Adventure;
    return true;
  }
  return false;
}

Edition ChooseEdition(const std::vector<std::string_view>& arguments) {
  // Stays empty until a flag is seen, which tells no flag apart from an explicit --classic. Later
  // flags overwrite earlier ones: "--adventure --classic" gives Classic.
  std::optional<Edition> asked;
  for (std::string_view argument : arguments) {
    if (argument == "--adventure") asked = Edition::Adventure;
    if (argument == "--classic") asked = Edition::Classic;
  }
  if (asked) return *asked;
  const std::optional<std::string> setting = platform::Setting("edition");
  Edition edition = Edition::Classic;
  if (setting && !EditionFromName(*setting, edition)) {
    platform::ReportBadSetting("edition", "must be classic or adventure");
    return Edition::Classic;
  }
  return edition;
}

SceneFrameFunction SceneFrameOf(Edition edition) {
  return edition == Edition::Adventure ? AdventureFrame : GameFrame;
}

ChecksumFunction ChecksumOf(Edition edition) {
  return edition == Edition::Adventure ? AdventureRecordsChecksum : GameRecordsChecksum;
}
