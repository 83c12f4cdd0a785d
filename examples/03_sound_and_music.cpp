// Sound and music: Space plays a WAV sound, E plays it with an echo that
// sweeps from side to side, and a MIDI song loops throughout.
#include "el/draw/el_draw.h"
#include "el/sound/el_sound.h"
#include "el/system/el_system.h"
#include "el/text/el_text.h"
#include "platform/keys.h"

namespace {

int blip = -1;  // the sound's object number, -1 when it did not load
bool echoing = false;
bool songPlays = false;  // what PlayMidi answered
KeyPhase space = 0, echoKey = 0;  // 1 went down, 3 held, 2 went up, 0 up

void Init() {
  // The screen set-up also opens the sound device; without one every
  // sound call does nothing and the program runs silent.
  elDraw::Screen(640, 480, 1);
  // Four copies of the sound (its mixes), so it can play over itself and
  // echo; sound names are at most 30 bytes, relative to the program folder.
  blip = elSound::LoadObject("blip.wav", 4);
  // The song plays through the system's General MIDI soundfont; 1 loops it.
  // elMidiState.midiOpen turns 1 even when the file does not open, so the
  // answer says whether it plays.
  songPlays = elSound::PlayMidi("tune.mid", 1) == elSound::kMidiOk;
  elSystem::SetFrameRate(60);
  CurrentScene = 1;
}

void Frame() {
  elSystem::UpdateKey(platform::vk::Space, space);
  elSystem::UpdateKey('E', echoKey);
  if (space == 1) elSound::Play(blip, -1);
  if (echoKey == 1) {
    elSound::Play(blip, -2);  // -2 starts an echo on an object that can echo
    echoing = true;
  }
  // An echo advances one step a frame: every 150 ms the next copy plays
  // 6 dB quieter, three times, sweeping 20 units of pan.
  if (echoing) elSound::EchoSweep(blip, 150, 3, 6, 20);

  elDraw::ClearScreen();
  PrintText(40, 40, "Space: a sound    E: the sound with an echo    Esc: quit");
  PrintText(40, 70, "sound object %d, song %s", blip, songPlays ? "playing" : "not playing");
  elDraw::Present();
}

}  // namespace

int main(int argc, char** argv) {
  elSystem::SetProgramIdentity("sound-and-music");
  elProgramSetup setup;
  setup.title = "03 sound and music";
  setup.windowWidth = 640;
  setup.windowHeight = 480;
  setup.init = Init;
  setup.sceneFrame = Frame;
  return elSystem::StartProgram(argc, argv, setup);
}
