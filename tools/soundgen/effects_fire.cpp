// Fire, wind and armour. Fire is low-passed noise whose loudness flickers
// with a slower noise, plus crackles: single bright clicks at random times.
#include "effects.h"
#include "synth.h"

#include <algorithm>

namespace soundgen {
namespace {

constexpr int kRate = 22050;
constexpr double kPeak = -6.0;

struct Fire {
  NoiseSource body{0xF1A3u};
  NoiseSource flicker{0xC0A1u};
  NoiseSource crackle{0xC4A7u};
  OnePole tone, wobble, pop;
  Resonant roar;

  // One sample of fire whose brightness is `hz`; `crackles` is the chance
  // of a crackle per sample.
  double Next(double hz, double crackles) {
    const double level = 0.6 + 0.4 * std::clamp(wobble.Low(flicker.Next(), 12.0, kRate) * 8.0, -1.0, 1.0);
    const double n = body.Next();
    const double rush = tone.Low(n, hz, kRate) + 0.5 * roar.Band(n, hz * 0.35, 1.5, kRate);
    const double click = crackle.Next() > 1.0 - 2.0 * crackles ? crackle.Next() * 4.0 : 0.0;
    return rush * level + 0.3 * pop.Low(click, 5000.0, kRate);
  }
};

}  // namespace

// A breath of fire: it bursts out, roars on with a flickering body and
// crackles, and dies down.
Pcm Flame() {
  Wave w(kRate, 1.5);
  Fire fire;
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = w.Time(i);
    const double hz = 900.0 + 1400.0 * Decay(t, 0.15);
    w.s[i] = fire.Next(hz, 0.002) * Envelope(t, 0.0, 0.05, 0.35, 1.5);
  }
  return Finish(w, kPeak);
}

// A fireball thrown: a rising whoosh of fire and a low "fwoom" under it.
Pcm Fireball() {
  Wave w(kRate, 0.6);
  Fire fire;
  Phase low;
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = w.Time(i);
    const double rise = std::min(t / 0.2, 1.0);
    const double whoosh = fire.Next(400.0 + 2000.0 * rise, 0.001) * Envelope(t, 0.0, 0.04, 0.4, 0.6);
    const double fwoom = Sine(low.Step(70.0 + 60.0 * rise, kRate)) * Envelope(t, 0.0, 0.02, 0.3, 0.45);
    w.s[i] = Saturate(whoosh + 0.7 * fwoom, 1.5);
  }
  return Finish(w, kPeak);
}

// A fireball landing: a boom whose noise closes from bright to dark, a sub
// thump, and the fire crackling out.
Pcm Explosion() {
  Wave w(kRate, 1.1);
  Fire fire;
  NoiseSource noise(0xE8B1u);
  OnePole blast;
  Phase sub;
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = w.Time(i);
    const double bang = blast.Low(noise.Next(), 150.0 + 4000.0 * Decay(t, 0.07), kRate) * Decay(t, 0.25) * 2.0;
    const double thump = Sine(sub.Step(35.0 + 70.0 * Decay(t, 0.05), kRate)) * Decay(t, 0.2);
    const double embers = fire.Next(1200.0, 0.003) * Envelope(t, 0.05, 0.2, 0.6, 1.1) * 0.5;
    w.s[i] = Saturate(bang + thump + embers, 2.0);
  }
  return Finish(w, kPeak);
}

// A gust: noise through a band that sweeps up and down, swelling in and
// dying away, with a faint whistle on its crest.
Pcm Gust() {
  Wave w(kRate, 1.1);
  NoiseSource noise(0x6057u);
  Resonant band, whistle;
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = w.Time(i);
    const double arc = std::sin(kTau * 0.5 * t / 1.1);
    const double n = noise.Next();
    const double wind = band.Band(n, 350.0 + 700.0 * arc, 1.8, kRate);
    const double tone = whistle.Band(n, 900.0 + 800.0 * arc, 18.0, kRate) * arc * 0.25;
    w.s[i] = (wind + tone) * arc * arc;
  }
  return Finish(w, kPeak);
}

// A clink of metal: the inharmonic partials of a struck plate, each dying
// at its own rate, after a short bright tick.
Pcm Blocked() {
  constexpr int kHighRate = 44100;
  Wave w(kHighRate, 0.45);
  NoiseSource noise(0xB10Cu);
  OnePole tick;
  const double partials[5] = {1320.0, 2110.0, 3170.0, 4430.0, 6050.0};
  const double levels[5] = {1.0, 0.7, 0.5, 0.35, 0.25};
  const double lengths[5] = {0.16, 0.11, 0.08, 0.05, 0.035};
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = w.Time(i);
    double v = tick.High(noise.Next(), 3000.0, kHighRate) * Decay(t, 0.004);
    for (int k = 0; k < 5; ++k) v += levels[k] * std::sin(kTau * partials[k] * t) * Decay(t, lengths[k]);
    w.s[i] = v;
  }
  return Finish(w, kPeak);
}

// Sparks: bright high-passed noise in short random bursts, thinning out.
Pcm Spark() {
  constexpr int kHighRate = 44100;
  Wave w(kHighRate, 0.3);
  NoiseSource noise(0x59A4u);
  NoiseSource gate(0x6A7Eu);
  OnePole bright;
  double burst = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = w.Time(i);
    if (gate.Next() > 1.0 - 0.006 * Decay(t, 0.1)) burst = 0.5 + 0.5 * std::abs(gate.Next());
    burst *= 0.993;  // each crackle lasts about 3 ms
    w.s[i] = bright.High(noise.Next(), 4000.0, kHighRate) * burst * (0.3 + 0.7 * Decay(t, 0.06));
  }
  return Finish(w, -7.0);
}

}  // namespace soundgen
