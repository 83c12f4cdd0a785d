#include "shell/session_recording.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/settings.h"
#include "shell/game.h"
#include "shell/game_checksum.h"
#include "shell/session_file.h"

namespace {

SessionWriter writer;
Edition recordedEdition = Edition::Classic;

std::optional<std::string> RecordPath() {
  if (const char* env = std::getenv("POKOPOKO_RECORD"); env && *env) return std::string(env);
  std::optional<std::string> value = platform::Setting("record");
  if (value && value->empty()) return std::nullopt;
  return value;
}

}  // namespace

void StartSessionRecording(Edition edition) {
  recordedEdition = edition;
  const std::optional<std::string> path = RecordPath();
  if (!path) return;
  // The start-up has just seeded the generator with the time and nothing
  // has drawn from it; seeding again with a known time value gives the same
  // kind of game and a seed the record can name.
  const unsigned seed = static_cast<unsigned>(std::time(nullptr));
  std::srand(seed);
  if (!StartSessionFile(writer, *path, seed, edition)) {
    platform::ReportBadSetting("record", "cannot write '" + *path + "' (not a regular file that can be written)");
  }
}

void RecordedGameFrame() {
  const SceneFrameFunction frame = SceneFrameOf(recordedEdition);
  if (!writer.file) {
    frame();
    return;
  }
  uint16_t keys = SampleSessionKeys();
  // The classic game has no menus: its records hold the play keys alone.
  if (recordedEdition == Edition::Classic) keys &= (1u << kSessionGameKeyCount) - 1;
  frame();
  AddSessionFrame(writer, keys, ChecksumOf(recordedEdition));
}

void EndSessionRecording() { EndSessionFile(writer, ChecksumOf(recordedEdition)()); }
