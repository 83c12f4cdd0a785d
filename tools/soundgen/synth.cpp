/*
 * Computes sounds one sample at a time and turns them into levelled 16-bit PCM. Noise, phases and
 * filters carry state from call to call, so sample order matters. A stepped phase feeds the
 * waveform functions, and the summed result fills a Wave. Finish comes last because its gain
 * depends on the whole wave's peak.
 */
#include "synth.h"

#include <algorithm>

namespace soundgen {

Wave::Wave(int sampleRate, double seconds)
    : rate(sampleRate), s(static_cast<size_t>(std::lround(seconds * sampleRate)), 0.0) {}

double NoiseSource::Next() {
  seed_ = seed_ * 1664525u + 1013904223u;
  // The top 24 bits over 2^23 give 0 up to just under 2, hence -1 up to just under 1.
  return static_cast<double>(seed_ >> 8) / 8388608.0 - 1.0;
}

double Phase::Step(double hz, int rate) {
  p += hz / rate;
  p -= std::floor(p);
  return p;
}

double Sine(double phase) { return std::sin(kTau * phase); }

double Triangle(double phase) { return 1.0 - 4.0 * std::abs(phase - 0.5); }

namespace {

// The correction that rounds off a jump at phase 0 within one sample.
double Blep(double phase, double dt) {
  if (dt <= 0) return 0;
  // Just after the jump: at phase 0 this is -1, which puts a saw or pulse at 0, midway through its
  // jump.
  if (phase < dt) {
    const double x = phase / dt;
    return x + x - x * x - 1.0;
  }
  if (phase > 1.0 - dt) {
    const double x = (phase - 1.0) / dt;
    return x * x + x + x + 1.0;
  }
  return 0;
}

}  // namespace

double Saw(double phase, double dt) { return 2.0 * phase - 1.0 - Blep(phase, dt); }

double Pulse(double phase, double dt, double duty) {
  double v = phase < duty ? 1.0 : -1.0;
  v += Blep(phase, dt);
  // Moves the falling edge to phase 0 for Blep: duty 0.3 and phase 0.1 give -0.2, wrapped to 0.8.
  double shifted = phase - duty;
  if (shifted < 0) shifted += 1.0;
  v -= Blep(shifted, dt);
  return v;
}

double OnePole::Low(double x, double hz, int rate) {
  const double a = 1.0 - std::exp(-kTau * hz / rate);
  y += a * (x - y);
  return y;
}

double OnePole::High(double x, double hz, int rate) {
  const double a = 1.0 - std::exp(-kTau * hz / rate);
  // High keeps its own state apart from `y`, so it doesn't disturb Low.
  low_ += a * (x - low_);
  return x - low_;
}

void Resonant::Run(double x, double hz, double q, int rate) {
  // Capping hz at a sixth of the rate keeps f at most 2 * sin(pi / 6) = 1, which guards stability.
  const double f = 2.0 * std::sin(kTau * std::min(hz, rate / 6.0) / (2.0 * rate));
  const double damping = 1.0 / q;
  low += f * band;
  const double high = x - low - damping * band;
  band += f * high;
}

double Resonant::Band(double x, double hz, double q, int rate) {
  Run(x, hz, q, rate);
  return band;
}

double Resonant::Low(double x, double hz, double q, int rate) {
  Run(x, hz, q, rate);
  return low;
}

double Envelope(double t, double start, double attack, double release, double end) {
  if (t <= start || t >= end) return 0;
  double v = 1.0;
  if (t < start + attack) v = 0.5 - 0.5 * std::cos(kTau * 0.5 * (t - start) / attack);
  // Where attack and release overlap, the lower curve wins, so there is no step.
  if (t > end - release) v = std::min(v, 0.5 - 0.5 * std::cos(kTau * 0.5 * (end - t) / release));
  return v;
}

void PutSample16(Pcm& pcm, double v) {
  const auto sample = static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
  pcm.bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(sample) & 0xFF));
  pcm.bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(sample) >> 8));
}

Pcm Finish(Wave wave, double peakDb) {
  // A gentle high-pass at 20 Hz takes out DC and sub-bass rumble.
  OnePole dc;
  for (double& v : wave.s) v = dc.High(v, 20.0, wave.rate);
  const double fade = 0.004 * wave.rate;
  const double n = static_cast<double>(wave.size());
  double peak = 0;
  for (size_t i = 0; i < wave.size(); ++i) {
    const double edge = std::min({1.0, static_cast<double>(i) / fade, (n - 1 - static_cast<double>(i)) / fade});
    wave.s[i] *= edge;
    // Measured after the fade, so the gain fits the samples actually written.
    peak = std::max(peak, std::abs(wave.s[i]));
  }
  // At -6 dB the target is about 0.5, so a peak of 2 gives gain 0.25; silence gets 0, avoiding
  // division by zero.
  const double gain = peak > 0 ? std::pow(10.0, peakDb / 20.0) / peak : 0.0;
  Pcm pcm{1, wave.rate, 16, {}};
  pcm.bytes.reserve(wave.size() * 2);
  for (double v : wave.s) PutSample16(pcm, v * gain);
  return pcm;
}

}  // namespace soundgen
