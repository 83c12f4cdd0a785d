#pragma once
// The library's sound layer: a table of 70 sound objects loaded from WAV
// files or sound packs, each held in 1 to 10 identical buffers (its mixes)
// so a sound can start again while an earlier start still plays; playback
// controls and echo; long sounds streamed from a pack through a ring
// buffer; and MIDI music.
//
// Every operation does nothing (or returns its failure value without a
// report) while the layer is not ready, that is when no sound device could
// be opened: a program then simply runs silent. Object numbers outside
// 0..69, unused entries and buffers that do not exist are skipped the same
// way.
#include <cstdint>
#include <string>

#include "platform/audio.h"

constexpr int kSoundObjectCount = 70;
constexpr int kSoundMaxMixes = 10;
constexpr size_t kSoundNameLength = 30;  // bytes, without the terminating 0

// Where a streamed sound stands in its pack and in its ring buffer. All
// offsets in bytes; dataSize is 0 for an object that does not stream.
struct elSoundStream {
  uint32_t dataStart = 0;  // file offset of the first sample byte
  uint32_t loopPos = 0;    // where reading goes on after the last sample
  uint32_t filePos = 0;    // file offset of the next read
  uint32_t dataSize = 0;
  uint32_t totalRead = 0;  // data handed to the buffer, counted from dataStart
  uint32_t prevWrite = 0;  // where the last refill wrote
  uint32_t writeOffset = 0;
  uint32_t half = 0;        // two seconds of sound
  uint32_t bufferSize = 0;  // four seconds of sound
  uint32_t guard = 0xFFFFFFFFu;  // cursor when the last write wrapped, or all bits set
  uint32_t lastPlay = 0;         // cursor at the last refill
  uint8_t endCount = 0;  // 2 once a non-looping sound's data is read; stops at 0
  std::string path;      // the pack the stream reads
};

struct elSoundObject {
  int32_t used = 0;
  int32_t mixCount = 1;
  platform::AudioBuffer* buffers[kSoundMaxMixes] = {};
  int32_t volume[kSoundMaxMixes] = {};     // hundredths of a dB, -10000 .. 0
  uint32_t frequency[kSoundMaxMixes] = {};  // Hz, 100 .. 100000
  int32_t pan[kSoundMaxMixes] = {};        // -10000 (left) .. 10000 (right)
  int32_t baseFrequency = 0;               // the rate right after loading
  int32_t nextMix = 0;                     // the buffer the next whole-object play uses
  int32_t echoStep = -1;  // -1 cannot echo, 0 no echo running, 1.. the running step
  int32_t fromPack = 0;
  int32_t looping = 0;  // last started to loop
  uint32_t savedPosition[kSoundMaxMixes] = {};  // kept by the pause toggle
  float echoTimer = 0;   // ms since the last repeat
  int32_t echoLoop = 0;  // the repeats loop too
  float echoPan = 0;     // the sweep's pan in units of 100, -30 .. 30
  int32_t sweepDir = 1;
  elSoundStream stream;
  char name[kSoundNameLength + 1] = {};
};

extern elSoundObject SoundObjects[kSoundObjectCount];

namespace elSound {

// --- Device and sound objects ---------------------------------------------

// Opens the sound device: 1, or 0 (silently) when there is none.
int Initialize();
// Gives up the device and every buffer; the entries keep their sounds'
// names and settings, so Restore can rebuild them.
void Release();
// Takes the device back and reloads every used entry with its settings.
void Restore();
// Frees all 70 entries (the screen set-up does it right after Initialize).
void ResetObjects();
int IsReady();

// Loads the WAV file at program folder + name (or an embedded resource of
// that name) into the lowest free entry with |mixes| buffers; mixes of 2 or
// more lets the object echo. The object number, or -1.
int LoadObject(const std::string& name, int mixes);
void ReleaseObject(int object);
// Changes the output format (rate code 8, 11, 22, 44 or a rate in Hz) and
// reloads every sound: 1 on success, also when the layer is not ready.
int SelectFormat(int channels, int rateCode, uint16_t bits);
// Gives the device up, plays a sound file to its end, and takes it back.
void PlaySystemSound(const std::string& sound);
// The play cursor of the object's first buffer, in bytes.
uint32_t GetPosition(int object);

// --- Sound packs and streaming --------------------------------------------

// The pack LoadPack, LoadStream and Restore read: program folder + name.
void SetPackFile(const std::string& name);
// Appends every WAV file of the folder (relative to the program folder;
// empty for the program folder itself), in name order, to the pack; fresh
// starts a new pack. 1, or 0 when some file could not be appended.
int Convert(const std::string& pack, const std::string& folder, int fresh);
// Appends one WAV file (relative to the program folder) to the pack.
void AddToPack(const std::string& pack, const std::string& wavName);
// As LoadObject, from the entry of the current pack with this name (any
// letter case).
int LoadPack(const std::string& name, int mixes);
// A sound of five seconds or more plays from the pack through a buffer of
// four seconds that Streaming refills; a looping one goes on at loopOffset
// bytes into its data after its end. Shorter sounds load as LoadPack(name, 1).
int LoadStream(const std::string& name, int loopOffset);
// Refills the buffers of the streaming objects that need it; call it far
// more often than every two seconds (every frame serves). 1, or 0.
int Streaming();
// Rewinds a streaming object to its first two seconds: 1, or 0.
int ResetStream(int object);

// --- Playback controls and echo -------------------------------------------
// `which` picks the buffers: 0 or more that buffer; -2 the object's next
// buffer (and, for Play and PlayLoop, the start of an echo when the object
// can echo); any other negative value the next buffer for Play and
// PlayLoop, every buffer for the other operations. Amounts are in units of
// 100; results are held to the buffers' limits.

void Play(int object, int which);
void PlayLoop(int object, int which);
void Stop(int object, int which);
// Pauses a playing buffer, resumes a stopped one where it was paused.
void Pause(int object, int which);
void AddFrequency(int object, int amount, int which);
void SetFrequency(int object, int amount, int which);  // base + 100 x amount
void ResetFrequency(int object, int which);
void AddPan(int object, int amount, int which);
void SetPan(int object, int amount, int which);
void ResetPan(int object, int which);
void PanLeft(int object, int which);
void PanRight(int object, int which);
void AddVolume(int object, int amount, int which);
void SetVolume(int object, int amount, int which);
void ResetVolume(int object, int which);
// One frame's step of a running echo: every `interval` ms the next buffer
// plays `fade` dB quieter than the one before, `steps` times.
void Echo(int object, int interval, int steps, int fade);
// The same, with the repeats sweeping from side to side by `sweep`.
void EchoSweep(int object, int interval, int steps, int fade, int sweep);

}  // namespace elSound

// ===========================================================================
// MIDI music (one song at a time, optionally looping), declared in its own
// header beside the MIDI player's files (midi*.cpp).
// ===========================================================================
#include "el/sound/midi.h"
