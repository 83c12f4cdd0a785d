#pragma once
// The building blocks of the game's sound effects: a mono wave of doubles
// that a sound is written into sample by sample, a seeded noise source,
// oscillators that keep their phase, simple filters, and the last step that
// levels a wave and turns it into 16-bit PCM. Everything is computed from
// fixed seeds and formulas, so each run writes the same bytes.
#include <cmath>
#include <cstdint>
#include <vector>

#include "wav_file.h"

namespace soundgen {

constexpr double kTau = 6.283185307179586;

struct Wave {
  Wave(int rate, double seconds);
  int rate;
  std::vector<double> s;
  size_t size() const { return s.size(); }
  double Time(size_t i) const { return static_cast<double>(i) / rate; }
};

// White noise in -1..1 from a linear congruential generator.
class NoiseSource {
 public:
  explicit NoiseSource(uint32_t seed) : seed_(seed) {}
  double Next();
 private:
  uint32_t seed_;
};

// A phase in [0, 1) that advances by frequency / rate each sample.
struct Phase {
  double p = 0;
  double Step(double hz, int rate);
};

double Sine(double phase);
double Triangle(double phase);
// Band-limited (polyBLEP) saw and pulse; dt is the phase step of this sample.
double Saw(double phase, double dt);
double Pulse(double phase, double dt, double duty);

// One-pole filters: cutoffs in Hz, changeable every sample.
struct OnePole {
  double y = 0;
  double Low(double x, double hz, int rate);
  double High(double x, double hz, int rate);
 private:
  double low_ = 0;
};

// A state-variable filter with resonance q (0.5 gentle .. 10 ringing).
struct Resonant {
  double low = 0, band = 0;
  double Band(double x, double hz, double q, int rate);
  double Low(double x, double hz, double q, int rate);
 private:
  void Run(double x, double hz, double q, int rate);
};

// exp(-t / tau): a decay that falls to 37 % after tau seconds.
inline double Decay(double t, double tau) { return std::exp(-t / tau); }
// 0 before `start`, rises over `attack`, holds, then falls to 0 at `end`
// over `release`, with smooth (raised cosine) edges.
double Envelope(double t, double start, double attack, double release, double end);
// A soft clip that keeps small signals as they are.
inline double Saturate(double x, double drive) { return std::tanh(x * drive) / std::tanh(drive); }
// MIDI key to Hz (69 = 440 Hz).
inline double KeyHz(double key) { return 440.0 * std::pow(2.0, (key - 69.0) / 12.0); }

// Appends one 16-bit sample of `v` (clipped to -1..1) to `pcm`.
void PutSample16(Pcm& pcm, double v);

// Removes any DC, fades the first and last few milliseconds to silence,
// scales the peak to `peakDb` dBFS and writes 16-bit mono PCM.
Pcm Finish(Wave wave, double peakDb);

}  // namespace soundgen
