// Mixing 64 voices of 16-bit 22 050 Hz mono, each with its own volume, pan
// and frequency, into 1024-frame blocks of 44 100 Hz 16-bit stereo: our
// mixer (the block the device's thread renders) side by side with OpenAL
// Soft rendering the same voices through its loopback device, and our mixer
// once more in its worst case (every voice gliding, some stopping and
// starting each block; the time of those calls counts too). After the run
// the summary gives each one's share of one core (block time against the
// 23.2 ms a block lasts), its worst block and the ratio of ours to OpenAL
// Soft.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_device.h"

namespace {

constexpr int kVoices = 64;
constexpr int kBlock = 1024;
constexpr int kOutputRate = 44100;
constexpr int kVoiceRate = 22050;
// 1000 * 1024 / 44100 is about 23.22 ms, the time one block plays for. Each share of a core is a
// block time divided by this.
constexpr double kBlockMs = 1000.0 * kBlock / kOutputRate;

struct Voice {
  std::vector<int16_t> samples;  // one second
  int32_t volume;                // hundredths of a dB
  // MakeVoices keeps this within -8000 to 8000. OpenOpenAl needs its size to stay at or below
  // 10000, or the square root there gets a negative argument.
  int32_t pan;
  uint32_t frequency;
};

// Deterministic voices: tones of different pitches mixed with a little
// noise, spread over volumes, pans and playback rates.
std::vector<Voice> MakeVoices() {
  std::vector<Voice> voices;
  // The fixed seed makes each call return the same voices, so both mixers get identical input. The
  // sequence runs on from voice to voice, so their noise differs.
  uint32_t seed = 12345;
  for (int v = 0; v < kVoices; ++v) {
    Voice voice;
    voice.samples.resize(kVoiceRate);
    // Twelve pitches from 110 to 1320 Hz. They are whole numbers, so the one-second tone holds
    // whole cycles and loops without a jump.
    const double pitch = 110.0 * (1 + v % 12);
    for (int i = 0; i < kVoiceRate; ++i) {
      seed = seed * 1664525u + 1013904223u;
      // The signed cast maps the 32-bit state to -1 up to just below 1. The sum below then peaks
      // near 9000, well inside 16 bits.
      const double noise = static_cast<int32_t>(seed) / 2147483648.0;
      const double tone = std::sin(2 * M_PI * pitch * i / kVoiceRate);
      voice.samples[i] = static_cast<int16_t>(8000 * tone + 1000 * noise);
    }
    // The minus applies before the remainder, so voice 0 gets 0 and voice 63 gets -2961, or -29.61
    // dB.
    voice.volume = -(v * 47) % 3000;
    voice.pan = (v * 2731) % 16001 - 8000;
    // Steps of 525 Hz: voice 0 plays at 11025, voice 1 at 11550 and voice 63 at 44100.
    voice.frequency = 11025 + static_cast<uint32_t>(v) * 33075 / (kVoices - 1);  // 0.5 .. 2 times
    voices.push_back(std::move(voice));
  }
  return voices;
}

struct Measure {
  double meanMs = 0;
  double worstMs = 0;     // wall time, preemption by other processes included
  double worstCpuMs = 0;  // this thread's CPU time
  // Stays false when the benchmark was filtered out or skipped with an error, and PrintLine then
  // leaves its line out.
  bool ran = false;
};

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}
Measure ours, oursEdges, openalDefault, openalLinear;
std::string openalDefaultResampler;

// Times each block on its own for the worst case; Google Benchmark's own
// timing gives the mean.
template <typename Render>
void TimeBlocks(benchmark::State& state, Measure& measure, Render render) {
  double worst = 0;
  double worstCpu = 0;
  double total = 0;
  int64_t blocks = 0;
  for (auto _ : state) {
    // The wall clock is read outside the CPU clock, so the wall time includes the small cost of
    // the CPU readings.
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuMs();
    render();
    worstCpu = std::max(worstCpu, ThreadCpuMs() - cpuStart);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    worst = std::max(worst, ms);
    total += ms;
    ++blocks;
  }
  measure.meanMs = total / static_cast<double>(blocks);
  measure.worstMs = worst;
  measure.worstCpuMs = worstCpu;
  measure.ran = true;
  // A mean of 0.232 ms, for example, gives about 1 % of a core.
  state.counters["core_share_%"] = 100.0 * measure.meanMs / kBlockMs;
  state.counters["worst_block_ms"] = worst;
  state.counters["worst_block_cpu_ms"] = worstCpu;
}

