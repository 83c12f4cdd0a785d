// Sounds of the rooms: defeating an enemy, picking an item up, walking into
// the next room, an archer's arrow. Bells are a sine with a few inharmonic
// partials that die away faster than the fundamental.
#include "effects.h"
#include "synth.h"

namespace soundgen {
namespace {
constexpr double kPeak = -6.0;

// A small bell at `hz`: the partials of a struck bar, the higher ones
// shorter, starting `at` seconds in.
double Bell(double t, double at, double hz, double length) {
  if (t < at) return 0;
  const double s = t - at;
  const double ratios[4] = {1.0, 2.76, 5.40, 8.93};
  const double levels[4] = {1.0, 0.45, 0.22, 0.1};
  double v = 0;
  for (int k = 0; k < 4; ++k) v += levels[k] * std::sin(kTau * hz * ratios[k] * s) * Decay(s, length / (1 + 1.5 * k));
  return v * std::min(1.0, s / 0.002);
}

}  // namespace

// A pop (a quick downward blip with a puff of noise), then a sparkle of
// four bell notes climbing a major chord.
Pcm EnemyDefeat() {
  constexpr int kRate = 44100;
  Wave w(kRate, 0.65);
  NoiseSource noise(0xDEF3u);
  Phase pop;
  OnePole puff;
  const double sparkle[4] = {84.0, 88.0, 91.0, 96.0};  // C6 E6 G6 C7
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = w.Time(i);
    const double blip = Sine(pop.Step(300.0 + 900.0 * Decay(t, 0.02), kRate)) * Decay(t, 0.05);
    const double air = puff.Low(noise.Next(), 4000.0, kRate) * Decay(t, 0.03);
    double bells = 0;
    for (int n = 0; n < 4; ++n) bells += Bell(t, 0.06 + 0.055 * n, KeyHz(sparkle[n]), 0.18);
    w.s[i] = 0.9 * blip + 0.6 * air + 0.45 * bells;
  }
  return Finish(w, kPeak);
}

// Two bright bells a fifth and an octave apart, the second ringing on.
Pcm Item() {
  constexpr int kRate = 44100;
  Wave w(kRate, 0.7);
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = w.Time(i);
    w.s[i] = 0.8 * Bell(t, 0.0, KeyHz(86.0), 0.12) + Bell(t, 0.08, KeyHz(93.0), 0.28) +
             0.5 * Bell(t, 0.08, KeyHz(98.0), 0.2);
  }
  return Finish(w, kPeak);
}

// Low noise swelling through a slowly opening filter, and a soft footstep
// as it settles.
Pcm RoomChange() {
  constexpr int kRate = 22050;
  Wave w(kRate, 0.45);
  NoiseSource noise(0x2007u);
  Resonant band;
  Phase step;
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = w.Time(i);
    const double swell = std::sin(kTau * 0.5 * std::min(t / 0.4, 1.0));
    const double air = band.Band(noise.Next(), 300.0 + 900.0 * swell, 1.2, kRate) * swell;
    const double foot = t > 0.28 ? Sine(step.Step(90.0 + 60.0 * Decay(t - 0.28, 0.02), kRate)) * Decay(t - 0.28, 0.04) : 0;
    w.s[i] = 0.8 * air + 0.5 * foot;
  }
  return Finish(w, -8.0);
}

// A plucked string (a noise burst circulating in a delay line tuned to the
// string, averaged so it rings and dulls), then the arrow's short hiss
// through the air, softer than the string.
Pcm Arrow() {
  constexpr int kRate = 22050;
  Wave w(kRate, 0.45);
  NoiseSource noise(0xA770u);
  const int period = kRate / 196;  // G3
  std::vector<double> line(static_cast<size_t>(period));
  for (double& v : line) v = noise.Next();
  Resonant hiss;
  size_t at = 0;
  double previous = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = w.Time(i);
    const double v = line[at];
    const double next = 0.5 * (v + line[(at + 1) % line.size()]) * 0.996;
    line[at] = next;
    at = (at + 1) % line.size();
    const double string = 0.7 * v + 0.3 * previous;
    previous = v;
    const double flight = hiss.Band(noise.Next(), 2500.0 - 1200.0 * std::min(t / 0.4, 1.0), 6.0, kRate) *
                          Envelope(t, 0.03, 0.08, 0.25, 0.42);
    w.s[i] = string * Decay(t, 0.15) + 0.25 * flight;
  }
  return Finish(w, kPeak);
}

}  // namespace soundgen
