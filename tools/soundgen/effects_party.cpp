// The princess's swing and her party's sounds. Pitched parts glide on
// exponential curves, which the ear hears as even sweeps.
#include "effects.h"
#include "synth.h"

namespace soundgen {
namespace {
constexpr int kRate = 22050;
constexpr double kPeak = -6.0;
// The dense ones (the launch's pulse, the saturated thud, the yelp's square
// voice) carry far more energy under the same peak: 3 dB lower they sound
// about as loud as the rest, and a fight's pile of them stays under the
// master bus's limit instead of pumping the music down.
constexpr double kDensePeak = -9.0;
}  // namespace

// NoiseSource through a resonant band that sweeps up and back down, shaped like
// the arc of the arm.
Pcm Swing() {
  Wave w(kRate, 0.28);
  NoiseSource noise(0x51A9u);
  Resonant band;
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = w.Time(i);
    const double arc = std::sin(kTau * 0.5 * t / 0.28);
    const double hz = 500.0 + 2600.0 * arc * arc;
    w.s[i] = band.Band(noise.Next(), hz, 2.5, kRate) * arc * arc;
  }
  return Finish(w, kPeak);
}

// A pulse that springs upwards with a fading wobble, and a breath of noise
// for the rush of air.
Pcm Launch() {
  Wave w(kRate, 0.4);
  NoiseSource noise(0x1A7Cu);
  Phase osc;
  OnePole air;
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = w.Time(i);
    const double wobble = 1.0 + 0.08 * std::sin(kTau * 28.0 * t) * Decay(t, 0.12);
    const double hz = 260.0 * std::pow(6.0, std::min(t / 0.3, 1.0)) * wobble;
    const double p = osc.Step(hz, kRate);
    const double tone = 0.6 * Pulse(p, hz / kRate, 0.3) + 0.4 * Sine(p);
    const double rush = air.Low(noise.Next(), 3000.0, kRate) * 0.5;
    w.s[i] = (tone * 0.7 + rush * Decay(t, 0.15)) * Envelope(t, 0.0, 0.01, 0.1, 0.4);
  }
  return Finish(w, kDensePeak);
}

// A low body that drops in pitch, a short noise crack on the attack, and a
// little drive to make it punch.
Pcm MemberHit() {
  Wave w(kRate, 0.3);
  NoiseSource noise(0x7E11u);
  Phase body;
  OnePole crack;
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = w.Time(i);
    const double hz = 55.0 + 170.0 * Decay(t, 0.035);
    const double thud = Sine(body.Step(hz, kRate)) * Decay(t, 0.09);
    const double snap = crack.Low(noise.Next(), 2500.0, kRate) * Decay(t, 0.012) * 1.6;
    w.s[i] = Saturate(thud + snap, 2.5);
  }
  return Finish(w, kDensePeak);
}

// A square voice falling a fifth and more with a quick vibrato, over a short
// crunch of low noise.
Pcm Hurt() {
  Wave w(kRate, 0.4);
  NoiseSource noise(0x4E27u);
  Phase osc;
  OnePole crunch;
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = w.Time(i);
    const double hz = KeyHz(81.0 - 16.0 * std::min(t / 0.3, 1.0)) * (1.0 + 0.03 * std::sin(kTau * 22.0 * t));
    const double voice = Pulse(osc.Step(hz, kRate), hz / kRate, 0.5) * Envelope(t, 0.0, 0.005, 0.15, 0.4);
    const double grit = crunch.Low(noise.Next(), 1200.0, kRate) * Decay(t, 0.05);
    w.s[i] = 0.55 * voice + 0.8 * grit;
  }
  return Finish(w, kDensePeak);
}

// A bright three-note rising call (a fourth, then a third), the last note
// held with a touch of vibrato, on a triangle and pulse blend.
Pcm Call() {
  Wave w(kRate, 0.55);
  const double keys[3] = {76.0, 81.0, 85.0};  // E5, A5, C#6
  const double starts[3] = {0.0, 0.09, 0.18};
  Phase osc;
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = w.Time(i);
    const int note = t < starts[1] ? 0 : t < starts[2] ? 1 : 2;
    const double since = t - starts[note];
    const double vibrato = note == 2 ? 1.0 + 0.012 * std::sin(kTau * 6.5 * since) * std::min(since / 0.1, 1.0) : 1.0;
    const double hz = KeyHz(keys[note]) * vibrato;
    const double p = osc.Step(hz, kRate);
    const double voice = 0.6 * Triangle(p) + 0.4 * Pulse(p, hz / kRate, 0.25);
    const double level = note == 2 ? Envelope(t, starts[2], 0.005, 0.2, 0.55) : 0.5 + 0.5 * Decay(since, 0.05);
    w.s[i] = voice * level;
  }
  return Finish(w, kPeak);
}

}  // namespace soundgen
