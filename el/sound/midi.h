#pragma once
// MIDI music of the sound layer: one song at a time, played from the
// program folder and started again at its end while looping is on. The end
// of a song reaches the window procedure as a music notification, which
// calls elSound::OnMidiEnd once the player has really stopped.
#include <cstdint>
#include <string>

struct elMidiStateRecord {
  int32_t midiOpen = 0;   // 1 while a song is open (even one whose file failed to open)
  int32_t midiEnded = 0;  // 1 once the current song reached its end at least once
  int32_t midiLoop = 1;   // 1: start the song again at its end; otherwise close it there
};
extern elMidiStateRecord elMidiState;

namespace elSound {

// Results of PlayMidi and CloseMidi: the player's answer to the last step.
constexpr int kMidiOk = 0;
constexpr int kMidiFailed = 1;  // no song to play or close (a missing or broken file)

// midiOpen = 0, midiEnded = 0, midiLoop = 1; returns 1. The player is untouched.
int ResetMidi();
// Opens `name` (relative to the program folder, "\" or "/" between folders)
// after stopping any open song, and plays it from the start. midiOpen
// becomes 1 even when the file cannot be opened; midiEnded = 0 and
// midiLoop = loop. Returns kMidiOk when the song plays.
int PlayMidi(const std::string& name, int32_t loop);
// With a song open: stops and closes it, midiOpen = 0. Otherwise nothing.
void StopMidi();
// Stops and closes the player's song whatever midiOpen says, which it
// leaves as it was. Returns kMidiOk when a song was closed.
int CloseMidi();
// The song played to its end: with midiLoop 1 it starts over, otherwise it
// is stopped and closed; midiEnded = 1 either way.
void OnMidiEnd();
// midiLoop = 0: the song plays on to its end and is closed there.
void EndMidiLoop();

}  // namespace elSound
