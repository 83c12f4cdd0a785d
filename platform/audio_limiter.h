#pragma once
// Internal to the platform layer: the limiter on the master bus. At rest it
// does nothing: a block with no sample past full scale is left bit for bit
// as it was. A sample past full scale wakes it: a gain, shared by both
// sides so that the stereo picture holds, brings every peak above the
// threshold down to it. The gain looks ahead within the block to ramp
// down before a peak, holds for a while after the last one (so that it
// does not ripple with the waveform of a low tone), then recovers in a few
// tens of milliseconds, and rests once it is back at 1. A peak at the very
// start of a block, which the gain could not see coming, is bent by a soft
// knee into the range left above the threshold instead of being clipped.
namespace platform::mixer {

constexpr float kLimiterThreshold = 0.70794578f;  // -3 dBFS

struct Limiter {
  float gain = 1.0f;
  int holdFrames = 0;  // frames left before the gain may rise again
};

// Limits `frames` interleaved stereo frames of the mix at `rate` in place.
void Limit(Limiter& limiter, float* stereo, int frames, int rate);

// The soft knee alone: the identity up to the threshold, then a curve that
// leaves the identity smoothly and approaches (never reaches) full scale.
float SoftKnee(float v);

}  // namespace platform::mixer
