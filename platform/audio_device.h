#pragma once
// Internal to the platform layer: between the audio front (audio.cpp, which
// owns the buffers, the format and the device lock) and the SDL device that
// pulls the mix.
#include <cstdint>

#include "platform/audio.h"

namespace platform {

// Frames mixed per block: about 23 ms at 44 100 Hz.
constexpr int kAudioBlockFrames = 1024;

// Fills `bytes` bytes with the mix in the device's format, one block of at
// most kAudioBlockFrames at a time, under the device lock. Allocates
// nothing, so the device's thread may call it.
void RenderAudio(uint8_t* out, int bytes);

namespace sdl {

// Opens SDL's default output in `format` (SDL converts if the hardware
// differs), pulling blocks through RenderAudio. False with nothing open when
// SDL's audio cannot start or no output opens. Must not be called with the
// device lock held: closing waits for the device's thread.
bool OpenAudio(const AudioFormat& format);
void CloseAudio();
// The window's event loop hands on SDL's audio device events: the open
// output removed is reopened in the same format, or again when an output is
// added, so that the mix carries on where it was.
void OnAudioDeviceAdded(bool capture);
void OnAudioDeviceRemoved(uint32_t device, bool capture);
// SDL's id of the open output, 0 when closed or lost.
uint32_t AudioDeviceForTesting();

}  // namespace sdl
}  // namespace platform
