// The master volumes: the player's scale to a gain, and its glides.
#include "platform/audio_master.h"

#include <algorithm>

#include "platform/audio_ramps.h"

namespace platform::mixer {
namespace {

// Calls f(frame, gain) for each frame, the gain stepping evenly from the
// heard gain to the target over what is left of the glide.
template <typename F>
void EachFrameGain(MasterGain& gain, int frames, F f) {
  int k = 0;
  if (gain.rampFrames > 0) {
    const float step = (gain.target - gain.heard) / static_cast<float>(gain.rampFrames);
    const int n = std::min(frames, gain.rampFrames);
    for (; k < n; ++k) f(k, gain.heard + step * static_cast<float>(k + 1));
    gain.rampFrames -= n;
    gain.heard = gain.rampFrames == 0 ? gain.target : gain.heard + step * static_cast<float>(n);
  }
  for (; k < frames; ++k) f(k, gain.heard);
}

}  // namespace

float MasterGainOf(int percent) {
  const float fraction = static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f;
  return fraction * fraction;
}

void SetMasterGain(MasterGain& gain, float target, int rate, bool glide) {
  gain.target = target;
  if (glide && gain.heard != target) {
    gain.rampFrames = RampFrames(rate);
  } else {
    gain.heard = target;
    gain.rampFrames = 0;
  }
}

void ScaleByMaster(MasterGain& gain, float* stereo, int frames) {
  EachFrameGain(gain, frames, [stereo](int k, float g) {
    stereo[2 * k] *= g;
    stereo[2 * k + 1] *= g;
  });
}

void AddScaledByMaster(MasterGain& gain, const float* from, float* to, int frames) {
  EachFrameGain(gain, frames, [from, to](int k, float g) {
    to[2 * k] += from[2 * k] * g;
    to[2 * k + 1] += from[2 * k + 1] * g;
  });
}

}  // namespace platform::mixer