// The voices playing through our mixer on the headless device.
std::vector<platform::AudioBuffer*> StartOurVoices() {
  std::vector<platform::AudioBuffer*> buffers;
  for (const Voice& voice : MakeVoices()) {
    platform::AudioBuffer* buffer = platform::CreateAudioBuffer(
        {1, kVoiceRate, 16}, static_cast<uint32_t>(voice.samples.size() * 2));
    platform::AudioLock lock;
    platform::LockAudioBuffer(buffer, 0, platform::AudioBufferSize(buffer), lock);
    std::memcpy(lock.part1, voice.samples.data(), lock.bytes1);
    platform::UnlockAudioBuffer(buffer, lock);
    platform::SetAudioBufferVolume(buffer, voice.volume);
    platform::SetAudioBufferPan(buffer, voice.pan);
    platform::SetAudioBufferFrequency(buffer, voice.frequency);
    platform::PlayAudioBuffer(buffer, true);
    buffers.push_back(buffer);
  }
  return buffers;
}

void BM_OurMixer(benchmark::State& state) {
  platform::ResetAudioForTesting();
  platform::UseHeadlessAudio(true);
  if (!platform::OpenAudioDevice()) {
    state.SkipWithError("the headless device did not open");
    return;
  }
  StartOurVoices();
  std::vector<uint8_t> out(kBlock * 4);
  TimeBlocks(state, ours, [&] {
    platform::RenderAudio(out.data(), static_cast<int>(out.size()));
    benchmark::DoNotOptimize(out.data());
  });
  platform::ResetAudioForTesting();
}
BENCHMARK(BM_OurMixer)->Unit(benchmark::kMicrosecond);

// The mixer's worst case: before every block each voice changes volume and
// pan (so every one glides) and eight of them stop and start again in
// mid-sound (eight tails fading out, eight voices fading in).
void BM_OurMixer_AllEdges(benchmark::State& state) {
  platform::ResetAudioForTesting();
  platform::UseHeadlessAudio(true);
  if (!platform::OpenAudioDevice()) {
    state.SkipWithError("the headless device did not open");
    return;
  }
  const std::vector<platform::AudioBuffer*> buffers = StartOurVoices();
  std::vector<uint8_t> out(kBlock * 4);
  int block = 0;
  TimeBlocks(state, oursEdges, [&] {
    for (size_t v = 0; v < buffers.size(); ++v) {
      platform::SetAudioBufferVolume(buffers[v], -static_cast<int32_t>((v * 47 + block * 131) % 3000));
      platform::SetAudioBufferPan(buffers[v], static_cast<int32_t>((v * 2731 + block * 977) % 16001) - 8000);
      if ((v + block) % 8 == 0) {
        platform::StopAudioBuffer(buffers[v]);
        platform::PlayAudioBuffer(buffers[v], true);
      }
    }
    platform::RenderAudio(out.data(), static_cast<int>(out.size()));
    benchmark::DoNotOptimize(out.data());
    ++block;
  });
  platform::ResetAudioForTesting();
}
BENCHMARK(BM_OurMixer_AllEdges)->Unit(benchmark::kMicrosecond);

struct OpenAl {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  LPALCRENDERSAMPLESSOFT render = nullptr;
  std::vector<ALuint> sources;
  std::vector<ALuint> buffers;
};

// Opens a loopback device at 44 100 Hz 16-bit stereo with the voices
// playing; resampler -1 keeps the library's default.
bool OpenOpenAl(OpenAl& al, int resampler, std::string& error) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    error = "ALC_SOFT_loopback is missing";
    return false;
  }
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  al.render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  al.device = open != nullptr ? open(nullptr) : nullptr;
  if (al.device == nullptr || al.render == nullptr) {
    error = "no loopback device";
    return false;
  }
  // Pairs of name and value, ended by 0. The format must match the 16-bit stereo buffer in
  // RunOpenAl, since the render call writes frames in this format.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                               ALC_FREQUENCY, kOutputRate, ALC_MONO_SOURCES, kVoices, 0};
  al.context = alcCreateContext(al.device, attributes);
  if (al.context == nullptr || !alcMakeContextCurrent(al.context)) {
    error = "no context in 16-bit stereo 44 100 Hz";
    return false;
  }
  // This lookup and the AL queries need a current context, so they come after
  // alcMakeContextCurrent.
  auto resamplerName = reinterpret_cast<LPALGETSTRINGISOFT>(alGetProcAddress("alGetStringiSOFT"));
  if (resamplerName != nullptr) {
    openalDefaultResampler = resamplerName(AL_RESAMPLER_NAME_SOFT, alGetInteger(AL_DEFAULT_RESAMPLER_SOFT));
  }
  const std::vector<Voice> voices = MakeVoices();
  al.sources.resize(kVoices);
  al.buffers.resize(kVoices);
  alGenSources(kVoices, al.sources.data());
  alGenBuffers(kVoices, al.buffers.data());
  for (int v = 0; v < kVoices; ++v) {
    const Voice& voice = voices[v];
    const ALuint source = al.sources[v];
    // OpenAL copies the samples, so the local voices can go when this function returns.
    alBufferData(al.buffers[v], AL_FORMAT_MONO16, voice.samples.data(),
                 static_cast<ALsizei>(voice.samples.size() * 2), kVoiceRate);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(al.buffers[v]));
    alSourcei(source, AL_LOOPING, AL_TRUE);
    // Hundredths of a dB become a linear gain: -2000 gives 0.1, and 0 gives 1.
    alSourcef(source, AL_GAIN, static_cast<ALfloat>(std::pow(10.0, voice.volume / 2000.0)));
    alSourcef(source, AL_PITCH, static_cast<ALfloat>(voice.frequency) / kVoiceRate);
    // A voice panned in the listener's plane, as a 2D game places it.
    const float x = voice.pan / 10000.0f;
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    // The point lies on the unit circle in front of the listener: pan -8000 gives x -0.8 and z
    // -0.6. With the rolloff at 0, distance does not change the gain.
    alSource3f(source, AL_POSITION, x, 0.0f, -std::sqrt(1.0f - x * x));
    if (resampler >= 0) alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, resampler);
  }
  alSourcePlayv(kVoices, al.sources.data());
  // OpenAL keeps the first error until it is read, so one check covers the whole setup.
  if (alGetError() != AL_NO_ERROR) {
    error = "the voices could not be set up";
    return false;
  }
  return true;
}

