// The test song, bar by bar: C, A minor, F and G, each for two bars; the
// last two bars add brass stabs and a busier drum part, so the song ends at
// its fullest.
#include "test_song.h"

#include "smf_writer.h"

namespace midigen {
namespace {

constexpr uint32_t kQuarter = kTestSongTicksPerQuarter;
constexpr uint32_t kEighth = kQuarter / 2;
constexpr uint32_t kBar = 4 * kQuarter;

// General MIDI programs and channels.
enum Channel { kPiano = 0, kBass = 1, kStrings = 2, kChoir = 3, kLead = 4, kBrass = 5, kDrums = 9 };
constexpr int kProgramPiano = 0, kProgramBass = 33, kProgramStrings = 48, kProgramChoir = 52,
              kProgramLead = 80, kProgramBrass = 61;
constexpr int kKick = 36, kSnare = 38, kClosedHat = 42, kOpenHat = 46, kCrash = 49, kRide = 51;

struct Chord {
  int root;       // the bass note
  int tones[4];   // the chord from middle C upwards
};

// One chord for every two bars.
constexpr Chord kChords[4] = {
    {36, {60, 64, 67, 72}},  // C
    {33, {57, 60, 64, 69}},  // A minor
    {29, {53, 57, 60, 65}},  // F
    {31, {55, 59, 62, 67}},  // G
};

constexpr int kMelody[16] = {72, 74, 76, 79, 76, 74, 72, 69, 69, 72, 77, 76, 74, 71, 74, 79};

SmfTrack Conductor() {
  SmfTrack track;
  track.Name(0, "test song");
  track.Tempo(0, kTestSongQuarterMicroseconds);
  track.Add(0, {0xFF, 0x58, 0x04, 4, 2, 24, 8});  // four quarters a bar
  return track;
}

SmfTrack Voice(int channel, int program, int volume) {
  SmfTrack track;
  track.Program(0, channel, program);
  track.Control(0, channel, 7, volume);
  return track;
}

}  // namespace

std::vector<uint8_t> ComposeTestSong() {
  SmfTrack piano = Voice(kPiano, kProgramPiano, 96);
  SmfTrack bass = Voice(kBass, kProgramBass, 110);
  SmfTrack strings = Voice(kStrings, kProgramStrings, 80);
  SmfTrack choir = Voice(kChoir, kProgramChoir, 70);
  SmfTrack lead = Voice(kLead, kProgramLead, 72);
  SmfTrack brass = Voice(kBrass, kProgramBrass, 90);
  SmfTrack drums;
  drums.Control(0, kDrums, 7, 110);

  for (int bar = 0; bar < kTestSongBars; ++bar) {
    const Chord& chord = kChords[bar / 2];
    const uint32_t start = bar * kBar;
    const bool finale = bar >= kTestSongBars - 2;

    // Piano: eighth-note arpeggios over two octaves, each note held for
    // half a bar, so the arpeggio piles up into a wash.
    for (int step = 0; step < 8; ++step) {
      const int key = chord.tones[step % 4] + (step >= 4 ? 12 : 0);
      piano.Note(start + step * kEighth, kPiano, key, 70 + 4 * (step % 3), kBar / 2);
    }

    // Bass: the root on every eighth, the octave on the off-beats.
    for (int step = 0; step < 8; ++step) {
      bass.Note(start + step * kEighth, kBass, chord.root + (step % 2 ? 12 : 0), 100, kEighth - 20);
    }

    // Strings and choir: the chord held through each pair of bars.
    if (bar % 2 == 0) {
      for (int tone : chord.tones) {
        strings.Note(start, kStrings, tone - 12, 80, 2 * kBar);
        strings.Note(start, kStrings, tone, 72, 2 * kBar);
        choir.Note(start, kChoir, tone, 64, 2 * kBar);
      }
    }

    // Lead: one melody note per half bar.
    lead.Note(start, kLead, kMelody[2 * bar], 90, 2 * kQuarter - 30);
    lead.Note(start + 2 * kQuarter, kLead, kMelody[2 * bar + 1], 90, 2 * kQuarter - 30);

    // Brass: chord stabs on every beat of the last two bars.
    if (finale) {
      for (int beat = 0; beat < 4; ++beat) {
        for (int tone : chord.tones) brass.Note(start + beat * kQuarter, kBrass, tone, 100, kEighth);
      }
    }

    // Drums: kick and snare, hats on the eighths (ride in the finale), a
    // crash at each chord change.
    for (int beat = 0; beat < 4; ++beat) {
      const uint32_t at = start + beat * kQuarter;
      drums.Note(at, kDrums, beat % 2 == 0 ? kKick : kSnare, 110, kEighth);
      if (finale) drums.Note(at + kEighth, kDrums, kKick, 90, kEighth);
    }
    for (int step = 0; step < 8; ++step) {
      const int hat = finale ? kRide : (step == 7 ? kOpenHat : kClosedHat);
      drums.Note(start + step * kEighth, kDrums, hat, 70 + 10 * (step % 2 == 0), kEighth);
    }
    if (bar % 2 == 0) drums.Note(start, kDrums, kCrash, 100, kBar);
  }

  return WriteSmf({Conductor(), piano, bass, strings, choir, lead, brass, drums}, kTestSongTicksPerQuarter);
}

}  // namespace midigen
