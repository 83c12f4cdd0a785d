// Starting, looping, stopping and pausing sound objects. An object's
// buffers play in rotation, so a new start does not cut off the one before
// until every buffer has had its turn.
#include <cstdlib>

#include "el/sound/sound_layer.h"

namespace elSound {

namespace {

void StartBuffer(int object, elSoundObject& entry, int index, bool loop) {
  platform::AudioBuffer* buffer = BufferOf(entry, index);
  if (!buffer) return;
  platform::StopAudioBuffer(buffer);
  platform::SetAudioBufferPosition(buffer, 0);
  // A stream's ring always plays looping; Streaming decides when it ends.
  if (entry.stream.dataSize != 0) {
    ResetStream(object);
    platform::PlayAudioBuffer(buffer, true);
  } else {
    platform::PlayAudioBuffer(buffer, loop);
  }
}

void BeginEcho(int object, elSoundObject& entry, bool loop) {
  ResetFrequency(object, -1);
  ResetPan(object, -1);
  ResetVolume(object, -1);
  entry.echoStep = 1;
  entry.echoTimer = 0;
  entry.echoLoop = loop ? 1 : 0;
  const int next = entry.nextMix >= 0 && entry.nextMix < kSoundMaxMixes ? entry.nextMix : 0;
  entry.echoPan = static_cast<float>(entry.pan[next]) / 100.0f;
  entry.sweepDir = (std::rand() % 2 == 1) ? 1 : -1;
}

void StartObject(int object, int which, bool loop) {
  elSoundObject* entry = UsedObject(object);
  if (!entry) return;
  if (which >= 0) {
    if (which >= entry->mixCount) return;
    StartBuffer(object, *entry, which, loop);
  } else {
    if (entry->echoStep >= 0 && which == -2) BeginEcho(object, *entry, loop);
    if (entry->nextMix < 0 || entry->nextMix >= entry->mixCount) entry->nextMix = 0;
    StartBuffer(object, *entry, entry->nextMix, loop);
    entry->nextMix += 1;
    if (entry->nextMix >= entry->mixCount) entry->nextMix = 0;
  }
  entry->looping = loop ? 1 : 0;
}

void StopBuffer(platform::AudioBuffer* buffer) {
  if (!buffer) return;
  platform::StopAudioBuffer(buffer);
  platform::SetAudioBufferPosition(buffer, 0);
}

void PauseBuffer(elSoundObject& entry, int index) {
  platform::AudioBuffer* buffer = BufferOf(entry, index);
  if (!buffer) return;
  if (platform::IsAudioBufferPlaying(buffer)) {
    entry.savedPosition[index] = platform::GetAudioBufferPosition(buffer);
    platform::StopAudioBuffer(buffer);
  } else {
    platform::SetAudioBufferPosition(buffer, entry.savedPosition[index]);
    // A stream resumes looping like it started, or its ring would run out.
    platform::PlayAudioBuffer(buffer, entry.looping == 1 || entry.stream.dataSize != 0);
  }
}

}  // namespace

void Play(int object, int which) { StartObject(object, which, false); }

void PlayLoop(int object, int which) { StartObject(object, which, true); }

void Stop(int object, int which) {
  elSoundObject* entry = UsedObject(object);
  if (!entry) return;
  if (which >= 0) {
    StopBuffer(BufferOf(*entry, which));
    return;
  }
  if (entry->echoStep >= 0) entry->echoStep = 0;
  for (int i = 0; i < entry->mixCount; ++i) StopBuffer(BufferOf(*entry, i));
}

void Pause(int object, int which) {
  elSoundObject* entry = UsedObject(object);
  if (!entry) return;
  if (which >= 0) {
    PauseBuffer(*entry, which);
    return;
  }
  for (int i = 0; i < entry->mixCount; ++i) PauseBuffer(*entry, i);
}

}  // namespace elSound
