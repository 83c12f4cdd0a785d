// The table of sound objects: loading a WAV sound into an entry's buffers,
// releasing it, and the checks and steps the other loaders share.
#include <cstdlib>
#include <cstring>

#include "el/sound/sound_layer.h"
#include "el/system/el_system.h"
#include "platform/file_reports.h"
#include "platform/files.h"
#include "platform/resources.h"

// Every sound object is an entry of one fixed table, and its index is the number callers hold. A
// load checks its arguments and picks an entry, decodes the sound, then makes one device buffer
// per mix and marks the entry used last, so a new load that fails leaves the entry free. While
// SoundLayer.reloading is set, the same steps refill SoundLayer.currentEntry and give its saved
// volume, rate and pan back to the new buffers. Operations on a loaded sound reach it through
// UsedObject and BufferOf, which answer null for a number or buffer that does not exist.
elSoundObject SoundObjects[kSoundObjectCount];

namespace elSound {

SoundLayerState SoundLayer;

namespace {

constexpr const char* kLoadObject = "elSound::LoadObject";

// The sound from the WAV file at program folder + name, else from an
// embedded resource of the full path or of the bare name.
bool ReadSound(const std::string& name, platform::WavSound& sound) {
  const std::string path = ProgramPath(name);
  auto fromResource = [&sound](const std::string& key) {
    const platform::EmbeddedResource* resource = platform::FindResource(key);
    return resource && platform::DecodeWav(resource->data, resource->size, sound);
  };
  // An empty path means the folder is unknown or the path too long, and then only a resource under
  // the bare name can still match.
  if (!path.empty()) {
    if (platform::LoadWavFile(platform::ResolvePath(path), sound)) return true;
    if (fromResource(path)) return true;
  }
  return fromResource(name);
}

}  // namespace

elSoundObject* UsedObject(int object) {
  if (!SoundLayer.ready || object < 0 || object >= kSoundObjectCount) return nullptr;
  elSoundObject& entry = SoundObjects[object];
  return entry.used ? &entry : nullptr;
}

platform::AudioBuffer* BufferOf(elSoundObject& entry, int index) {
  // The pointer can be null for an index in range too: DropBuffers empties the slots but leaves
  // mixCount as it was.
  if (index < 0 || index >= entry.mixCount || index >= kSoundMaxMixes) return nullptr;
  return entry.buffers[index];
}

std::string ProgramPath(const std::string& name) {
  const std::string dir = elSystem::GetProgramDir(0);
  if (dir.empty()) return "";
  std::string path = dir + name;
  // A path of exactly 255 bytes still passes; 256 gives "". The folder and name are joined as they
  // are, with no separator added.
  return path.size() > kSoundPathBytes ? "" : path;
}

int FreeEntry() {
  for (int i = 0; i < kSoundObjectCount; ++i) {
    if (!SoundObjects[i].used) return i;
  }
  return -1;
}

// Choosing an entry does not reserve it: until a loader sets `used`, the next call gives the same
// number again.
int EntryToFill() {
  if (SoundLayer.reloading) return SoundLayer.currentEntry;
  const int entry = FreeEntry();
  if (entry >= 0) SoundLayer.currentEntry = entry;
  return entry;
}

int ClaimEntryForLoad(const char* op, const std::string& name, int mixes, const char* nameTooLong) {
  if (!SoundLayer.ready) return -1;
  // Widened before the sign is dropped, because the lowest int has no positive counterpart in 32
  // bits.
  const int64_t count = std::llabs(static_cast<int64_t>(mixes));
  // No buffers at all would make an entry nothing can play.
  if (count > kSoundMaxMixes || count == 0) {
    elSystem::ReportError(op, kTooManyMixes);
    return -1;
  }
  // Checked before anything is taken, so a refused name leaves no entry
  // behind that nobody could release.
  if (!SoundLayer.reloading && name.size() > kSoundNameLength) {
    elSystem::ReportError(op, nameTooLong);
    return -1;
  }
  const int object = EntryToFill();
  if (object < 0) elSystem::ReportError(op, kTooManyObjects);
  return object;
}

bool FillLoadedEntry(const char* op, int object, const std::string& name, int mixes,
                     const platform::WaveFormat& format, const uint8_t* data, uint32_t size) {
  elSoundObject& entry = SoundObjects[object];
  // The sign of `mixes` carries the echo choice: 4 gives four buffers and echoStep 0, -4 gives
  // four buffers and echoStep -1, and 1 also gives -1. ReloadEntry builds the same signed number
  // from these two fields, so a reload ends with the same pair.
  entry.mixCount = static_cast<int32_t>(std::llabs(static_cast<int64_t>(mixes)));
  entry.echoStep = mixes >= 2 ? 0 : -1;
  if (!SoundLayer.reloading) entry.nextMix = 0;
  if (!FillBuffers(entry, entry.mixCount, format, data, size, size)) {
    elSystem::ReportError(op, kNoBuffer);
    return false;
  }
  entry.used = 1;
  // A zero size marks the entry as no stream: Streaming passes over it, and ReloadEntry picks one
  // of the whole-sound loaders.
  entry.stream.dataSize = 0;
  if (!SoundLayer.reloading) StoreName(entry, name);
  return true;
}

bool PlayableFormat(const platform::WaveFormat& format, platform::AudioFormat& out) {
  if (format.formatTag != platform::kWaveFormatPcm || !platform::FormatIsConsistent(format)) {
    return false;
  }
  out.channels = format.channels;
  // The stored rate is unsigned 32 bits and could turn negative as an int, so it is capped first
  // and the device check judges the capped value.
  out.rate = static_cast<int>(format.samplesPerSecond > 1000000 ? 1000000 : format.samplesPerSecond);
  out.bits = format.bitsPerSample;
  return platform::IsValidAudioFormat(out);
}

void DropBuffers(elSoundObject& entry) {
  // The loop variable refers to the slot itself, so setting it to null clears the entry. A second
  // call then finds nothing to destroy.
  for (platform::AudioBuffer*& buffer : entry.buffers) {
    if (!buffer) continue;
    platform::StopAudioBuffer(buffer);
    platform::DestroyAudioBuffer(buffer);
    buffer = nullptr;
  }
}

bool FillBuffers(elSoundObject& entry, int count, const platform::WaveFormat& format,
                 const uint8_t* data, uint32_t size, uint32_t bufferBytes) {
  platform::AudioFormat device;
  bool made = PlayableFormat(format, device);
  for (int i = 0; made && i < count; ++i) {
    platform::AudioBuffer* buffer = platform::CreateAudioBuffer(device, bufferBytes);
    if (!buffer) {
      made = false;
      break;
    }
    // Stored at once so that DropBuffers below can find it if a later buffer fails. The old
    // pointer is overwritten, so the slot must have been emptied before.
    entry.buffers[i] = buffer;
    platform::AudioLock lock;
    // A stream passes half of bufferBytes as `size`, so only the first half of its ring gets sound
    // here.
    if (size > 0 && platform::LockAudioBuffer(buffer, 0, size, lock)) {
      std::memcpy(lock.part1, data, lock.bytes1);
      if (lock.part2) std::memcpy(lock.part2, data + lock.bytes1, lock.bytes2);
      platform::UnlockAudioBuffer(buffer, lock);
    }
    if (SoundLayer.reloading) {
      platform::SetAudioBufferVolume(buffer, entry.volume[i]);
      // A new buffer already plays at the sound's own rate, which may lie
      // above what a setter takes; only a changed rate is given again.
      if (entry.frequency[i] != platform::GetAudioBufferFrequency(buffer)) {
        platform::SetAudioBufferFrequency(buffer, entry.frequency[i]);
      }
      platform::SetAudioBufferPan(buffer, entry.pan[i]);
    } else {
      entry.frequency[i] = platform::GetAudioBufferFrequency(buffer);
      entry.baseFrequency = static_cast<int32_t>(entry.frequency[i]);
      entry.volume[i] = 0;
      entry.pan[i] = 0;
      // A new sound resumes from its own start, not where the entry's
      // earlier sound was paused.
      entry.savedPosition[i] = 0;
    }
  }
  // Looping belongs to the object and outlasts a reload, while a newly loaded sound starts without
  // it.
  if (made && !SoundLayer.reloading) entry.looping = 0;
  if (!made) DropBuffers(entry);
  return made;
}

void StoreName(elSoundObject& entry, const std::string& name) {
  // Cleared in full first, so a shorter name keeps no tail of a longer one.
  std::memset(entry.name, 0, sizeof entry.name);
  std::memcpy(entry.name, name.data(), name.size() < kSoundNameLength ? name.size() : kSoundNameLength);
}

// Works without a ready layer and on unused entries too, unlike ReleaseObject.
void ResetObjects() {
  for (elSoundObject& entry : SoundObjects) {
    DropBuffers(entry);
    entry.used = 0;
    entry.mixCount = 1;
    entry.nextMix = 0;
    entry.baseFrequency = 0;
    std::memset(entry.name, 0, sizeof entry.name);
    entry.echoStep = -1;
    entry.fromPack = 0;
    entry.stream.dataSize = 0;
    for (int i = 0; i < kSoundMaxMixes; ++i) {
      entry.volume[i] = 0;
      entry.frequency[i] = 0;
      entry.pan[i] = 0;
    }
  }
}

int LoadObject(const std::string& name, int mixes) {
  const int object = ClaimEntryForLoad(kLoadObject, name, mixes, "ファイル名またはリソース名が長すぎます");
  if (object < 0) return -1;
  platform::WavSound sound;
  if (!ReadSound(name, sound)) {
    const std::string path = ProgramPath(name);
    if (!path.empty()) platform::ReportUnloadableSound(platform::ResolvePath(path));
    elSystem::ReportError(kLoadObject, "WAVEリソースが見つかりません");
    return -1;
  }
  const uint32_t size = static_cast<uint32_t>(sound.data.size());
  if (!FillLoadedEntry(kLoadObject, object, name, mixes, sound.format, sound.data.data(), size)) return -1;
  // With no stream size and fromPack at 0, ReloadEntry comes back to LoadObject with the stored
  // name.
  SoundObjects[object].fromPack = 0;
  return object;
}

// A second release of the same number does nothing, since UsedObject no longer finds it. The echo
// step and next mix stay, because FillLoadedEntry and LoadStreamFrom set both for the next sound.
void ReleaseObject(int object) {
  elSoundObject* entry = UsedObject(object);
  if (!entry) return;
  entry->used = 0;
  entry->baseFrequency = 0;
  std::memset(entry->name, 0, sizeof entry->name);
  entry->fromPack = 0;
  entry->stream.dataSize = 0;
  for (int i = 0; i < kSoundMaxMixes; ++i) {
    entry->volume[i] = 0;
    entry->frequency[i] = 0;
    entry->pan[i] = 0;
  }
  DropBuffers(*entry);
  entry->mixCount = 1;
}

// Only the first mix is asked, so a later mix still playing does not show. 0 also stands for an
// unused object.
uint32_t GetPosition(int object) {
  elSoundObject* entry = UsedObject(object);
  if (!entry) return 0;
  platform::AudioBuffer* buffer = BufferOf(*entry, 0);
  return buffer ? platform::GetAudioBufferPosition(buffer) : 0;
}

int IsReady() { return SoundLayer.ready; }

}  // namespace elSound
