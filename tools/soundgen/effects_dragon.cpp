// The dragon's voice and body. Its voice is a saw whose pitch wanders with
// filtered noise (a throat is never steady), shaped by two formant bands
// and driven into a soft clip for the growl.
#include "effects.h"
#include "synth.h"

namespace soundgen {
namespace {

constexpr int kRate = 22050;
constexpr double kPeak = -6.0;

struct Throat {
  NoiseSource jitterNoise{0xD4A6u};
  NoiseSource breathNoise{0xB4EAu};
  OnePole jitter;
  Phase osc;
  Resonant low, high;
  OnePole breath;

  // One sample of the voice at `hz` with `rough` pitch wobble and formants
  // at `f1`, `f2` Hz.
  double Next(double hz, double rough, double f1, double f2) {
    const double wander = jitter.Low(jitterNoise.Next(), 30.0, kRate) * 6.0;
    const double pitch = hz * (1.0 + rough * wander);
    const double p = osc.Step(pitch, kRate);
    const double source = Saw(p, pitch / kRate) + 0.3 * breath.Low(breathNoise.Next(), 2000.0, kRate);
    return low.Band(source, f1, 4.0, kRate) + 0.6 * high.Band(source, f2, 5.0, kRate) + 0.25 * source;
  }
};

}  // namespace

// A deep roar: the pitch climbs from 60 to 95 Hz, holds and sinks, the
// mouth opening (formants rising) as it swells.
Pcm DragonRoar() {
  Wave w(kRate, 1.5);
  Throat throat;
  OnePole rumble;
  NoiseSource noise(0x60A2u);
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = w.Time(i);
    const double shape = std::sin(kTau * 0.5 * std::min(t / 1.4, 1.0));
    const double hz = 60.0 + 35.0 * shape;
    const double voice = throat.Next(hz, 0.08, 350.0 + 300.0 * shape, 900.0 + 500.0 * shape);
    const double chest = rumble.Low(noise.Next(), 150.0, kRate) * 3.0;
    w.s[i] = Saturate(voice * 0.7 + chest, 2.0) * Envelope(t, 0.0, 0.18, 0.45, 1.5);
  }
  return Finish(w, kPeak);
}

// A heavy flap: a low push of air with a fast attack, a thump of the wing
// against it, and a lighter rustle as it comes back.
Pcm WingBeat() {
  Wave w(kRate, 0.5);
  NoiseSource noise(0x3F1Au);
  Resonant air;
  Phase body;
  OnePole rustle;
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = w.Time(i);
    const double push = air.Low(noise.Next(), 350.0 + 250.0 * Decay(t, 0.05), 1.5, kRate) *
                        Envelope(t, 0.0, 0.025, 0.2, 0.3) * 2.5;
    const double thump = Sine(body.Step(45.0 + 40.0 * Decay(t, 0.03), kRate)) * Decay(t, 0.07);
    const double back = rustle.Low(noise.Next(), 1500.0, kRate) * Envelope(t, 0.24, 0.06, 0.16, 0.5) * 0.35;
    w.s[i] = Saturate(push + thump + back, 1.5);
  }
  return Finish(w, kPeak);
}

// A hurt cry: high and strained, rising sharply then breaking downwards,
// with a fast wide vibrato.
Pcm DragonHurt() {
  Wave w(kRate, 0.8);
  Throat throat;
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = w.Time(i);
    const double rise = t < 0.18 ? t / 0.18 : Decay(t - 0.18, 0.35);
    const double hz = (180.0 + 260.0 * rise) * (1.0 + 0.04 * std::sin(kTau * 11.0 * t));
    const double voice = throat.Next(hz, 0.04, 800.0 + 400.0 * rise, 2200.0);
    w.s[i] = Saturate(voice, 2.5) * Envelope(t, 0.0, 0.03, 0.35, 0.8);
  }
  return Finish(w, kPeak);
}

// The fall: a deep boom and a first impact, a second heavier impact as the
// body lands, and stones rattling down after it.
Pcm DragonFall() {
  Wave w(kRate, 1.7);
  NoiseSource noise(0xFA11u);
  NoiseSource scatter(0x5CA7u);
  OnePole crash, debris;
  Phase boom1, boom2;
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = w.Time(i);
    double v = Sine(boom1.Step(32.0 + 50.0 * Decay(t, 0.08), kRate)) * Decay(t, 0.35);
    if (t > 0.32) {
      const double s = t - 0.32;
      v += 1.2 * Sine(boom2.Step(28.0 + 55.0 * Decay(s, 0.06), kRate)) * Decay(s, 0.5);
      v += crash.Low(noise.Next(), 200.0 + 2500.0 * Decay(s, 0.12), kRate) * Decay(s, 0.3) * 1.4;
    } else {
      v += crash.Low(noise.Next(), 1500.0, kRate) * Decay(t, 0.06) * 0.8;
    }
    // Stones: sparse clicks, ever fewer.
    const double chance = 0.004 * Decay(std::max(t - 0.4, 0.0), 0.5);
    const double hit = t > 0.4 && scatter.Next() > 1.0 - 2.0 * chance ? 1.0 : 0.0;
    v += debris.Low(hit * 6.0, 1800.0, kRate) * 0.5;
    w.s[i] = Saturate(v, 1.8);
  }
  return Finish(w, kPeak);
}

// A warning: two detuned pulses rising an octave with a fast tremolo, a
// shimmer above them, cut off sharply so the attack that follows is heard.
Pcm Tell() {
  constexpr int kHighRate = 44100;
  Wave w(kHighRate, 0.55);
  Phase a, b, shine;
  OnePole soft;
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = w.Time(i);
    const double hz = 520.0 * std::pow(2.0, std::min(t / 0.45, 1.0));
    const double tremolo = 0.7 + 0.3 * std::sin(kTau * 18.0 * t);
    const double v = Pulse(a.Step(hz, kHighRate), hz / kHighRate, 0.5) +
                     Pulse(b.Step(hz * 1.007, kHighRate), hz / kHighRate, 0.25);
    const double high = Sine(shine.Step(hz * 4.0, kHighRate)) * 0.25;
    w.s[i] = (soft.Low(0.4 * v, 6000.0, kHighRate) + high) * tremolo * Envelope(t, 0.0, 0.06, 0.06, 0.55);
  }
  return Finish(w, kPeak);
}

}  // namespace soundgen
