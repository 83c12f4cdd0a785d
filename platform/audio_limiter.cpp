// The master bus limiter: a look-ahead gain within each block, a hold and a
// linear recovery, and a soft knee for what the gain could not anticipate.
#include "platform/audio_limiter.h"

#include <algorithm>
#include <cmath>

#include "platform/audio_device.h"

namespace platform::mixer {
namespace {

// The gain falls from 1 to 0 in 2 ms at the steepest: a peak of twice the
// threshold is met by a ramp of about 1 ms.
constexpr float kAttackMilliseconds = 2.0f;
constexpr float kHoldMilliseconds = 15.0f;
// From 0 back to 1 in 40 ms: from a halving in 20 ms.
constexpr float kReleaseMilliseconds = 40.0f;
// The knee's ceiling, under the largest 16-bit sample, so that even a far
// overload never reaches the value a clip would give.
constexpr float kCeiling = 32766.0f / 32768.0f;

}  // namespace

float SoftKnee(float v) {
  const float size = std::fabs(v);
  if (!(size > kLimiterThreshold)) return v;
  const float room = kCeiling - kLimiterThreshold;
  const float bent = kLimiterThreshold + room * std::tanh((size - kLimiterThreshold) / room);
  return v < 0.0f ? -bent : bent;
}

void Limit(Limiter& limiter, float* stereo, int frames, int rate) {
  frames = std::min(frames, kAudioBlockFrames);
  if (frames <= 0 || rate <= 0) return;
  float peak = 0.0f;
  for (int i = 0; i < 2 * frames; ++i) peak = std::max(peak, std::fabs(stereo[i]));
  if (limiter.gain == 1.0f && peak <= 1.0f) return;  // at rest: untouched
  const float msFrames = static_cast<float>(rate) / 1000.0f;
  const float attackStep = 1.0f / (kAttackMilliseconds * msFrames);
  const float releaseStep = 1.0f / (kReleaseMilliseconds * msFrames);
  const int hold = static_cast<int>(kHoldMilliseconds * msFrames);

  // Backwards: the gain each frame needs, ramped down ahead of each peak.
  float wanted[kAudioBlockFrames];
  float next = 1.0f;
  for (int i = frames - 1; i >= 0; --i) {
    const float size = std::max(std::fabs(stereo[2 * i]), std::fabs(stereo[2 * i + 1]));
    const float need = size > kLimiterThreshold ? kLimiterThreshold / size : 1.0f;
    next = std::min(need, next + attackStep);
    wanted[i] = next;
  }
  // Forwards: never steeper than the attack going down (a peak at the start
  // of the block meets the gain on its way), hold, then recover.
  float gain = limiter.gain;
  int holdFrames = limiter.holdFrames;
  for (int i = 0; i < frames; ++i) {
    if (wanted[i] <= gain) {
      // A peak reaches the gain: follow it down, and hold once it passes.
      gain = std::max(wanted[i], gain - attackStep);
      holdFrames = hold;
    } else if (holdFrames > 0) {
      --holdFrames;
    } else {
      gain = std::min(wanted[i], gain + releaseStep);
    }
    stereo[2 * i] = SoftKnee(stereo[2 * i] * gain);
    stereo[2 * i + 1] = SoftKnee(stereo[2 * i + 1] * gain);
  }
  limiter.gain = gain;
  limiter.holdFrames = holdFrames;
}

}  // namespace platform::mixer
