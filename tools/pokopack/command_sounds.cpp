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

// Counts what the pack on disk holds, not the files handled in this run. A pack that cannot be
// opened counts as 0.
size_t CountEntries(const std::string& path) {
  elSound::PackFile pack;
  if (!elSound::OpenPack(path, pack)) return 0;
  const size_t count = elSound::WalkPack(pack).entries.size();
  elSound::ClosePack(pack);
  return count;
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

  platform::OverrideExecutableDir(build.programDir);
  // Convert works from the program folder and a pack name relative to it, so the override above
  // has to come first.
  const int converted = elSound::Convert(build.packName, "", build.fresh ? 1 : 0);
  platform::OverrideExecutableDir("");

  // The folder is read a second time here to put names to the refused files, since Convert gives
  // back only one overall result.
  const std::vector<std::string> refused = RefusedFiles(folder);
  for (const std::string& name : refused) {
    Complain(name + ": not a WAV file the sound layer reads; left out");
  }
  if (!fs::exists(pack, error)) {
    // With no pack on disk, a successful Convert and no refused file mean there was nothing to
    // pack; other cases are reported as a failure to write.
    Complain(converted && refused.empty() ? build.folderArgument + ": holds no WAV files; nothing written"
                                          : build.packArgument + ": nothing could be written");
    return 1;
  }
  std::printf("%s: %zu sounds\n", build.packArgument.c_str(), CountEntries(pack.string()));
  if (!converted) {
    // Refused files have been named above, so the general message is printed only when there were
    // none.
    if (refused.empty()) Complain(build.packArgument + ": not every sound could be written");
    return 1;
  }
  return 0;
}

}  // namespace pokopack
