#pragma once
// The sound device and the sound buffers it mixes. A buffer holds raw
// samples in its own format (8-bit unsigned or 16-bit signed, mono or
// stereo, any rate) and plays them at its own volume, pan and frequency; the
// mixer adds every playing buffer into one floating-point mix, adds the music
// source, scales the sum by the master volumes, limits it and hands the
// block to the device in its format.
//
// The mixer shapes only the edges of a sound, never its level, rate or
// timing: a change of volume or pan glides to the new gains over 4 ms; a
// start in mid-sound rises from silence over 4 ms; a buffer stopped while
// playing fades out over 4 ms from where it was (its own state changes at
// once: stopped, the cursor where it stopped). A start at position 0 is
// sudden, as the sound itself begins; moving the cursor of a playing
// buffer and destroying it are sudden too (stop it first to fade it). The
// limiter leaves the mix exactly as it is until a sample would pass full
// scale; it then brings the sum down to -3 dBFS smoothly instead of
// clipping it, and rests again once the mix is back under -3 dBFS.
//
// Two backends: SDL's audio device, and a headless one (chosen with
// UseHeadlessAudio, or by default when the window layer is headless) that
// has no thread: a test pulls frames of the mix with PullAudioForTesting.
//
// Buffers belong to the mixer, not to the device: closing or losing the
// device keeps every buffer with its samples, position and settings, and a
// removed device is reopened with all of them intact.
//
// Every call may be made from the main thread while the device plays; each
// takes the device lock around the state it changes. Calls with a null
// buffer do nothing and return the failure value.
#include <cstdint>
#include <vector>

