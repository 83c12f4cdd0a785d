#pragma once
// Internal to the platform layer: the mixer proper, pure code without a
// device or a lock (its callers hold the device lock). It adds buffers into
// a floating-point stereo mix, where 1.0 is full scale, and turns the mix
// into the device's sample format.
#include <cstdint>
#include <vector>

#include "platform/audio.h"

namespace platform {

struct AudioBuffer {
  AudioFormat format;
  uint32_t frames = 0;
  uint32_t bytes = 0;
  // The samples, held as 16-bit words so that 16-bit samples are read
  // aligned; 8-bit samples are the same storage seen as bytes.
  std::vector<int16_t> storage;
  // Play position in frames, 32.32 fixed point: the fraction carries the
  // resampling phase from one block to the next.
  uint64_t position = 0;
  bool playing = false;
  bool looping = false;
  int32_t volume = 0;
  int32_t pan = 0;
  uint32_t frequency = 0;
  // Per-side gains from volume and pan, scaled so that one sample step of
  // the buffer's format becomes its share of full scale.
  float gainLeft = 0.0f;
  float gainRight = 0.0f;
  int lockCount = 0;  // LockAudioBuffer calls not yet unlocked

  uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(storage.data()); }
  const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(storage.data()); }
};

namespace mixer {

// 10^(mB / 2000) for mB above -10000, exactly 0 at -10000 and below.
float GainOf(int32_t millibels);
// Recomputes gainLeft and gainRight after a change of volume or pan.
void UpdateGains(AudioBuffer& buffer);
// Sets up a new buffer: silence, stopped at 0, volume 0, pan 0, its own rate.
void InitBuffer(AudioBuffer& buffer, const AudioFormat& format, uint32_t frames);

// Adds `frames` frames of a playing buffer into `stereo` (interleaved left,
// right) at `outputRate`, advancing its position. A buffer that does not
// loop stops after its last frame and returns to position 0.
void MixBuffer(AudioBuffer& buffer, float* stereo, int frames, int outputRate);

// Writes `frames` frames of the mix in `output`'s format: mono takes the
// mean of the two sides; every sample is clipped to the format's range.
void ConvertMix(const float* stereo, int frames, const AudioFormat& output, uint8_t* out);

}  // namespace mixer
}  // namespace platform
