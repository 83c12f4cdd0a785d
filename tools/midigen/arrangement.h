#pragma once
// A song as its composer describes it: the instruments, then sections of
// whole bars, each with its chords, a melody, an optional second voice, and
// the patterns the bass, the accompaniment and the drums repeat bar by bar.
// Arrange turns it into a General MIDI file whose last event falls exactly
// on the last bar line, so a looping player goes straight back to bar 1.
//
// Patterns are 16 characters, one per sixteenth of a 4/4 bar.
//   bass: R root (or the slash bass), 3 third, 5 fifth, 7 seventh, 8 octave,
//         L root an octave down, - holds the previous note, . rest
//   comp: x the whole chord, 0-5 one chord tone (arpeggio), - hold, . rest
//   drums (kick, snare, hat): X accent, x hit, o soft, . rest; the hat line
//         may use O for an open hat and r for the ride
//   fill (the section's last bar, in place of snare and hat): s snare,
//         S accented snare, h m l f high/mid/low/floor tom, c crash, . rest
#include <cstdint>
#include <string>
#include <vector>

namespace midigen {

struct Instrument {
  int program = 0;  // General MIDI program 0..127
  int volume = 100;
  int pan = 64;
  int reverb = 40;
  int chorus = 0;
};

struct DrumBeat {
  const char* kick = "";
  const char* snare = "";
  const char* hat = "";
  const char* fill = nullptr;  // the last bar of the section, or none
};

struct Section {
  const char* chords = "";   // see notation.h; its bars are the section's length
  const char* melody = "";   // the lead
  const char* second = "";   // a harmony or counter line, may be empty
  const char* bass = "";     // one bar, repeated
  const char* comp = "";     // one bar, repeated; empty for none
  DrumBeat drums;
  bool pad = true;           // the pad holds each chord
  int dynamic = 0;           // added to every velocity
  int bpm = 0;               // a new tempo from this section on; 0 keeps it
  int leadProgram = -1;      // a new lead instrument from here on; -1 keeps it
  int secondProgram = -1;
  bool crash = true;         // a cymbal on the section's first beat
};

struct Song {
  const char* title = "";
  int bpm = 120;
  Instrument lead, second, pad, comp, bass;
  int drumVolume = 100;
  int compOctave = 0;        // the comp's voicing moved by whole octaves
  std::vector<Section> sections;  // played in this order
};

std::vector<uint8_t> Arrange(const Song& song);

}  // namespace midigen
