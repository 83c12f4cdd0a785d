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
  // The gains heard now, in the same units. They equal the gains above
  // except for the few milliseconds after a change of volume or pan while
  // playing, or after a start in mid-sound, when they glide towards them
  // over the next `rampFrames` output frames.
  float heardLeft = 0.0f;
  float heardRight = 0.0f;
  int rampFrames = 0;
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
// loop stops after its last frame and returns to position 0. Once its
// heard gains have reached its gains, every frame is the sample times the
// gain, whatever glided before.
void MixBuffer(AudioBuffer& buffer, float* stereo, int frames, int outputRate);

// The position step of one output frame at `outputRate`, 32.32 fixed point.
uint64_t StepOf(const AudioBuffer& buffer, int outputRate);
// Adds `count` frames of the buffer's samples from `position` times fixed
// gains (in the units of gainLeft) into `stereo`, advancing `position` (the
// buffer itself is left as it is). False when a buffer that does not loop
// ran past its end; the frames after the end add nothing.
bool MixSpan(const AudioBuffer& buffer, uint64_t& position, uint64_t step, float gainLeft, float gainRight,
             float* stereo, int count);

// Writes `frames` frames of the mix in `output`'s format: mono takes the
// mean of the two sides; every sample is clipped to the format's range.
void ConvertMix(const float* stereo, int frames, const AudioFormat& output, uint8_t* out);

}  // namespace mixer
}  // namespace platform
