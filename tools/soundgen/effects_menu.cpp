// The menu's small sounds: short pulse-wave notes with quick decays, quieter
// than the game's so that moving through a menu never tires the ear.
#include "effects.h"
#include "synth.h"

#include <initializer_list>
#include <vector>

namespace soundgen {
namespace {

constexpr int kRate = 44100;
constexpr double kPeak = -9.0;

// A soft square note: key, start and length in seconds, a fast attack and
// an exponential fall.
double Note(double t, double key, double start, double length, Phase& osc) {
  if (t < start || t > start + length) return 0;
  const double hz = KeyHz(key);
  const double phase = osc.Step(hz, kRate);
  const double body = 0.5 * Pulse(phase, hz / kRate, 0.5) + 0.5 * Triangle(phase);
  return body * Envelope(t, start, 0.003, length * 0.5, start + length) * Decay(t - start, length * 0.6);
}

Pcm Notes(double seconds, std::initializer_list<double> keys, double spacing, double length) {
  Wave w(kRate, seconds);
  std::vector<Phase> phases(keys.size());
  OnePole soft;  // takes the edge off the square's highest harmonics
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = w.Time(i);
    size_t n = 0;
    double v = 0;
    for (double key : keys) {
      v += Note(t, key, spacing * static_cast<double>(n), length, phases[n]);
      ++n;
    }
    w.s[i] = soft.Low(v, 5000.0, kRate);
  }
  return Finish(w, kPeak);
}

}  // namespace

Pcm MenuMove() { return Notes(0.06, {88.0}, 0.0, 0.055); }                   // E6
Pcm MenuSelect() { return Notes(0.22, {81.0, 88.0}, 0.06, 0.16); }          // A5, E6
Pcm MenuBack() { return Notes(0.18, {79.0, 74.0}, 0.06, 0.12); }            // G5, D5

// Two bells, a falling fourth, held softly.
Pcm Pause() {
  Wave w(kRate, 0.45);
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = w.Time(i);
    for (int n = 0; n < 2; ++n) {
      const double s = t - 0.1 * n;
      if (s < 0) continue;
      const double hz = KeyHz(n == 0 ? 84.0 : 79.0);
      w.s[i] += (std::sin(kTau * hz * s) + 0.3 * std::sin(kTau * 2.0 * hz * s) * Decay(s, 0.05)) *
                Decay(s, 0.14) * std::min(1.0, s / 0.003);
    }
  }
  return Finish(w, kPeak);
}

}  // namespace soundgen
