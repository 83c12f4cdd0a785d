#include "shell/session_recording.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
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

std::string ResolveRecordPath(const std::string& given, const char* startFolder) {
  if (given.empty() || given.front() == '/') return given;
  std::string base;
  if (startFolder != nullptr && startFolder[0] == '/') {
    base = startFolder;
  } else {
    std::error_code error;
    base = std::filesystem::current_path(error).string();
    if (error) return given;
  }
  return (std::filesystem::path(base) / given).lexically_normal().string();
}

void StartSessionRecording(Edition edition) {
  recordedEdition = edition;
  const std::optional<std::string> given = RecordPath();
  if (!given) return;
  // The launchers start the game inside its program folder; a relative name
  // means the folder the player started from, which they pass on.
  const std::string path = ResolveRecordPath(*given, std::getenv("POKOPOKO_START_DIR"));
  // The start-up has just seeded the generator with the time and nothing
  // has drawn from it; seeding again with a known time value gives the same
  // kind of game and a seed the record can name.
  const unsigned seed = static_cast<unsigned>(std::time(nullptr));
  std::srand(seed);
  std::string reason;
  if (!StartSessionFile(writer, path, seed, edition, &reason)) {
    const std::string why = "cannot write '" + path + "' (" + reason + ")";
    if (const char* env = std::getenv("POKOPOKO_RECORD"); env && *env) {
      std::fprintf(stderr, "pokopoko: POKOPOKO_RECORD %s; the game is not recorded\n", why.c_str());
    } else {
      platform::ReportBadSetting("record", why);
    }
    return;
  }
  std::fprintf(stderr, "pokopoko: recording this game to %s\n", path.c_str());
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
