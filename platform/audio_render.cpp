// The render of each block the device pulls (the buffers, their tails, the
// music, the master volumes and the limiter), the master volumes' calls and
// the headless pull.
#include <algorithm>

#include "platform/audio.h"
#include "platform/audio_state.h"

namespace platform {

AudioState& SharedAudioState() {
  // Built on the first call; the language makes that initialisation happen once even when two
  // threads arrive together.
  static AudioState state;
  return state;
}

void ApplyVolumes(AudioState& s, const AudioMasterVolumes& volumes, bool glide) {
  s.volumes = volumes;
  mixer::SetMasterGain(s.masterGain, mixer::MasterGainOf(volumes.volume), s.format.rate, glide);
  mixer::SetMasterGain(s.musicGain, mixer::MasterGainOf(volumes.music), s.format.rate, glide);
}

void SetAudioMusicSource(AudioMusicRender render, void* user) {
  AudioState& s = SharedAudioState();
  // RenderAudio holds this lock while it calls the source, so once this returns no other thread's
  // render is still using the old `render` or `user`.
  Guard guard(s.lock);
  s.music = render;
  s.musicUser = render == nullptr ? nullptr : user;
}

void RenderAudio(uint8_t* out, int bytes) {
  if (out == nullptr || bytes <= 0) return;
  AudioState& s = SharedAudioState();
  Guard guard(s.lock);
  const int frameBytes = s.format.BlockAlign();
  // With the output closed no frame is rendered, and the fill at the end turns the whole request
  // into silence.
  int frames = s.open ? bytes / frameBytes : 0;
  while (frames > 0) {
    // `mix` and `musicMix` hold one block, so a longer request is rendered in pieces.
    const int block = std::min(frames, kAudioBlockFrames);
    std::fill(s.mix.begin(), s.mix.begin() + 2 * block, 0.0f);
    for (AudioBuffer* buffer : s.buffers) mixer::MixBuffer(*buffer, s.mix.data(), block, s.format.rate);
    mixer::MixTails(s.tails, s.mix.data(), block);
    // This comes before the music is added, so the master gain scales only the buffers and their
    // tails.
    if (!s.masterGain.AtUnity()) mixer::ScaleByMaster(s.masterGain, s.mix.data(), block);
    if (s.music != nullptr) {
      if (s.musicGain.AtUnity()) {
        // Here the source receives a mix that already holds the sounds, so it has to add its
        // samples and not overwrite them.
        s.music(s.mix.data(), block, s.format.rate, s.musicUser);
      } else {
        std::fill(s.musicMix.begin(), s.musicMix.begin() + 2 * block, 0.0f);
        s.music(s.musicMix.data(), block, s.format.rate, s.musicUser);
        mixer::AddScaledByMaster(s.musicGain, s.musicMix.data(), s.mix.data(), block);
      }
    }
    // Applied after the music, so the closing fade takes down everything heard. The limiter
    // follows, to work on the final levels before they are converted.
    if (!s.closingGain.AtUnity()) mixer::ScaleByMaster(s.closingGain, s.mix.data(), block);
    mixer::Limit(s.limiter, s.mix.data(), block, s.format.rate);
    mixer::ConvertMix(s.mix.data(), block, s.format, out);
    out += block * frameBytes;
    // What stays in `bytes` after the loop is the partial frame: 4099 bytes of 4-byte frames give
    // 1024 frames and leave 3 bytes to fill.
    bytes -= block * frameBytes;
    frames -= block;
    s.framesRendered += static_cast<uint64_t>(block);
  }
  // A partial frame at the end (the device never asks for one) is silence.
  std::fill(out, out + bytes, static_cast<uint8_t>(s.format.bits == 8 ? 0x80 : 0));
}

std::vector<uint8_t> PullAudioForTesting(int frames) {
  AudioState& s = SharedAudioState();
  AudioFormat format;
  {
    // The format is copied under the lock, since it sizes the result after the lock is released;
    // RenderAudio takes the lock again itself.
    Guard guard(s.lock);
    if (!s.open || !s.openHeadless || frames <= 0) return {};
    format = s.format;
  }
  std::vector<uint8_t> out(static_cast<size_t>(frames) * static_cast<size_t>(format.BlockAlign()));
  RenderAudio(out.data(), static_cast<int>(out.size()));
  return out;
}

void SetAudioMasterVolumes(const AudioMasterVolumes& volumes) {
  AudioState& s = SharedAudioState();
  Guard guard(s.lock);
  s.volumesSetByProgram = true;
  // Out-of-range values are pulled to the nearest end, so -5 becomes 0 and 130 becomes 100. The
  // gains glide only while an output is open.
  ApplyVolumes(s, {std::clamp(volumes.volume, 0, 100), std::clamp(volumes.music, 0, 100)}, s.open);
}

AudioMasterVolumes GetAudioMasterVolumes() {
  Guard guard(SharedAudioState().lock);
  // The returned copy is made before the guard is released, so both volumes come from the same
  // change.
  return SharedAudioState().volumes;
}

}  // namespace platform
