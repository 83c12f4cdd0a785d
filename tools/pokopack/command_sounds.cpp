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

namespace pokopack {

namespace {

namespace fs = std::filesystem;

// The layer's longest program folder and pack path, in bytes.
constexpr size_t kMaxPath = 255;

struct SoundsArguments {
  std::string pack;
  std::string folder;
  bool fresh = false;
};

bool ParseArguments(const Arguments& args, SoundsArguments& out) {
  std::vector<std::string> positional;
  for (const std::string& arg : args) {
    if (arg == "--fresh") {
      out.fresh = true;
    } else if (arg.starts_with("-")) {
      return false;
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() != 2) return false;
  out.pack = positional[0];
  out.folder = positional[1];
  return true;
}

// The folder's WAV files that the reader refuses, in name order.
std::vector<std::string> RefusedFiles(const fs::path& folder) {
  std::vector<std::string> refused;
  std::error_code error;
  for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator();
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= 4 || elSound::UpperCase(name.substr(name.size() - 4)) != ".WAV") continue;
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    platform::WavSound sound;
    if (!platform::LoadWavFile(it->path().string(), sound)) refused.push_back(name);
  }
  std::sort(refused.begin(), refused.end());
  return refused;
}

size_t CountEntries(const std::string& path) {
  elSound::PackFile pack;
  if (!elSound::OpenPack(path, pack)) return 0;
  const size_t count = elSound::WalkPack(pack).entries.size();
  elSound::ClosePack(pack);
  return count;
}

}  // namespace

int RunSounds(const Arguments& args) {
  SoundsArguments options;
  if (!ParseArguments(args, options)) {
    Complain("usage: pokopack sounds PACK FOLDER [--fresh]");
    return 2;
  }
  std::error_code error;
  if (!fs::is_directory(options.folder, error)) {
    Complain(options.folder + ": not a folder");
    return 1;
  }
  // The folder becomes the program folder, so each sound is named by its
  // file name alone; the pack is named relative to it.
  const fs::path folder = fs::weakly_canonical(fs::absolute(options.folder, error), error);
  const fs::path pack = fs::weakly_canonical(fs::absolute(options.pack, error), error);
  const std::string programDir = folder.string() + (folder.string().ends_with("/") ? "" : "/");
  const std::string packName = pack.lexically_relative(folder).string();
  if (programDir.size() > kMaxPath || programDir.size() + packName.size() > kMaxPath) {
    Complain(options.pack + ": the path from the folder to the pack is longer than 255 bytes");
    return 1;
  }
  if (fs::is_directory(pack, error)) {
    Complain(options.pack + ": is a folder");
    return 1;
  }

  platform::OverrideExecutableDir(programDir);
  const int converted = elSound::Convert(packName, "", options.fresh ? 1 : 0);
  platform::OverrideExecutableDir("");

  const std::vector<std::string> refused = RefusedFiles(folder);
  for (const std::string& name : refused) {
    Complain(name + ": not a WAV file the sound layer reads; left out");
  }
  if (!fs::exists(pack, error)) {
    Complain(converted && refused.empty() ? options.folder + ": holds no WAV files; nothing written"
                                          : options.pack + ": nothing could be written");
    return 1;
  }
  std::printf("%s: %zu sounds\n", options.pack.c_str(), CountEntries(pack.string()));
  if (!converted) {
    if (refused.empty()) Complain(options.pack + ": not every sound could be written");
    return 1;
  }
  return 0;
}

}  // namespace pokopack