// The order matters: a buffer still attached to a source cannot be deleted, so the sources go
// first. The context is released before it is destroyed, and the device closes last.
void CloseOpenAl(OpenAl& al) {
  if (al.context != nullptr) {
    alSourceStopv(static_cast<ALsizei>(al.sources.size()), al.sources.data());
    alDeleteSources(static_cast<ALsizei>(al.sources.size()), al.sources.data());
    alDeleteBuffers(static_cast<ALsizei>(al.buffers.size()), al.buffers.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(al.context);
  }
  if (al.device != nullptr) alcCloseDevice(al.device);
}

// The index of the resampler OpenAL Soft calls "Linear", or -1.
int LinearResampler() {
  auto name = reinterpret_cast<LPALGETSTRINGISOFT>(alGetProcAddress("alGetStringiSOFT"));
  if (name == nullptr) return -1;
  const ALint count = alGetInteger(AL_NUM_RESAMPLERS_SOFT);
  for (ALint i = 0; i < count; ++i) {
    if (std::strcmp(name(AL_RESAMPLER_NAME_SOFT, i), "Linear") == 0) return i;
  }
  return -1;
}

// Each early exit closes what was opened and never reaches TimeBlocks, so the measure keeps its
// previous state.
void RunOpenAl(benchmark::State& state, Measure& measure, bool linear) {
  OpenAl al;
  std::string error;
  if (!OpenOpenAl(al, -1, error)) {
    CloseOpenAl(al);
    state.SkipWithError(error.c_str());
    return;
  }
  if (linear) {
    // The index can be looked up only with a context current, so the voices start on the default
    // resampler and are switched here, before timing begins.
    const int index = LinearResampler();
    if (index < 0) {
      CloseOpenAl(al);
      state.SkipWithError("no linear resampler");
      return;
    }
    for (ALuint source : al.sources) alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, index);
  }
  std::vector<int16_t> out(kBlock * 2);
  TimeBlocks(state, measure, [&] {
    al.render(al.device, out.data(), kBlock);
    benchmark::DoNotOptimize(out.data());
  });
  CloseOpenAl(al);
}

void BM_OpenAlSoft_DefaultResampler(benchmark::State& state) { RunOpenAl(state, openalDefault, false); }
BENCHMARK(BM_OpenAlSoft_DefaultResampler)->Unit(benchmark::kMicrosecond);

void BM_OpenAlSoft_LinearResampler(benchmark::State& state) { RunOpenAl(state, openalLinear, true); }
BENCHMARK(BM_OpenAlSoft_LinearResampler)->Unit(benchmark::kMicrosecond);

void PrintLine(const char* name, const Measure& m) {
  if (!m.ran) return;
  std::printf("  %-34s %7.1f us per block  %5.2f %% of a core  worst %6.3f ms (CPU %6.3f ms)", name,
              m.meanMs * 1000.0, 100.0 * m.meanMs / kBlockMs, m.worstMs, m.worstCpuMs);
  if (ours.ran && &m != &ours && &m != &oursEdges) std::printf("  ours/this %.2f", ours.meanMs / m.meanMs);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("64 voices, 22 050 Hz mono into 44 100 Hz stereo, 1024-frame blocks (%.1f ms each):\n", kBlockMs);
  PrintLine("our mixer", ours);
  PrintLine("our mixer, every voice on an edge", oursEdges);
  const std::string defaultName = "OpenAL Soft (" + openalDefaultResampler + ", its default)";
  PrintLine(defaultName.c_str(), openalDefault);
  PrintLine("OpenAL Soft (Linear)", openalLinear);
  return 0;
}
