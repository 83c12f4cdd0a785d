// Loading a sound object from an entry of a sound pack.
#include <cstdlib>

#include "el/sound/sound_layer.h"
#include "el/sound/sound_pack.h"
#include "el/system/el_system.h"
#include "platform/files.h"

namespace elSound {

namespace {

constexpr const char* kLoadPack = "elSound::LoadPack";

}  // namespace

int LoadPackFrom(const std::string& packPath, const std::string& name, int mixes) {
  if (!SoundLayer.ready) return -1;
  const int64_t count = std::llabs(static_cast<int64_t>(mixes));
  if (count > kSoundMaxMixes || count == 0) {
    elSystem::ReportError(kLoadPack, kTooManyMixes);
    return -1;
  }
  if (!SoundLayer.reloading && name.size() > kSoundNameLength) {
    elSystem::ReportError(kLoadPack, kPackNameTooLong);
    return -1;
  }
  const int object = EntryToFill();
  if (object < 0) {
    elSystem::ReportError(kLoadPack, kTooManyObjects);
    return -1;
  }
  PackFile pack;
  if (packPath.empty() || !OpenPack(platform::ResolvePath(packPath), pack)) {
    elSystem::ReportError(kLoadPack, kNoPackFile);
    return -1;
  }
  PackEntry found;
  platform::WavSound sound;
  bool read = FindPackEntry(pack, UpperCase(name), found) == PackFind::Found &&
              ReadPackFormat(pack, found, sound.format);
  if (read) {
    sound.data.resize(found.dataSize);
    read = ReadPackBytes(pack, found.dataOffset, found.dataSize, sound.data.data());
  }
  ClosePack(pack);
  if (!read) {
    elSystem::ReportError(kLoadPack, kPackEntryUnreadable);
    return -1;
  }
  elSoundObject& entry = SoundObjects[object];
  entry.mixCount = static_cast<int32_t>(count);
  entry.echoStep = mixes >= 2 ? 0 : -1;
  if (!SoundLayer.reloading) entry.nextMix = 0;
  // A partial last sample frame is never handed to the buffers.
  uint32_t size = found.dataSize;
  if (sound.format.blockAlign > 0) size -= size % sound.format.blockAlign;
  if (!FillBuffers(entry, entry.mixCount, sound.format, sound.data.data(), size, size)) {
    elSystem::ReportError(kLoadPack, kNoBuffer);
    return -1;
  }
  entry.used = 1;
  entry.fromPack = 1;
  entry.stream.dataSize = 0;
  entry.stream.path = packPath;
  if (!SoundLayer.reloading) StoreName(entry, name);
  return object;
}

int LoadPack(const std::string& name, int mixes) {
  return LoadPackFrom(SoundLayer.packPath, name, mixes);
}

}  // namespace elSound
