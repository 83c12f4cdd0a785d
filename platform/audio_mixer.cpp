// The mixer: resampling by linear interpolation from each buffer's frequency
// to the device rate, volume and pan as per-side gains, a floating-point mix
// and the clip to the device's sample format.
#include "platform/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio_ramps.h"

namespace platform::mixer {
namespace {

constexpr float kFractionScale = 1.0f / 16777216.0f;  // 2^-24

// A sample as a signed value around 0 in its own format's steps.
inline float Value(int16_t s) { return static_cast<float>(s); }
inline float Value(uint8_t s) { return static_cast<float>(static_cast<int>(s) - 0x80); }

// The top 24 bits of the position's fraction, as 0 .. 1.
inline float Fraction(uint64_t position) {
  return static_cast<float>(static_cast<uint32_t>(position) >> 8) * kFractionScale;
}

using Floats = float __attribute__((vector_size(16)));
using Ints = int32_t __attribute__((vector_size(16)));
using Words = uint32_t __attribute__((vector_size(16)));

inline Floats LoadFloats(const float* p) {
  Floats v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline void StoreFloats(float* p, Floats v) { std::memcpy(p, &v, sizeof v); }
inline int32_t Centred(int16_t s) { return s; }
inline int32_t Centred(uint8_t s) { return static_cast<int32_t>(s) - 0x80; }

// The interpolation loop of a mono buffer four output frames at a time,
// with the same arithmetic as the one-frame loop, so the two agree to the
// last bit. Every frame it touches interpolates between two stored frames.
// Returns how many frames it mixed (a multiple of four, at most n).
template <typename Sample>
int MixMonoFour(const Sample* s, uint64_t& pos, uint64_t step, float gainLeft, float gainRight, float* o, int n) {
  const Floats left = {gainLeft, gainLeft, gainLeft, gainLeft};
  const Floats right = {gainRight, gainRight, gainRight, gainRight};
  const auto stepFraction = static_cast<uint32_t>(step);
  const Words offsets = {0, stepFraction, 2 * stepFraction, 3 * stepFraction};
  const Floats fractionScale = {kFractionScale, kFractionScale, kFractionScale, kFractionScale};
  int k = 0;
  for (; k + 4 <= n; k += 4) {
    const size_t i0 = pos >> 32;
    const size_t i1 = (pos + step) >> 32;
    const size_t i2 = (pos + 2 * step) >> 32;
    const size_t i3 = (pos + 3 * step) >> 32;
    const Ints a = {Centred(s[i0]), Centred(s[i1]), Centred(s[i2]), Centred(s[i3])};
    const Ints b = {Centred(s[i0 + 1]), Centred(s[i1 + 1]), Centred(s[i2 + 1]), Centred(s[i3 + 1])};
    // The fractions wrap in 32 bits exactly as the low word of the position.
    const Words fractions = (static_cast<uint32_t>(pos) + offsets) >> 8;
    const Floats f = __builtin_convertvector(__builtin_convertvector(fractions, Ints), Floats) * fractionScale;
    const Floats fa = __builtin_convertvector(a, Floats);
    const Floats v = fa + (__builtin_convertvector(b, Floats) - fa) * f;
    const Floats l = v * left;
    const Floats r = v * right;
    StoreFloats(o, LoadFloats(o) + __builtin_shufflevector(l, r, 0, 4, 1, 5));
    StoreFloats(o + 4, LoadFloats(o + 4) + __builtin_shufflevector(l, r, 2, 6, 3, 7));
    o += 8;
    pos += 4 * step;
  }
  return k;
}

// Mixes `count` frames of one buffer from `position`. Frames before the last
// interpolate between two stored frames in a tight loop; the last frame
// interpolates towards the first (looping) or towards silence. Returns false
// when a buffer that does not loop has run past its end.
template <typename Sample, int Channels>
bool MixFrames(const Sample* s, uint32_t frames, bool looping, uint64_t& position, uint64_t step, float gainLeft,
               float gainRight, float* out, int count) {
  const uint64_t end = static_cast<uint64_t>(frames) << 32;
  const uint64_t lastFrame = static_cast<uint64_t>(frames - 1) << 32;
  uint64_t pos = position;
  int i = 0;
  while (i < count) {
    if (pos >= end) {
      if (!looping) {
        position = pos;
        return false;
      }
      pos %= end;
    }
    if (pos < lastFrame) {
      const uint64_t room = (lastFrame - pos + step - 1) / step;
      const int n = static_cast<int>(std::min<uint64_t>(room, static_cast<uint64_t>(count - i)));
      float* o = out + 2 * i;
      int k = 0;
      if constexpr (Channels == 1) {
        k = MixMonoFour(s, pos, step, gainLeft, gainRight, o, n);
        o += 2 * k;
      }
      for (; k < n; ++k) {
        const size_t at = static_cast<size_t>(pos >> 32) * Channels;
        const float f = Fraction(pos);
        if constexpr (Channels == 1) {
          const float a = Value(s[at]);
          const float v = a + (Value(s[at + 1]) - a) * f;
          o[0] += v * gainLeft;
          o[1] += v * gainRight;
        } else {
          const float l = Value(s[at]);
          const float r = Value(s[at + 1]);
          o[0] += (l + (Value(s[at + 2]) - l) * f) * gainLeft;
          o[1] += (r + (Value(s[at + 3]) - r) * f) * gainRight;
        }
        o += 2;
        pos += step;
      }
      i += n;
      continue;
    }
    // The last frame: what follows it is the first frame when looping, and
    // silence otherwise.
    const size_t at = static_cast<size_t>(frames - 1) * Channels;
    const float f = Fraction(pos);
    float* o = out + 2 * i;
    if constexpr (Channels == 1) {
      const float a = Value(s[at]);
      const float b = looping ? Value(s[0]) : 0.0f;
      const float v = a + (b - a) * f;
      o[0] += v * gainLeft;
      o[1] += v * gainRight;
    } else {
      const float l = Value(s[at]);
      const float r = Value(s[at + 1]);
      const float nl = looping ? Value(s[0]) : 0.0f;
      const float nr = looping ? Value(s[1]) : 0.0f;
      o[0] += (l + (nl - l) * f) * gainLeft;
      o[1] += (r + (nr - r) * f) * gainRight;
    }
    pos += step;
    ++i;
  }
  if (pos >= end && !looping) {
    position = pos;
    return false;
  }
  position = looping ? pos % end : pos;
  return true;
}

template <typename Sample>
bool MixChannels(const Sample* s, const AudioBuffer& b, uint64_t& position, uint64_t step, float gainLeft,
                 float gainRight, float* out, int count) {
  if (b.format.channels == 1) {
    return MixFrames<Sample, 1>(s, b.frames, b.looping, position, step, gainLeft, gainRight, out, count);
  }
  return MixFrames<Sample, 2>(s, b.frames, b.looping, position, step, gainLeft, gainRight, out, count);
}

template <typename T>
T Clip(float v, float lo, float hi) {
  if (!(v >= lo)) return static_cast<T>(v != v ? 0.0f : lo);  // NaN becomes silence
  if (v > hi) return static_cast<T>(hi);
  return static_cast<T>(std::lrint(v));
}

}  // namespace

float GainOf(int32_t millibels) {
  if (millibels <= kAudioVolumeSilent) return 0.0f;
  if (millibels >= 0) return 1.0f;
  return static_cast<float>(std::pow(10.0, millibels / 2000.0));
}

void UpdateGains(AudioBuffer& buffer) {
  const float step = buffer.format.bits == 8 ? 1.0f / 128.0f : 1.0f / 32768.0f;
  const float gain = GainOf(buffer.volume) * step;
  // Panning to one side attenuates only the other side.
  buffer.gainLeft = gain * (buffer.pan > 0 ? GainOf(-buffer.pan) : 1.0f);
  buffer.gainRight = gain * (buffer.pan < 0 ? GainOf(buffer.pan) : 1.0f);
}

void InitBuffer(AudioBuffer& buffer, const AudioFormat& format, uint32_t frames) {
  buffer.format = format;
  buffer.frames = frames;
  buffer.bytes = frames * static_cast<uint32_t>(format.BlockAlign());
  buffer.storage.assign((buffer.bytes + 1) / 2, 0);
  if (format.bits == 8) std::memset(buffer.Bytes(), 0x80, buffer.bytes);
  buffer.position = 0;
  buffer.playing = false;
  buffer.looping = false;
  buffer.volume = 0;
  buffer.pan = 0;
  buffer.frequency = static_cast<uint32_t>(format.rate);
  buffer.lockCount = 0;
  UpdateGains(buffer);
  SettleGains(buffer);
}

uint64_t StepOf(const AudioBuffer& buffer, int outputRate) {
  return (static_cast<uint64_t>(buffer.frequency) << 32) / static_cast<uint64_t>(outputRate);
}

bool MixSpan(const AudioBuffer& buffer, uint64_t& position, uint64_t step, float gainLeft, float gainRight,
             float* stereo, int count) {
  if (buffer.frames == 0 || count <= 0) return true;
  if (buffer.format.bits == 8) {
    return MixChannels(buffer.Bytes(), buffer, position, step, gainLeft, gainRight, stereo, count);
  }
  return MixChannels(buffer.storage.data(), buffer, position, step, gainLeft, gainRight, stereo, count);
}

void MixBuffer(AudioBuffer& buffer, float* stereo, int frames, int outputRate) {
  if (!buffer.playing || buffer.frames == 0 || frames <= 0 || outputRate <= 0) return;
  const uint64_t step = StepOf(buffer, outputRate);
  int done = 0;
  bool going = true;
  if (buffer.rampFrames > 0) {
    done = std::min(frames, buffer.rampFrames);
    going = MixGliding(buffer, step, stereo, done);
  }
  if (going && done < frames) {
    going = MixSpan(buffer, buffer.position, step, buffer.gainLeft, buffer.gainRight, stereo + 2 * done,
                    frames - done);
  }
  if (!going) {
    buffer.playing = false;
    buffer.position = 0;
    SettleGains(buffer);
  }
}

void ConvertMix(const float* stereo, int frames, const AudioFormat& output, uint8_t* out) {
  const bool mono = output.channels == 1;
  for (int i = 0; i < frames; ++i) {
    const float left = stereo[2 * i];
    const float right = stereo[2 * i + 1];
    const float values[2] = {mono ? (left + right) * 0.5f : left, right};
    for (int c = 0; c < output.channels; ++c) {
      if (output.bits == 8) {
        *out++ = static_cast<uint8_t>(Clip<int>(values[c] * 128.0f, -128.0f, 127.0f) + 0x80);
      } else {
        const auto s = static_cast<uint16_t>(Clip<int16_t>(values[c] * 32768.0f, -32768.0f, 32767.0f));
        *out++ = static_cast<uint8_t>(s & 0xFF);
        *out++ = static_cast<uint8_t>(s >> 8);
      }
    }
  }
}

}  // namespace platform::mixer
