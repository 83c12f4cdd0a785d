// Building sound packs: one WAV file at a time, or every WAV file of a
// folder; and choosing the pack the loaders read.
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "el/sound/sound_layer.h"
#include "el/sound/sound_pack.h"
#include "platform/files.h"

namespace elSound {

namespace {

bool HasWavExtension(const std::string& name) {
  return name.size() > 4 && UpperCase(name.substr(name.size() - 4)) == ".WAV";
}

// The WAV files of a folder, in byte order of their names, so a pack built
// twice from the same folder comes out the same.
std::vector<std::string> WavFilesIn(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error);
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    const std::string name = it->path().filename().string();
    std::error_code typeError;
    if (HasWavExtension(name) && it->is_regular_file(typeError)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Appends one WAV file; a file the WAV reader refuses is skipped, since an
// entry without a format record would break the pack.
bool AppendSound(const std::string& pack, const std::string& wavName) {
  const std::string wavPath = ProgramPath(wavName);
  const std::string packPath = ProgramPath(pack);
  if (wavPath.empty() || packPath.empty()) return false;
  platform::WavSound sound;
  if (!platform::LoadWavFile(platform::ResolvePath(wavPath), sound)) return false;
  return AppendPackEntry(platform::ResolvePath(packPath), PackEntryName(wavName), sound);
}

}  // namespace

void SetPackFile(const std::string& name) { SoundLayer.packPath = ProgramPath(name); }

void AddToPack(const std::string& pack, const std::string& wavName) { AppendSound(pack, wavName); }

int Convert(const std::string& pack, const std::string& folder, int fresh) {
  if (fresh != 0) {
    const std::string packPath = ProgramPath(pack);
    std::error_code ignored;
    if (!packPath.empty()) std::filesystem::remove(platform::ResolvePath(packPath), ignored);
  }
  const std::string folderPath = ProgramPath(folder);
  if (folderPath.empty()) return 0;
  int result = 1;
  for (const std::string& file : WavFilesIn(platform::ResolvePath(folderPath))) {
    const std::string name = UpperCase(folder.empty() ? file : folder + "\\" + file);
    if (!AppendSound(pack, name)) result = 0;
  }
  return result;
}

}  // namespace elSound
