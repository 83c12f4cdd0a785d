#pragma once
// Internal to the platform layer: the master volumes, gains over the
// sounds and over the music that glide to each new value over a few
// milliseconds. At 100 they are exactly 1 and leave the mix untouched.
namespace platform::mixer {

// A player's volume of 0 .. 100 (held to it) as a gain: the square of the
// fraction, so that each step sounds about as large as the next (50 is
// -12 dB); 0 is silence and 100 exactly 1.
float MasterGainOf(int percent);

struct MasterGain {
  float heard = 1.0f;
  float target = 1.0f;
  int rampFrames = 0;
  bool AtUnity() const { return rampFrames == 0 && heard == 1.0f; }
};

// A new gain: it glides from the heard one over the edge time at `rate`
// when `glide`, else it holds at once.
void SetMasterGain(MasterGain& gain, float target, int rate, bool glide);
// Multiplies `frames` stereo frames by the gain in place, moving it on.
void ScaleByMaster(MasterGain& gain, float* stereo, int frames);
// Adds `from` times the gain into `to`, moving it on.
void AddScaledByMaster(MasterGain& gain, const float* from, float* to, int frames);

}  // namespace platform::mixer
