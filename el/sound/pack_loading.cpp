// Loading a sound object from an entry of a sound pack.
#include <cstdlib>

#include "el/sound/sound_layer.h"
#include "el/sound/sound_pack.h"
#include "el/system/el_system.h"
#include "platform/file_reports.h"
#include "platform/files.h"

namespace elSound {

namespace {

constexpr const char* kLoadPack = "elSound::LoadPack";

}  // namespace

int LoadPackFrom(const std::string& packPath, const std::string& name, int mixes) {
  const int object = ClaimEntryForLoad(kLoadPack, name, mixes, kPackNameTooLong);
  if (object < 0) return -1;
  PackFile pack;
  const std::string resolved = platform::ResolvePath(packPath);
  // An empty path fails without an attempt to open it, and skips the file report because there is
  // no file to name.
  if (packPath.empty() || !OpenPack(resolved, pack)) {
    if (!packPath.empty()) platform::ReportUnloadableSound(resolved);
    elSystem::ReportError(kLoadPack, kNoPackFile);
    return -1;
  }
  PackEntry found;
  platform::WavSound sound;
  // The steps short-circuit: the format is read only through an entry that was found, and the data
  // only after a readable format.
  bool read = FindPackEntry(pack, UpperCase(name), found) == PackFind::Found &&
              ReadPackFormat(pack, found, sound.format);
  if (read) {
    sound.data.resize(found.dataSize);
    read = ReadPackBytes(pack, found.dataOffset, found.dataSize, sound.data.data());
  }
  // Closed before the result is tested, so failed reads release the pack too.
  ClosePack(pack);
  if (!read) {
    platform::ReportUnloadableSound(resolved, name);
    elSystem::ReportError(kLoadPack, kPackEntryUnreadable);
    return -1;
  }
  // A partial last sample frame is never handed to the buffers.
  uint32_t size = found.dataSize;
  // With blockAlign 4, 1003 bytes become 1000; the test avoids a division by zero.
  if (sound.format.blockAlign > 0) size -= size % sound.format.blockAlign;
  if (!FillLoadedEntry(kLoadPack, object, name, mixes, sound.format, sound.data.data(), size)) return -1;
  elSoundObject& entry = SoundObjects[object];
  // Set only once the buffers are filled; the path is stored as passed in, not resolved.
  entry.fromPack = 1;
  entry.stream.path = packPath;
  return object;
}

int LoadPack(const std::string& name, int mixes) {
  return LoadPackFrom(SoundLayer.packPath, name, mixes);
}

}  // namespace elSound
