// The SDL backend of the audio device: opens the default output, lets SDL's
// thread pull the mix through RenderAudio, and reopens the output when SDL
// reports it removed.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/audio_device.h"

namespace platform::sdl {
namespace {

struct SdlAudioState {
  bool started = false;            // SDL's audio subsystem is initialised
  SDL_AudioDeviceID device = 0;    // 0 while closed or lost
  bool wanted = false;             // opened by OpenAudio and not closed since
  AudioFormat format;              // the format it was opened in
};

SdlAudioState audioState;

void Pull(void*, Uint8* stream, int len) { RenderAudio(stream, len); }

// While it lives, standard error goes nowhere: the sound libraries under
// SDL print their own lines there when they find no device (one per
// configuration step they try), which would bury the program's messages.
// The device is opened only at start-up and when an output comes or goes,
// short moments in which no other thread has anything to say.
class QuietStandardError {
 public:
  QuietStandardError() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) close(nowhere);
  }
  ~QuietStandardError() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

SDL_AudioDeviceID OpenDevice(const AudioFormat& format) {
  SDL_AudioSpec want{};
  want.freq = format.rate;
  want.format = format.bits == 8 ? AUDIO_U8 : AUDIO_S16LSB;
  want.channels = static_cast<Uint8>(format.channels);
  want.samples = kAudioBlockFrames;
  want.callback = Pull;
  // No allowed changes: SDL converts to whatever the output really takes,
  // so the mix is always made in the format asked for.
  SDL_AudioDeviceID device = 0;
  {
    QuietStandardError quiet;
    device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  }
  if (device != 0) SDL_PauseAudioDevice(device, 0);
  return device;
}

}  // namespace

bool OpenAudio(const AudioFormat& format) {
  if (audioState.device != 0) CloseAudio();
  if (!audioState.started) {
    QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    audioState.started = true;
  }
  audioState.device = OpenDevice(format);
  if (audioState.device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioState.started = false;
    return false;
  }
  audioState.wanted = true;
  audioState.format = format;
  return true;
}

void CloseAudio() {
  audioState.wanted = false;
  if (audioState.device != 0) {
    // Waits for a callback in progress to return.
    SDL_CloseAudioDevice(audioState.device);
    audioState.device = 0;
  }
  if (audioState.started) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioState.started = false;
  }
}

void OnAudioDeviceRemoved(uint32_t device, bool capture) {
  if (capture || !audioState.wanted || device != audioState.device) return;
  SDL_CloseAudioDevice(audioState.device);
  // The buffers live in the front, so a new output carries on the mix
  // where the old one stopped. With no output left the device stays lost
  // until one is added.
  audioState.device = OpenDevice(audioState.format);
}

void OnAudioDeviceAdded(bool capture) {
  if (capture || !audioState.wanted || audioState.device != 0) return;
  audioState.device = OpenDevice(audioState.format);
}

uint32_t AudioDeviceForTesting() { return audioState.device; }

}  // namespace platform::sdl
