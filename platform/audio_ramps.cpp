// The edges of a sound: glides of the gains, fades in from a start in
// mid-sound, and the fading tails of voices that stop.
#include "platform/audio_ramps.h"

#include <algorithm>

namespace platform::mixer {

int RampFrames(int rate) {
  // At 44100 Hz this gives 44100 * 4 / 1000 = 176 frames. The lower bound of 1 keeps the divisions
  // by `rampFrames` in MixGliding defined, and the upper bound keeps an edge inside the fixed
  // sample arrays.
  return std::clamp(rate * kRampMilliseconds / 1000, 1, kMaxRampFrames);
}

void SettleGains(AudioBuffer& buffer) {
  buffer.heardLeft = buffer.gainLeft;
  buffer.heardRight = buffer.gainRight;
  buffer.rampFrames = 0;
}

void GlideToGains(AudioBuffer& buffer, int rate) {
  // A glide already under way starts again at full length from the gains heard now, so repeated
  // changes never cause a jump.
  if (buffer.rampFrames == 0 && buffer.heardLeft == buffer.gainLeft && buffer.heardRight == buffer.gainRight) {
    return;
  }
  buffer.rampFrames = RampFrames(rate);
}

void FadeIn(AudioBuffer& buffer, int rate) {
  buffer.heardLeft = 0.0f;
  buffer.heardRight = 0.0f;
  buffer.rampFrames = RampFrames(rate);
}

bool MixGliding(AudioBuffer& buffer, uint64_t step, float* stereo, int frames) {
  frames = std::min({frames, buffer.rampFrames, kMaxRampFrames});
  if (frames <= 0) return true;
  // The samples at unit gain first, then each frame at its own gains.
  float plain[2 * kMaxRampFrames];
  std::fill(plain, plain + 2 * frames, 0.0f);
  // Unit gains leave the samples in their format's own steps. The heard gains below carry the
  // scale to full scale, so it is applied once. This call also advances the play position.
  const bool going = MixSpan(buffer, buffer.position, step, 1.0f, 1.0f, plain, frames);
  // The slope is worked out anew from what is left, so a glide split over blocks stays straight: 0
  // to 1 over 4 frames moves 0.25 a frame, and after 2 frames (0.5 left over 2) still 0.25.
  const float stepLeft = (buffer.gainLeft - buffer.heardLeft) / static_cast<float>(buffer.rampFrames);
  const float stepRight = (buffer.gainRight - buffer.heardRight) / static_cast<float>(buffer.rampFrames);
  for (int k = 0; k < frames; ++k) {
    const auto done = static_cast<float>(k + 1);
    stereo[2 * k] += plain[2 * k] * (buffer.heardLeft + stepLeft * done);
    stereo[2 * k + 1] += plain[2 * k + 1] * (buffer.heardRight + stepRight * done);
  }
  buffer.rampFrames -= frames;
  if (buffer.rampFrames == 0) {
    // Copying the gains drops the rounding error of the steps, so the equality test in
    // GlideToGains holds afterwards.
    SettleGains(buffer);
  } else {
    buffer.heardLeft += stepLeft * static_cast<float>(frames);
    buffer.heardRight += stepRight * static_cast<float>(frames);
  }
  return going;
}

void AddTail(AudioTails& tails, const AudioBuffer& buffer, int rate) {
  if (!buffer.playing || buffer.frames == 0 || rate <= 0) return;
  if (buffer.heardLeft == 0.0f && buffer.heardRight == 0.0f) return;  // silent already
  AudioTail* slot = &tails.tails[0];
  for (AudioTail& tail : tails.tails) {
    // A slot never used (0 of 0) counts as free just like one played out.
    if (tail.played >= tail.length) {
      slot = &tail;
      break;
    }
    if (tail.length - tail.played < slot->length - slot->played) slot = &tail;
  }
  const int frames = RampFrames(rate);
  // MixSpan adds to what is there, so an earlier tail must be cleared first. Frames past the end
  // of a buffer that does not loop then stay silent.
  std::fill(slot->samples.begin(), slot->samples.begin() + 2 * frames, 0.0f);
  // MixSpan advances a copy, which leaves the buffer's own cursor where it was.
  uint64_t position = buffer.position;
  MixSpan(buffer, position, StepOf(buffer, rate), buffer.heardLeft, buffer.heardRight, slot->samples.data(), frames);
  // From just under full to just over silence, one equal step a frame.
  const float scale = 1.0f / static_cast<float>(frames + 1);
  for (int k = 0; k < frames; ++k) {
    // With 4 frames the weights are 0.8, 0.6, 0.4 and 0.2.
    const float weight = static_cast<float>(frames - k) * scale;
    slot->samples[2 * k] *= weight;
    slot->samples[2 * k + 1] *= weight;
  }
  slot->length = frames;
  slot->played = 0;
}

void MixTails(AudioTails& tails, float* stereo, int frames) {
  for (AudioTail& tail : tails.tails) {
    if (tail.played >= tail.length) continue;
    const int n = std::min(frames, tail.length - tail.played);
    const float* from = tail.samples.data() + 2 * tail.played;
    // The gains and the fade are already in the stored samples, so they are added as they are.
    for (int i = 0; i < 2 * n; ++i) stereo[i] += from[i];
    tail.played += n;
  }
}

void ClearTails(AudioTails& tails) {
  for (AudioTail& tail : tails.tails) tail.length = tail.played = 0;
}

}  // namespace platform::mixer
