// The audio front: the device, and the buffers and their settings under the
// device lock.
#include "platform/audio.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

#include "platform/audio_device.h"
#include "platform/audio_mixer.h"
#include "platform/audio_ramps.h"
#include "platform/audio_settings.h"
#include "platform/audio_state.h"
#include "platform/window.h"
#include "platform/program_identity.h"

namespace platform {
namespace {

// 256u << 20 is 268435456 bytes. CreateAudioBuffer refuses only sizes above it, so a request of
// exactly this many bytes still passes.
constexpr uint32_t kMaxBufferBytes = 256u << 20;


template <typename T>
T Clamp(T v, T lo, T hi) {
  return std::min(std::max(v, lo), hi);
}

// Opens the chosen backend in `format`; the device lock must not be held.
bool OpenBackend(bool headless, const AudioFormat& format) {
  if (headless) return !SharedAudioState().missingForTesting;
  return sdl::OpenAudio(format);
}

void CloseBackend(bool headless) {
  if (!headless) sdl::CloseAudio();
}

// With the lock held: a buffer that plays and is about to jump or go quiet
// leaves a tail fading out from where it was.
void LeaveTail(AudioState& s, const AudioBuffer& buffer) {
  if (s.open && buffer.playing) mixer::AddTail(s.tails, buffer, s.format.rate);
}

// With the lock held, after a change of gains.
void FollowGains(AudioState& s, AudioBuffer& buffer) {
  if (s.open && buffer.playing) {
    mixer::GlideToGains(buffer, s.format.rate);
  } else {
    mixer::SettleGains(buffer);
  }
}

}  // namespace

bool operator==(const AudioFormat& a, const AudioFormat& b) {
  return a.channels == b.channels && a.rate == b.rate && a.bits == b.bits;
}

bool IsValidAudioFormat(const AudioFormat& format) {
  return (format.channels == 1 || format.channels == 2) && (format.bits == 8 || format.bits == 16) &&
         format.rate >= 100 && format.rate <= 200000;
}

void UseHeadlessAudio(bool headless) { SharedAudioState().headlessSetting = headless ? 1 : 0; }

bool IsHeadlessAudio() {
  const int setting = SharedAudioState().headlessSetting;
  return setting < 0 ? IsHeadless() : setting == 1;
}

bool OpenAudioDevice() {
  AudioState& s = SharedAudioState();
  if (IsAudioDeviceOpen()) return true;
  const bool headless = IsHeadlessAudio();
  const AudioFormat format;
  {
    Guard guard(s.lock);
    s.format = format;  // before the device's thread can render
  }
  // Read before the lock: the settings file is read on its first question.
  const AudioMasterVolumes fromSettings = ReadAudioVolumeSettings();
  if (!OpenBackend(headless, format)) {
    // The audio system's own complaints are kept off standard error; this
    // one line says what it means for the player.
    if (!s.silenceReported) {
      s.silenceReported = true;
      Report("no sound device could be opened; the program runs silent\n");
    }
    return false;
  }
  Guard guard(s.lock);
  if (!s.volumesSetByProgram) ApplyVolumes(s, fromSettings, false);
  s.openHeadless = headless;
  s.open = true;
  return true;
}

// An output that plays through its own thread is faded to silence before it
// closes: the mix glides to 0 and the device is given two blocks to play it
// (within 100 ms, should it have stopped pulling).
void FadeBeforeClosing(AudioState& s) {
  uint64_t start;
  {
    Guard guard(s.lock);
    mixer::SetMasterGain(s.closingGain, 0.0f, s.format.rate, true);
    start = s.framesRendered;
  }
  const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
  while (std::chrono::steady_clock::now() < limit) {
    {
      Guard guard(s.lock);
      if (s.framesRendered >= start + 2 * kAudioBlockFrames) return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

void CloseAudioDevice() {
  AudioState& s = SharedAudioState();
  bool headless;
  {
    Guard guard(s.lock);
    if (!s.open) return;
    headless = s.openHeadless;
  }
  if (!headless) FadeBeforeClosing(s);
  {
    Guard guard(s.lock);
    s.open = false;
    // The tails belong to what was playing; they must not sound later.
    mixer::ClearTails(s.tails);
    // What still plays resumes in mid-sound when an output opens again.
    for (AudioBuffer* buffer : s.buffers) {
      if (buffer->playing && buffer->position != 0) mixer::FadeIn(*buffer, s.format.rate);
    }
    mixer::SetMasterGain(s.closingGain, 1.0f, s.format.rate, false);
  }
  CloseBackend(headless);
}

bool IsAudioDeviceOpen() {
  Guard guard(SharedAudioState().lock);
  return SharedAudioState().open;
}

bool SetAudioDeviceFormat(const AudioFormat& format) {
  AudioState& s = SharedAudioState();
  if (!IsValidAudioFormat(format)) return false;
  AudioFormat previous;
  bool headless;
  {
    Guard guard(s.lock);
    if (!s.open) return false;
    if (s.format == format) return true;
    previous = s.format;
    headless = s.openHeadless;
  }
  // The format changes only while the backend is closed, so the device's
  // thread never renders in a format it was not opened with.
  CloseBackend(headless);
  {
    Guard guard(s.lock);
    s.format = format;
    mixer::ClearTails(s.tails);  // rendered at the old rate
  }
  if (OpenBackend(headless, format)) return true;
  {
    Guard guard(s.lock);
    s.format = previous;
  }
  if (!OpenBackend(headless, previous)) {
    Guard guard(s.lock);
    s.open = false;  // neither format opens any more: the device is gone
  }
  return false;
}

AudioFormat AudioDeviceFormat() {
  Guard guard(SharedAudioState().lock);
  return SharedAudioState().open ? SharedAudioState().format : AudioFormat();
}

AudioBuffer* CreateAudioBuffer(const AudioFormat& format, uint32_t bytes) {
  AudioState& s = SharedAudioState();
  if (!IsValidAudioFormat(format) || bytes > kMaxBufferBytes) return nullptr;
  const uint32_t frames = bytes / static_cast<uint32_t>(format.BlockAlign());
  if (frames == 0) return nullptr;
  auto* buffer = new AudioBuffer;
  mixer::InitBuffer(*buffer, format, frames);
  Guard guard(s.lock);
  if (!s.open) {
    delete buffer;
    return nullptr;
  }
  s.buffers.push_back(buffer);
  return buffer;
}

void DestroyAudioBuffer(AudioBuffer* buffer) {
  if (buffer == nullptr) return;
  AudioState& s = SharedAudioState();
  {
    Guard guard(s.lock);
    auto it = std::find(s.buffers.begin(), s.buffers.end(), buffer);
    if (it == s.buffers.end()) return;
    s.buffers.erase(it);
    // Give back the locks the buffer still holds (taken by this thread).
    for (; buffer->lockCount > 0; --buffer->lockCount) s.lock.unlock();
  }
  delete buffer;
}

AudioFormat AudioBufferFormat(const AudioBuffer* buffer) {
  if (buffer == nullptr) return AudioFormat();
  return buffer->format;  // fixed at creation
}

uint32_t AudioBufferSize(const AudioBuffer* buffer) { return buffer == nullptr ? 0 : buffer->bytes; }

bool LockAudioBuffer(AudioBuffer* buffer, uint32_t offset, uint32_t bytes, AudioLock& lock) {
  lock = AudioLock();
  if (buffer == nullptr || bytes == 0 || offset >= buffer->bytes) return false;
  SharedAudioState().lock.lock();
  ++buffer->lockCount;
  bytes = std::min(bytes, buffer->bytes);
  lock.part1 = buffer->Bytes() + offset;
  lock.bytes1 = std::min(bytes, buffer->bytes - offset);
  if (lock.bytes1 < bytes) {
    lock.part2 = buffer->Bytes();
    lock.bytes2 = bytes - lock.bytes1;
  }
  return true;
}

void UnlockAudioBuffer(AudioBuffer* buffer, const AudioLock&) {
  if (buffer == nullptr) return;
  AudioState& s = SharedAudioState();
  Guard guard(s.lock);
  if (buffer->lockCount == 0) return;
  --buffer->lockCount;
  s.lock.unlock();  // the lock taken by LockAudioBuffer
}

void PlayAudioBuffer(AudioBuffer* buffer, bool looping) {
  if (buffer == nullptr) return;
  AudioState& s = SharedAudioState();
  Guard guard(s.lock);
  buffer->looping = looping;
  if (buffer->playing) return;
  buffer->playing = true;
  // From its first frame a sound begins as it was made; from anywhere else
  // it would begin with a jump.
  if (buffer->position == 0) {
    mixer::SettleGains(*buffer);
  } else {
    mixer::FadeIn(*buffer, s.format.rate);
  }
}

void StopAudioBuffer(AudioBuffer* buffer) {
  if (buffer == nullptr) return;
  AudioState& s = SharedAudioState();
  Guard guard(s.lock);
  LeaveTail(s, *buffer);
  buffer->playing = false;
  mixer::SettleGains(*buffer);
}

bool IsAudioBufferPlaying(const AudioBuffer* buffer) {
  if (buffer == nullptr) return false;
  Guard guard(SharedAudioState().lock);
  return buffer->playing;
}

uint32_t GetAudioBufferPosition(const AudioBuffer* buffer) {
  if (buffer == nullptr) return 0;
  Guard guard(SharedAudioState().lock);
  return static_cast<uint32_t>(buffer->position >> 32) * static_cast<uint32_t>(buffer->format.BlockAlign());
}

bool SetAudioBufferPosition(AudioBuffer* buffer, uint32_t bytes) {
  if (buffer == nullptr || bytes >= buffer->bytes) return false;
  Guard guard(SharedAudioState().lock);
  buffer->position = static_cast<uint64_t>(bytes / static_cast<uint32_t>(buffer->format.BlockAlign())) << 32;
  return true;
}

void SetAudioBufferVolume(AudioBuffer* buffer, int32_t millibels) {
  if (buffer == nullptr) return;
  AudioState& s = SharedAudioState();
  Guard guard(s.lock);
  buffer->volume = Clamp(millibels, kAudioVolumeSilent, kAudioVolumeFull);
  mixer::UpdateGains(*buffer);
  FollowGains(s, *buffer);
}

int32_t GetAudioBufferVolume(const AudioBuffer* buffer) {
  if (buffer == nullptr) return kAudioVolumeSilent;
  Guard guard(SharedAudioState().lock);
  return buffer->volume;
}

void SetAudioBufferPan(AudioBuffer* buffer, int32_t pan) {
  if (buffer == nullptr) return;
  AudioState& s = SharedAudioState();
  Guard guard(s.lock);
  buffer->pan = Clamp(pan, kAudioPanLeft, kAudioPanRight);
  mixer::UpdateGains(*buffer);
  FollowGains(s, *buffer);
}

int32_t GetAudioBufferPan(const AudioBuffer* buffer) {
  if (buffer == nullptr) return 0;
  Guard guard(SharedAudioState().lock);
  return buffer->pan;
}

void SetAudioBufferFrequency(AudioBuffer* buffer, uint32_t hz) {
  if (buffer == nullptr) return;
  Guard guard(SharedAudioState().lock);
  buffer->frequency = Clamp(hz, kAudioFrequencyMin, kAudioFrequencyMax);
}

uint32_t GetAudioBufferFrequency(const AudioBuffer* buffer) {
  if (buffer == nullptr) return 0;
  Guard guard(SharedAudioState().lock);
  return buffer->frequency;
}

void SetAudioDeviceMissingForTesting(bool missing) { SharedAudioState().missingForTesting = missing; }

void ResetAudioForTesting() {
  CloseAudioDevice();
  AudioState& s = SharedAudioState();
  Guard guard(s.lock);
  for (AudioBuffer* buffer : s.buffers) {
    for (; buffer->lockCount > 0; --buffer->lockCount) s.lock.unlock();
    delete buffer;
  }
  s.buffers.clear();
  s.music = nullptr;
  s.musicUser = nullptr;
  s.format = AudioFormat();
  mixer::ClearTails(s.tails);
  s.volumesSetByProgram = false;
  ApplyVolumes(s, AudioMasterVolumes(), false);
  s.limiter = mixer::Limiter();
  s.headlessSetting = -1;
  s.missingForTesting = false;
  s.silenceReported = false;
}

}  // namespace platform
