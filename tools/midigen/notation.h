#pragma once
// The small text notation the songs are written in. Time is counted in
// sixteenth-note steps from the start of a passage.
//
// Melodies: notes separated by spaces, each a letter a..g, an optional #
// or b, an octave digit (c4 is middle C) and an optional ":steps" length;
// a note without a length keeps the previous one. "r" is a rest, a leading
// ">" accents a note, and "|" between bars is only there for the reader.
//   ">g4:2 a4 b4:4 | d5:8 r:8"
//
// Chords: bars separated by "|"; a bar with several chords splits evenly.
// A chord is a root (C, F#, Bb), an optional quality (m, 7, m7, maj7, sus4,
// sus2, dim, aug, add9, m9 ... see the table) and an optional "/bass".
//   "C | Am | F G | G7"
#include <string>
#include <vector>

namespace midigen {

constexpr int kStepsPerBar = 16;

struct MelodyNote {
  int start = 0;   // steps
  int length = 0;  // steps
  int key = 0;     // MIDI key
  bool accent = false;
};

struct ChordSpan {
  int start = 0;               // steps
  int length = 0;              // steps
  int root = 0;                // pitch class 0..11 (C = 0)
  int bass = 0;                // pitch class of the bass note
  std::vector<int> intervals;  // semitones above the root, ascending
};

// Both stop the generator with a message naming the passage when the text
// cannot be read, so a slip in a song is caught at build time.
std::vector<MelodyNote> ParseMelody(const std::string& text, int& totalSteps);
std::vector<ChordSpan> ParseChords(const std::string& text, int& bars);

}  // namespace midigen
