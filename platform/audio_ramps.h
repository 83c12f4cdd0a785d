#pragma once
// Internal to the platform layer: the edges of a sound. A voice never
// jumps: a change of volume or pan while it plays glides to the new gains,
// a start in mid-sound rises from silence, and a voice that stops (or
// jumps, or is destroyed) while it plays leaves a short tail that fades
// out from where it was. Each edge lasts a few milliseconds; once it is
// over the mix is exactly what it would have been without it, and play
// cursors are never moved by it.
#include <array>
#include <cstdint>

#include "platform/audio_mixer.h"

namespace platform::mixer {

constexpr int kRampMilliseconds = 4;
constexpr int kMaxRampFrames = 1024;  // 4 ms at the highest device rate fits

// Output frames an edge lasts at `rate`: 4 ms, at least 1.
int RampFrames(int rate);

// The heard gains become the gains at once (nothing glides).
void SettleGains(AudioBuffer& buffer);
// After a change of gains while the buffer plays: the heard gains glide
// from where they are now to the new gains over RampFrames(rate) frames.
void GlideToGains(AudioBuffer& buffer, int rate);
// A start in mid-sound: the heard gains rise from 0 to the gains.
void FadeIn(AudioBuffer& buffer, int rate);
// Mixes the first `frames` (at most rampFrames) frames of a gliding buffer
// from its position, the gains moving by equal steps each frame, and moves
// the glide on. False when a buffer that does not loop ran past its end.
bool MixGliding(AudioBuffer& buffer, uint64_t step, float* stereo, int frames);

// Fading tails of voices that stopped sounding. They are rendered when the
// voice stops (so the buffer may change or be destroyed right after) and
// added to the following blocks; the pool is fixed so the device's thread
// never allocates.
struct AudioTail {
  std::array<float, 2 * kMaxRampFrames> samples{};
  int length = 0;
  int played = 0;
};
constexpr int kMaxAudioTails = 64;
struct AudioTails {
  std::array<AudioTail, kMaxAudioTails> tails;
};

// Renders the next RampFrames(rate) frames of a playing buffer, from its
// position at its heard gains, fading linearly to silence, as a tail. With
// every slot busy the tail nearest its end gives way.
void AddTail(AudioTails& tails, const AudioBuffer& buffer, int rate);
// Adds the tails' next `frames` frames into `stereo`, moving them on.
void MixTails(AudioTails& tails, float* stereo, int frames);
void ClearTails(AudioTails& tails);

}  // namespace platform::mixer
