// pokopack sounds PACK FOLDER [--fresh]: packs every WAV file of FOLDER, in
// name order, through the sound layer's pack builder. Files the WAV reader
// refuses are named and left out.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "el/sound/el_sound.h"
#include "el/sound/sound_pack.h"
#include "platform/files.h"
#include "platform/wav.h"
#include "tools/pokopack/commands.h"
#include "tools/pokopack/pack_build.h"

namespace pokopack {

namespace {

namespace fs = std::filesystem;

// The folder's WAV files that the reader refuses, in name order.
std::vector<std::string> RefusedFiles(const fs::path& folder) {
  std::vector<std::string> refused;
  std::error_code error;
  // A folder that cannot be read ends the loop instead of throwing, and the names found so far are
  // still returned.
  for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator();
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    // Something must stand before the extension, so a file called just ".wav" is passed over.
    if (name.size() <= 4 || elSound::UpperCase(name.substr(name.size() - 4)) != ".WAV") continue;
    // A separate error code, so a failed type query skips this one entry and does not end the
    // loop.
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    platform::WavSound sound;
    if (!platform::LoadWavFile(it->path().string(), sound)) refused.push_back(name);
  }
  std::sort(refused.begin(), refused.end());
  return refused;
}

// Counts the pack's entries; false when the file is not a sound pack the
// builder could have written (the reason in `why`). Every entry must hold a
// name and a format record; the walk keeps none of them, so a huge file
// costs no memory, and a file of zeros fails at its first entry.
bool CheckSoundPack(const std::string& path, size_t& count, std::string& why) {
  count = 0;
  elSound::PackFile pack;
  if (!elSound::OpenPack(path, pack)) {
    why = "cannot be read";
    return false;
  }
  std::string wrong;
  const elSound::PackWalk walk = elSound::VisitPack(pack, [&](const elSound::PackEntry& entry) {
    if (entry.name.empty()) {
      wrong = "an entry without a name";
    } else if (entry.formatSize < elSound::kMinFormatRecordBytes || entry.formatSize > elSound::kMaxFormatRecordBytes) {
      wrong = "a format record of " + std::to_string(entry.formatSize) + " bytes";
    } else {
      ++count;
      return true;
    }
    return false;
  });
  elSound::ClosePack(pack);
  if (walk.complete) return true;
  why = "not a sound pack: " + (wrong.empty() ? walk.problem : wrong) + " at offset " +
        std::to_string(walk.stopOffset);
  return false;
}

// An existing pack is appended to only when it is a regular file holding a
// sound pack; anything else is refused before a byte is written.
bool MayAppendTo(const fs::path& pack, const std::string& packArgument, bool fresh) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(pack, error);
  if (!fs::exists(status)) return true;
  if (!fs::is_regular_file(status)) {
    Complain(packArgument + ": not a regular file; nothing appended");
    return false;
  }
  if (fresh) return true;
  size_t count = 0;
  std::string why;
  if (CheckSoundPack(pack.string(), count, why)) return true;
  Complain(packArgument + ": " + why + "; nothing appended");
  return false;
}

}  // namespace

int RunSounds(const Arguments& args) {
  PackBuild build;
  if (const int status = PreparePackBuild(args, "usage: pokopack sounds PACK FOLDER [--fresh]", build)) {
    return status;
  }
  const fs::path& folder = build.folder;
  const fs::path& pack = build.pack;
  std::error_code error;
  if (!MayAppendTo(pack, build.packArgument, build.fresh)) return 1;

  platform::OverrideExecutableDir(build.programDir);
  const int converted = elSound::Convert(build.packName, "", build.fresh ? 1 : 0);
  platform::OverrideExecutableDir("");

  const std::vector<std::string> refused = RefusedFiles(folder);
  for (const std::string& name : refused) {
    Complain(name + ": not a WAV file the sound layer reads; left out");
  }
  if (!fs::exists(pack, error)) {
    Complain(converted && refused.empty() ? build.folderArgument + ": holds no WAV files; nothing written"
                                          : build.packArgument + ": nothing could be written");
    return 1;
  }
  size_t count = 0;
  std::string why;
  CheckSoundPack(pack.string(), count, why);
  std::printf("%s: %zu sounds\n", build.packArgument.c_str(), count);
  if (!converted) {
    if (refused.empty()) Complain(build.packArgument + ": not every sound could be written");
    return 1;
  }
  return 0;
}

}  // namespace pokopack