namespace platform {

struct AudioFormat {
  int channels = 2;  // 1 or 2; stereo frames are interleaved left, right
  int rate = 44100;  // frames per second
  int bits = 16;     // 8 (unsigned, silence 0x80) or 16 (signed, little-endian)
  int BlockAlign() const { return channels * (bits / 8); }  // bytes per frame
};
bool operator==(const AudioFormat& a, const AudioFormat& b);

// True for 1 or 2 channels, 8 or 16 bits and a rate of 100 .. 200000 Hz.
bool IsValidAudioFormat(const AudioFormat& format);

struct AudioBuffer;  // opaque; made by CreateAudioBuffer

// Limits of the buffer settings; setters hold their argument to them.
constexpr int32_t kAudioVolumeSilent = -10000;  // hundredths of a dB
constexpr int32_t kAudioVolumeFull = 0;
constexpr int32_t kAudioPanLeft = -10000;  // right side silent
constexpr int32_t kAudioPanRight = 10000;  // left side silent
constexpr uint32_t kAudioFrequencyMin = 100;  // Hz
constexpr uint32_t kAudioFrequencyMax = 100000;

void UseHeadlessAudio(bool headless);
bool IsHeadlessAudio();

// Opens the default output at 16-bit stereo 44 100 Hz, mixed in blocks of
// 1024 frames. False, with nothing open, when no device can be opened (SDL
// finds no output or SDL_AUDIODRIVER names one that fails; headless, when
// SetAudioDeviceMissingForTesting is on). Opening an open device keeps it.
bool OpenAudioDevice();
// Stops the device. Buffers stay valid (their playing flags too) and can
// still be destroyed; they sound again once the device is opened again.
void CloseAudioDevice();
bool IsAudioDeviceOpen();

// Reopens the open device in this format (block size 1024 frames). False
// when the device is not open, the format is invalid, or the device refuses
// it; the device then goes on in its previous format.
bool SetAudioDeviceFormat(const AudioFormat& format);
// The format the mix is made in (the default when the device is not open).
AudioFormat AudioDeviceFormat();

// A buffer of `bytes` bytes (rounded down to whole frames) in `format`,
// filled with silence, stopped at position 0, volume 0, pan 0 and frequency
// format.rate. Null when the device is not open, the format is invalid, or
// the size is under one frame or above 256 MB.
AudioBuffer* CreateAudioBuffer(const AudioFormat& format, uint32_t bytes);
// Stops and frees the buffer (unlocking it first if it is locked).
void DestroyAudioBuffer(AudioBuffer* buffer);
AudioFormat AudioBufferFormat(const AudioBuffer* buffer);
uint32_t AudioBufferSize(const AudioBuffer* buffer);  // bytes

// The one or two writable parts of a locked range: part2 is the wrapped
// start of the buffer (null, 0 when the range does not wrap).
struct AudioLock {
  uint8_t* part1 = nullptr;
  uint32_t bytes1 = 0;
  uint8_t* part2 = nullptr;
  uint32_t bytes2 = 0;
};
// Locks `bytes` bytes from `offset`, wrapping past the end to the start; a
// range longer than the buffer is shortened to the buffer's size. False when
// offset is not inside the buffer or bytes is 0. The device lock is held
// until UnlockAudioBuffer: write the samples and unlock at once (the mix
// waits meanwhile).
bool LockAudioBuffer(AudioBuffer* buffer, uint32_t offset, uint32_t bytes, AudioLock& lock);
void UnlockAudioBuffer(AudioBuffer* buffer, const AudioLock& lock);

// Starts from the current position. Looping, playing goes from the end back
// to the start for ever; otherwise the buffer stops after its last frame and
// its position returns to 0. Playing a playing buffer changes only the
// looping flag.
void PlayAudioBuffer(AudioBuffer* buffer, bool looping);
// Stops where it is (the position stays).
void StopAudioBuffer(AudioBuffer* buffer);
bool IsAudioBufferPlaying(const AudioBuffer* buffer);

// The play cursor in bytes (a whole frame) from the start of the buffer. It
// moves as the mix consumes the buffer, one device block at a time.
uint32_t GetAudioBufferPosition(const AudioBuffer* buffer);
// Moves the play cursor (rounded down to a whole frame). False, unchanged,
// when the position is not inside the buffer.
bool SetAudioBufferPosition(AudioBuffer* buffer, uint32_t bytes);

// Volume in hundredths of a dB, -10000 .. 0: a gain of 10^(mB / 2000),
// exactly 0 at -10000.
void SetAudioBufferVolume(AudioBuffer* buffer, int32_t millibels);
int32_t GetAudioBufferVolume(const AudioBuffer* buffer);
// Pan -10000 (left) .. 10000 (right): the far side is attenuated by |pan|
// hundredths of a dB (silent at +/-10000), the near side stays full.
void SetAudioBufferPan(AudioBuffer* buffer, int32_t pan);
int32_t GetAudioBufferPan(const AudioBuffer* buffer);
// Playback rate in Hz, 100 .. 100000: the buffer is resampled to the device
// rate by linear interpolation.
void SetAudioBufferFrequency(AudioBuffer* buffer, uint32_t hz);
uint32_t GetAudioBufferFrequency(const AudioBuffer* buffer);

// The music source: called once per mixed block (on the audio thread, or in
// PullAudioForTesting headless) with the device lock held, after the buffers
// are mixed and before the limiter. It adds (never overwrites) `frames`
// interleaved stereo frames at `rate` Hz into the mix, where 1.0 is full
// scale (a 16-bit sample s counts as s / 32768). It must not call this
// interface. Null clears it; setting and clearing are safe while the device
// plays, and once either returns the old source is no longer being called.
using AudioMusicRender = void (*)(float* interleavedStereo, int frames, int rate, void* user);
void SetAudioMusicSource(AudioMusicRender render, void* user);

// The master volumes, 0 .. 100 each: `volume` scales every buffer, `music`
// the music source; at 100 they leave their part of the mix as it is, at 0
// it is silent, and in between each step is about as loud as the last
// (50 is a quarter of the amplitude, -12 dB). They apply after every
// buffer's own volume and pan, and before the limiter.
struct AudioMasterVolumes {
  int volume = 100;
  int music = 100;
};
// Sets the master volumes (each held to 0 .. 100) for the rest of the run;
// a change glides over 4 ms. Safe at any time from the main thread, device
// open or not. Until it is first called, each opening of the device takes
// them from the settings file (`volume`, `music-volume`; 100 when unset).
void SetAudioMasterVolumes(const AudioMasterVolumes& volumes);
AudioMasterVolumes GetAudioMasterVolumes();

// Headless: mixes `frames` frames now, in blocks of at most 1024 frames as
// the device would, and returns them in the device's format (interleaved;
// 16-bit samples little-endian). Empty when the headless device is not open.
std::vector<uint8_t> PullAudioForTesting(int frames);
// Headless: while on, OpenAudioDevice fails as if there were no device.
void SetAudioDeviceMissingForTesting(bool missing);
// Closes the device, destroys every buffer, clears the music source and
// returns to the default format, backend choice and master volumes (taken
// from the settings file again), so each test starts from nothing.
void ResetAudioForTesting();

}  // namespace platform
