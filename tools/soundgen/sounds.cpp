// Every sound starts and ends at silence (short fades), so none clicks when
// it starts, stops or loops.
#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "synth.h"

namespace soundgen {
namespace {

// 8-bit WAV samples are unsigned with silence at 0x80, so the result runs from 1 to 255.
void Put8(Pcm& pcm, double v) {
  pcm.bytes.push_back(static_cast<uint8_t>(0x80 + std::lround(std::clamp(v, -1.0, 1.0) * 127.0)));
}

// Rises over the first `fade` seconds and falls over the last.
double Fade(double t, double length, double fade) {
  // The smallest of the three wins: with length 0.5 and fade 0.01, t = 0.005 gives 0.5 and t =
  // 0.25 gives 1. Past length the result turns negative, so callers keep their frame count within
  // the length they pass.
  return std::min({1.0, t / fade, (length - t) / fade});
}

}  // namespace

Pcm Tone() {
  Pcm pcm{1, 22050, 16, {}};
  const int frames = pcm.rate / 2;
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / pcm.rate;
    PutSample16(pcm, 0.5 * Fade(t, 0.5, 0.01) * std::sin(kTau * 440.0 * t));
  }
  return pcm;
}

Pcm Noise() {
  Pcm pcm{1, 11025, 8, {}};
  const int frames = pcm.rate * 3 / 10;
  NoiseSource white(0x2545F491u);
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / pcm.rate;
    Put8(pcm, 0.7 * Fade(t, 0.3, 0.005) * std::exp(-12.0 * t) * white.Next());
  }
  return pcm;
}

Pcm Chord() {
  Pcm pcm{2, 44100, 16, {}};
  const double notes[3] = {261.63, 329.63, 392.00};
  const double leftShare[3] = {0.8, 0.5, 0.2};  // low note left, high note right
  for (int i = 0; i < pcm.rate; ++i) {
    const double t = static_cast<double>(i) / pcm.rate;
    const double envelope = Fade(t, 1.0, 0.02) * std::exp(-2.0 * t);
    double left = 0, right = 0;
    for (int n = 0; n < 3; ++n) {
      const double v = std::sin(kTau * notes[n] * t);
      left += leftShare[n] * v;
      right += (1.0 - leftShare[n]) * v;
    }
    PutSample16(pcm, 0.45 * envelope * left);
    PutSample16(pcm, 0.45 * envelope * right);
  }
  return pcm;
}

Pcm Melody() {
  Pcm pcm{1, 22050, 16, {}};
  // Twelve notes of half a second, each faded in and out.
  const double notes[12] = {261.63, 329.63, 392.00, 523.25, 392.00, 329.63,
                            293.66, 349.23, 440.00, 587.33, 440.00, 349.23};
  const int noteFrames = pcm.rate / 2;
  for (double note : notes) {
    for (int i = 0; i < noteFrames; ++i) {
      const double t = static_cast<double>(i) / pcm.rate;
      const double envelope = Fade(t, 0.5, 0.01) * (0.6 + 0.4 * std::exp(-6.0 * t));
      PutSample16(pcm, 0.4 * envelope * (std::sin(kTau * note * t) + 0.25 * std::sin(2 * kTau * note * t)));
    }
  }
  return pcm;
}

}  // namespace soundgen
