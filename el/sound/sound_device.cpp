// The sound device: opening it, giving it up and taking it back with every
// loaded sound, changing its output format, and the system sound played
// while it is given up.
#include <algorithm>

#include "el/sound/sound_layer.h"
#include "el/system/el_system.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/message_box.h"

namespace elSound {

namespace {

// Reloads entry `object` from where it came from, with its settings.
void ReloadEntry(int object) {
  elSoundObject& entry = SoundObjects[object];
  SoundLayer.currentEntry = object;
  // A negative count keeps an object that could not echo from gaining it.
  const int mixes = entry.echoStep < 0 ? -entry.mixCount : entry.mixCount;
  if (entry.stream.dataSize != 0) {
    const int loopOffset = static_cast<int>(entry.stream.loopPos - entry.stream.dataStart);
    LoadStreamFrom(entry.stream.path, entry.name, loopOffset);
  } else if (entry.fromPack) {
    LoadPackFrom(entry.stream.path, entry.name, mixes);
  } else {
    LoadObject(entry.name, mixes);
  }
}

// Plays a sound file to its end on the device, or gives the system's beep
// when there is no such file.
void PlayToEnd(const std::string& sound) {
  platform::WavSound wav;
  const std::string path = ProgramPath(sound);
  const bool found = (!path.empty() && platform::LoadWavFile(platform::ResolvePath(path), wav)) ||
                     platform::LoadWavFile(platform::ResolvePath(sound), wav);
  if (!found) {
    platform::Beep();
    return;
  }
  platform::AudioFormat format;
  if (!PlayableFormat(wav.format, format)) return;
  const bool wasOpen = platform::IsAudioDeviceOpen();
  if (!platform::OpenAudioDevice()) return;
  const uint32_t size = static_cast<uint32_t>(wav.data.size());
  platform::AudioBuffer* buffer = platform::CreateAudioBuffer(format, size);
  platform::AudioLock lock;
  if (buffer && platform::LockAudioBuffer(buffer, 0, size, lock)) {
    std::copy(wav.data.begin(), wav.data.begin() + lock.bytes1, lock.part1);
    platform::UnlockAudioBuffer(buffer, lock);
    platform::PlayAudioBuffer(buffer, false);
    // Waits until the sound has ended, and never much longer than it lasts,
    // so a device that stopped consuming cannot hold the program.
    const uint64_t lasts = static_cast<uint64_t>(size) * 1000 / wav.format.averageBytesPerSecond;
    for (uint64_t waited = 0; platform::IsAudioBufferPlaying(buffer) && waited < lasts + 200;
         waited += 10) {
      platform::Sleep(10);
    }
  }
  platform::DestroyAudioBuffer(buffer);
  if (!wasOpen) platform::CloseAudioDevice();
}

}  // namespace

void ReloadAll() {
  SoundLayer.reloading = 1;
  for (int i = 0; i < kSoundObjectCount; ++i) {
    if (SoundObjects[i].used) ReloadEntry(i);
  }
  SoundLayer.reloading = 0;
}

int Initialize() {
  SoundLayer.ready = 0;
  if (!platform::OpenAudioDevice()) return 0;
  // Buffers still held belong to no device once it is made again; the
  // entries' names and settings stay for Restore.
  for (elSoundObject& entry : SoundObjects) DropBuffers(entry);
  SoundLayer.reloading = 0;
  SoundLayer.ready = 1;
  return 1;
}

void Release() {
  if (!SoundLayer.ready) return;
  for (elSoundObject& entry : SoundObjects) DropBuffers(entry);
  platform::CloseAudioDevice();
}

void Restore() {
  if (!SoundLayer.ready) return;
  if (!Initialize()) return;
  ReloadAll();
}

int SelectFormat(int channels, int rateCode, uint16_t bits) {
  if (!SoundLayer.ready) return 1;
  for (elSoundObject& entry : SoundObjects) DropBuffers(entry);
  int rate = rateCode;
  switch (rateCode) {
    case 8: rate = 8000; break;
    case 11: rate = 11025; break;
    case 22: rate = 22050; break;
    case 44: rate = 44100; break;
    default: break;
  }
  platform::AudioFormat format;
  format.channels = channels;
  format.rate = rate;
  format.bits = bits;
  if (!platform::SetAudioDeviceFormat(format)) {
    return elSystem::ReportError("elSound::SelectFormat", "再生フォーマットを変更できません");
  }
  ReloadAll();
  return 1;
}

void PlaySystemSound(const std::string& sound) {
  Release();
  PlayToEnd(sound);
  Restore();
}

}  // namespace elSound
