#pragma once
// Internal to the platform layer: the state the audio front (audio.cpp)
// and the render of each block (audio_render.cpp) share, under the device
// lock.
#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_device.h"
#include "platform/audio_limiter.h"
#include "platform/audio_master.h"
#include "platform/audio_mixer.h"
#include "platform/audio_ramps.h"

namespace platform {

struct AudioState {
  // The device lock. Recursive, so that a caller holding a buffer locked
  // may still change settings; the device's thread takes it per block.
  std::recursive_mutex lock;
  int headlessSetting = -1;  // -1: follow the window layer
  bool missingForTesting = false;
  bool silenceReported = false;  // said once that no device could be opened
  bool open = false;
  bool openHeadless = false;  // the backend chosen when the device opened
  AudioFormat format;
  std::vector<AudioBuffer*> buffers;
  AudioMusicRender music = nullptr;
  void* musicUser = nullptr;
  // One block of the floating-point stereo mix, and one of the music
  // alone while its own volume is not 1, kept here so that rendering never
  // allocates.
  std::array<float, 2 * kAudioBlockFrames> mix{};
  std::array<float, 2 * kAudioBlockFrames> musicMix{};
  mixer::AudioTails tails;
  // Set by SetAudioMasterVolumes; until then the settings file decides.
  bool volumesSetByProgram = false;
  AudioMasterVolumes volumes;
  mixer::MasterGain masterGain;
  mixer::MasterGain musicGain;
  // Falls to silence while an output closes, so the output ends in a fade.
  mixer::MasterGain closingGain;
  mixer::Limiter limiter;
  uint64_t framesRendered = 0;  // by RenderAudio since the program started
};



AudioState& SharedAudioState();

using Guard = std::lock_guard<std::recursive_mutex>;

// With the lock held: the master gains follow `volumes`, gliding when
// `glide` (the device plays).
void ApplyVolumes(AudioState& s, const AudioMasterVolumes& volumes, bool glide);

}  // namespace platform
