// Sound: a looping tone whose pan, frequency and volume swing, a noise burst
// that echoes from side to side, a chord struck on alternate sides, and a
// long melody streamed from a sound pack built from the same folder. The
// bars show what each object's buffers are set to.
#include <cmath>
#include <cstdio>
#include <vector>

#include "el/draw/el_draw.h"
#include "el/sound/el_sound.h"
#include "platform/audio.h"
#include "platform/pixels.h"
#include "showcase.h"

namespace {

struct Sounds {
  int tone = -1;
  int noise = -1;
  int chord = -1;
  int melody = -1;
  bool packed = false;
};
Sounds sounds;

constexpr const char* kPack = "sound\\showcase.pak";

void Enter() {
  sounds.tone = elSound::LoadObject("sound\\tone.wav", 1);
  sounds.noise = elSound::LoadObject("sound\\noise.wav", 6);
  sounds.chord = elSound::LoadObject("sound\\chord.wav", -2);
  // The pack is made afresh from the generated sounds, then the long one
  // streams from it.
  sounds.packed = elSound::Convert(kPack, "sound", 1) == 1;
  elSound::SetPackFile(kPack);
  sounds.melody = elSound::LoadStream("melody.wav", 0);
  elSound::PlayLoop(sounds.tone, 0);
  elSound::SetVolume(sounds.melody, -12, -1);
  elSound::PlayLoop(sounds.melody, 0);
}

void Leave() {
  for (int* n : {&sounds.tone, &sounds.noise, &sounds.chord, &sounds.melody}) {
    elSound::Stop(*n, -1);
    elSound::ReleaseObject(*n);
    *n = -1;
  }
}

// A bar from x of `width` pixels, filled to `fraction` (0..1), or a mark at
// `fraction` for a centred value (pan).
void Bar(int x, int y, int width, double fraction, bool mark, uint16_t colour) {
  elDraw::FillRect(x, y, x + width, y + 10, platform::PackRgb(40, 40, 60));
  const int at = x + static_cast<int>(fraction * width);
  if (mark) {
    elDraw::FillRect(at - 2, y - 2, at + 3, y + 12, colour);
  } else {
    elDraw::FillRect(x, y, at, y + 10, colour);
  }
}

// One row: the object's name, and volume, pan and frequency of buffer `mix`.
void Row(int y, const char* label, int n, int mix) {
  char text[128];
  if (n < 0 || mix >= SoundObjects[n].mixCount) {
    std::snprintf(text, sizeof text, "%s: not loaded", label);
    Caption(20, y, text);
    return;
  }
  const elSoundObject& o = SoundObjects[n];
  std::snprintf(text, sizeof text, "%s  (object %d, %d mix%s, buffer %d)  volume %d  pan %d  %u Hz  cursor %u",
                label, n, o.mixCount, o.mixCount == 1 ? "" : "es", mix, o.volume[mix], o.pan[mix],
                o.frequency[mix], elSound::GetPosition(n));
  Caption(20, y, text);
  Bar(40, y + 24, 200, (o.volume[mix] + 10000) / 10000.0, false, platform::PackRgb(90, 200, 90));
  Bar(280, y + 24, 200, (o.pan[mix] + 10000) / 20000.0, true, platform::PackRgb(230, 200, 60));
  Bar(520, y + 24, 200, o.frequency[mix] / 100000.0, false, platform::PackRgb(90, 160, 240));
}

// The frame's mix (16-bit stereo) as two traces, left above right.
void DrawWave(const std::vector<uint8_t>& mix) {
  const size_t frames = mix.size() / 4;
  if (frames == 0) return;
  Caption(20, 460, "the mix of this frame (left, right)");
  for (int side = 0; side < 2; ++side) {
    const int middle = 510 + side * 40;
    elDraw::FillRect(20, middle, 780, middle + 1, platform::PackRgb(50, 50, 80));
    for (int x = 0; x < 760; ++x) {
      const size_t at = (static_cast<size_t>(x) * frames / 760) * 4 + side * 2;
      const int16_t sample = static_cast<int16_t>(mix[at] | (mix[at + 1] << 8));
      const int height = sample * 18 / 32768;
      const int top = height < 0 ? middle : middle - height;
      const int bottom = height < 0 ? middle - height : middle;
      elDraw::FillRect(20 + x, top, 21 + x, bottom + 1, platform::PackRgb(240, 120, 160));
    }
  }
}

void Draw(int frame) {
  elDraw::FillRect(0, 0, 800, 600, platform::PackRgb(18, 22, 40));
  const double t = frame / 60.0;
  // The tone swings from side to side once every four seconds, its pitch
  // once every six, and fades in and out once every three.
  elSound::SetPan(sounds.tone, static_cast<int>(80 * std::sin(t * 3.14159265 / 2)), -1);
  elSound::SetFrequency(sounds.tone, static_cast<int>(60 * std::sin(t * 3.14159265 / 3)), -1);
  elSound::SetVolume(sounds.tone, static_cast<int>(-15 + 15 * std::cos(t * 3.14159265 / 1.5)), -1);
  // The noise starts an echo every two seconds: five repeats, 120 ms apart,
  // 6 dB quieter each, sweeping.
  if (frame % 120 == 0) elSound::Play(sounds.noise, -2);
  elSound::EchoSweep(sounds.noise, 120, 5, 6, 40);
  // The chord alternates sides every 1.5 seconds, a little higher each time.
  if (frame % 90 == 0) {
    const int strike = frame / 90;
    elSound::Stop(sounds.chord, -1);
    if (strike % 2 == 0) {
      elSound::PanLeft(sounds.chord, -1);
    } else {
      elSound::PanRight(sounds.chord, -1);
    }
    elSound::SetFrequency(sounds.chord, (strike % 4) * 40, -1);
    elSound::Play(sounds.chord, -1);
  }
  // Without a device thread (the headless shots) the page plays the
  // frame's share of the mix itself, so cursors, refills and echoes move
  // as they would on a device, and draws what it heard.
  if (platform::IsHeadlessAudio()) {
    const std::vector<uint8_t> mix = platform::PullAudioForTesting(735);
    DrawWave(mix);
  }
  elSound::Streaming();

  Caption(20, 20, elSound::IsReady() ? "sound layer ready" : "no sound device: the layer stays silent");
  Caption(40, 60, "volume");
  Caption(280, 60, "pan (left .. right)");
  Caption(520, 60, "frequency (100 .. 100000 Hz)");
  Row(100, "tone.wav, looping", sounds.tone, 0);
  const int noiseMix = sounds.noise >= 0 ? (SoundObjects[sounds.noise].nextMix + 5) % 6 : 0;
  Row(180, "noise.wav, echo with sweep", sounds.noise, noiseMix);
  char echo[64];
  std::snprintf(echo, sizeof echo, "echo step %d",
                sounds.noise >= 0 ? SoundObjects[sounds.noise].echoStep : -1);
  Caption(560, 230, echo);
  Row(260, "chord.wav, alternate sides", sounds.chord, 0);
  Row(340, "melody.wav, streamed from the pack", sounds.melody, 0);
  if (sounds.melody >= 0) {
    const elSoundStream& s = SoundObjects[sounds.melody].stream;
    char text[128];
    std::snprintf(text, sizeof text, "ring %u bytes, next write at %u, %u of %u bytes read",
                  s.bufferSize, s.writeOffset, s.totalRead, s.dataSize);
    Caption(40, 400, text);
  }
  if (!sounds.packed) Caption(40, 430, "the pack could not be written into the program folder");
}

}  // namespace

extern const ShowcasePage SoundPage = {"sound", Enter, Draw, Leave, 150};
