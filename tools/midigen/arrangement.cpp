// Bars become ticks here: 480 ticks a quarter, 120 a sixteenth step. The
// pad and the comp voice each chord inside one octave from a fixed floor,
// which keeps neighbouring chords close together without a voice-leading
// search; the bass sits in the octave from A1.
#include "arrangement.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "notation.h"
#include "smf_writer.h"

namespace midigen {
namespace {

constexpr uint16_t kTicksPerQuarter = 480;
constexpr uint32_t kStep = kTicksPerQuarter / 4;
// With 16 steps a bar this is 1920 ticks, the amount the song position moves on for each bar.
constexpr uint32_t kBarTicks = kStepsPerBar * kStep;

// Channels count from 0, so kDrums at 9 is the General MIDI percussion channel, where the key
// picks the drum and no program is needed.
enum Channel { kLead = 0, kSecond = 1, kPad = 2, kComp = 3, kBass = 4, kDrums = 9 };
enum Drum { kKick = 36, kSnare = 38, kClosedHat = 42, kOpenHat = 46, kRide = 51, kCrash = 49,
            kHighTom = 50, kMidTom = 47, kLowTom = 45, kFloorTom = 41 };

// Ends the process, so callers need no error path after it and no half-built song is returned.
[[noreturn]] void Fail(const char* song, const char* what, const char* text) {
  std::fprintf(stderr, "midigen: %s: %s: \"%s\"\n", song, what, text);
  std::exit(1);
}

// Every key of the chord inside [floor, floor + 12), lowest first.
std::vector<int> Voice(const ChordSpan& chord, int floor) {
  // Each tone is folded to its first place at or above the floor. For C major and floor 55, the
  // classes 0, 4 and 7 become 60, 64 and 55, which sort to 55, 60, 64. The root is therefore not
  // always lowest, and a ninth (14) lands as a second.
  std::vector<int> keys;
  for (int interval : chord.intervals) {
    const int pc = (chord.root + interval) % 12;
    keys.push_back(floor + (pc - floor % 12 + 12) % 12);
  }
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

// The result refers into `chords`, which must not be empty. The spans from ParseChords cover a
// section without gaps, so a step inside it is found by the loop.
const ChordSpan& ChordAt(const std::vector<ChordSpan>& chords, int step) {
  for (const ChordSpan& chord : chords) {
    if (step >= chord.start && step < chord.start + chord.length) return chord;
  }
  return chords.back();
}

// Returns whichever of the two intervals the chord lists first, or -1, which loses to the default
// in BassKey's std::max.
int Has(const ChordSpan& chord, int a, int b) {
  for (int interval : chord.intervals) {
    if (interval == a || interval == b) return interval;
  }
  return -1;
}

// R, L and 8 follow the slash bass, while the chord tones are counted from the root. For C/G the
// root is 36 and the bass 43, so R plays 43 and 3 plays 36 + 4 = 40. A 7 on a plain triad falls
// back to the minor seventh, 10.
int BassKey(const ChordSpan& chord, char symbol) {
  constexpr int kFloor = 33;  // A1
  const int root = kFloor + (chord.root - kFloor % 12 + 12) % 12;
  const int bass = kFloor + (chord.bass - kFloor % 12 + 12) % 12;
  switch (symbol) {
    case 'R': return bass;
    case 'L': return bass - 12;
    case '8': return bass + 12;
    case '3': return root + std::max(Has(chord, 3, 4), 3);
    case '5': return root + std::max(Has(chord, 7, 6), 7);
    case '7': return root + std::max(Has(chord, 10, 11), 10);
    default: return -1;
  }
}

// How many steps the symbol at `step` sounds: itself and the holds after it.
int HeldSteps(const char* pattern, int step) {
  // Counting stops at the bar's end, so a note never rings into the next repeat. In "R---5---",
  // step 0 gives 4.
  int steps = 1;
  while (step + steps < kStepsPerBar && pattern[step + steps] == '-') ++steps;
  return steps;
}

// Loudness varies by a fixed formula instead of a random one, so a song comes out the same each
// run. Quarter beats gain 6 and the wobble stays within -2 to 2: base 108 at step 4 of bar 1 gives
// 108 + 6 - 1 = 113. The lower limit is 1 because a note on with velocity 0 means note off.
int Velocity(int base, int step, int bar, int dynamic) {
  const int lift = step % 4 == 0 ? 6 : 0;
  const int wobble = (step * 7 + bar * 3) % 5 - 2;
  return std::clamp(base + lift + wobble + dynamic, 1, 127);
}

// Symbols not named here count as a plain hit; callers filter out rests first.
int HitVelocity(char symbol) {
  switch (symbol) {
    case 'X': case 'S': return 118;
    case 'o': return 62;
    default: return 94;
  }
}

// A rest or an unlisted symbol gives -1, which AddBar leaves silent.
int FillKey(char symbol) {
  switch (symbol) {
    case 's': case 'S': return kSnare;
    case 'h': return kHighTom;
    case 'm': return kMidTom;
    case 'l': return kLowTom;
    case 'f': return kFloorTom;
    case 'c': return kCrash;
    default: return -1;
  }
}

// AddBar reads characters 0 to 15 of a pattern in use, so Arrange runs this check before it adds
// any bar of the section. Null and empty pass.
void CheckPattern(const Song& song, const char* pattern) {
  if (pattern && *pattern && std::strlen(pattern) != kStepsPerBar) Fail(song.title, "a pattern is not 16 steps", pattern);
}

// The setup goes in at tick 0 before anything else, and the writer keeps the order of events at
// one tick, so it precedes the first note. Controllers 7, 10, 91 and 93 are volume, pan, reverb
// and chorus.
SmfTrack Voiced(int channel, const Instrument& instrument) {
  SmfTrack track;
  track.Program(0, channel, instrument.program);
  track.Control(0, channel, 7, instrument.volume);
  track.Control(0, channel, 10, instrument.pan);
  track.Control(0, channel, 91, instrument.reverb);
  track.Control(0, channel, 93, instrument.chorus);
  return track;
}

// Arrange fills this by position, so the order of the members must match its initialiser.
struct Tracks {
  SmfTrack conductor, lead, second, pad, comp, bass, drums;
};

void AddLine(const Song& song, const char* text, int bars, uint32_t start, int channel, int base, int dynamic,
             SmfTrack& track) {
  if (!text || !*text) return;
  int steps = 0;
  const std::vector<MelodyNote> notes = ParseMelody(text, steps);
  // Rests count towards the total, so a line that pauses at the end must spell the rest out.
  if (steps != bars * kStepsPerBar) Fail(song.title, "a melody does not fill its section", text);
  for (const MelodyNote& note : notes) {
    const int velocity = Velocity(base + (note.accent ? 16 : 0), note.start % kStepsPerBar,
                                  note.start / kStepsPerBar, dynamic);
    // Ending 20 ticks early separates repeated notes. The shortest length, one step, still sounds
    // for 100 ticks.
    track.Note(start + note.start * kStep, channel, note.key, velocity, note.length * kStep - 20);
  }
}

void AddBar(const Song& song, const Section& section, const std::vector<ChordSpan>& chords, int bar,
            bool lastBar, uint32_t start, Tracks& out) {
  const int d = section.dynamic;
  for (int step = 0; step < kStepsPerBar; ++step) {
    const uint32_t at = start + step * kStep;
    // The chord is looked up where a note starts; a held note keeps its key even if the chord
    // changes beneath it.
    const ChordSpan& chord = ChordAt(chords, bar * kStepsPerBar + step);
    if (*section.bass && section.bass[step] != '-' && section.bass[step] != '.') {
      const int key = BassKey(chord, section.bass[step]);
      if (key < 0) Fail(song.title, "a bass pattern holds an unknown symbol", section.bass);
      const int held = HeldSteps(section.bass, step);
      out.bass.Note(at, kBass, key, Velocity(108, step, bar, d), held * kStep - 14);
    }
    if (*section.comp && section.comp[step] != '-' && section.comp[step] != '.') {
      const std::vector<int> keys = Voice(chord, 60 + 12 * song.compOctave);
      const uint32_t length = HeldSteps(section.comp, step) * kStep - 14;
      const char symbol = section.comp[step];
      if (symbol == 'x') {
        for (int key : keys) out.comp.Note(at, kComp, key, Velocity(82, step, bar, d), length);
      } else if (symbol >= '0' && symbol <= '5') {
        // Digits beyond the chord's size wrap round an octave higher. With keys 60, 64, 67 the
        // digit 4 gives index 1 plus one octave, 76.
        const size_t index = static_cast<size_t>(symbol - '0');
        const int key = keys[index % keys.size()] + 12 * static_cast<int>(index / keys.size());
        out.comp.Note(at, kComp, key, Velocity(86, step, bar, d), length);
      } else {
        Fail(song.title, "a comp pattern holds an unknown symbol", section.comp);
      }
    }
    const DrumBeat& beat = section.drums;
    const bool fill = lastBar && beat.fill;
    // The kick is handled before the fill, so it keeps its pattern in the last bar, while the
    // `continue` below drops snare and hat.
    if (*beat.kick && beat.kick[step] != '.') {
      out.drums.Note(at, kDrums, kKick, std::clamp(HitVelocity(beat.kick[step]) + d, 1, 127), kStep);
    }
    if (fill) {
      const int key = FillKey(beat.fill[step]);
      if (key >= 0) out.drums.Note(at, kDrums, key, std::clamp(HitVelocity(beat.fill[step]) + d, 1, 127), kStep);
      continue;
    }
    if (*beat.snare && beat.snare[step] != '.') {
      out.drums.Note(at, kDrums, kSnare, std::clamp(HitVelocity(beat.snare[step]) + d, 1, 127), kStep);
    }
    if (*beat.hat && beat.hat[step] != '.') {
      const char symbol = beat.hat[step];
      const int key = symbol == 'O' ? kOpenHat : symbol == 'r' ? kRide : kClosedHat;
      // Closed hats sit 18 below the other drums: x gives 76, X 100 and o 44. Open hat and ride
      // use a fixed 90.
      const int velocity = symbol == 'O' || symbol == 'r' ? 90 : HitVelocity(symbol) - 18;
      out.drums.Note(at, kDrums, key, std::clamp(velocity + d, 1, 127), kStep);
    }
  }
}

}  // namespace

std::vector<uint8_t> Arrange(const Song& song) {
  Tracks out{SmfTrack{}, Voiced(kLead, song.lead), Voiced(kSecond, song.second), Voiced(kPad, song.pad),
             Voiced(kComp, song.comp), Voiced(kBass, song.bass), SmfTrack{}};
  out.conductor.Name(0, song.title);
  // MIDI tempo is microseconds a quarter: 120 bpm becomes 500000.
  out.conductor.Tempo(0, 60000000u / static_cast<uint32_t>(song.bpm));
  // The denominator is stored as a power of two, so the 2 here means quarters.
  out.conductor.Add(0, {0xFF, 0x58, 0x04, 4, 2, 24, 8});  // four quarters a bar
  out.drums.Control(0, kDrums, 7, song.drumVolume);
  out.drums.Control(0, kDrums, 91, 40);

  uint32_t start = 0;
  for (const Section& section : song.sections) {
    for (const char* pattern : {section.bass, section.comp, section.drums.kick, section.drums.snare,
                                section.drums.hat, section.drums.fill}) {
      CheckPattern(song, pattern);
    }
    int bars = 0;
    const std::vector<ChordSpan> chords = ParseChords(section.chords, bars);
    // Tempo and program changes are added before the section's notes at the same tick, so its
    // first note already has them. They last until another section changes them.
    if (section.bpm > 0) out.conductor.Tempo(start, 60000000u / static_cast<uint32_t>(section.bpm));
    if (section.leadProgram >= 0) out.lead.Program(start, kLead, section.leadProgram);
    if (section.secondProgram >= 0) out.second.Program(start, kSecond, section.secondProgram);
    if (section.crash) out.drums.Note(start, kDrums, kCrash, std::clamp(100 + section.dynamic, 1, 127), 4 * kStep);

    AddLine(song, section.melody, bars, start, kLead, 106, section.dynamic, out.lead);
    AddLine(song, section.second, bars, start, kSecond, 92, section.dynamic, out.second);
    if (section.pad) {
      for (const ChordSpan& chord : chords) {
        // Floor 55 keeps the pad between keys 55 and 66 whatever the root.
        for (int key : Voice(chord, 55)) {
          out.pad.Note(start + chord.start * kStep, kPad, key, std::clamp(74 + section.dynamic, 1, 127),
                       chord.length * kStep - 10);
        }
      }
    }
    for (int bar = 0; bar < bars; ++bar) {
      // In a section of one bar, that bar is also the last and takes the fill.
      AddBar(song, section, chords, bar, bar == bars - 1, start + bar * kBarTicks, out);
    }
    // `start` carries the length so far, so four bars add 7680 ticks; after the loop it is the
    // song's end.
    start += bars * kBarTicks;
  }
  // The song's last event lies on the last bar line, where a loop starts over.
  out.conductor.Add(start, {0xFF, 0x06, 0x03, 'e', 'n', 'd'});
  // The conductor goes first because a format 1 file keeps its tempo map in the first track.
  return WriteSmf({out.conductor, out.lead, out.second, out.pad, out.comp, out.bass, out.drums}, kTicksPerQuarter);
}

}  // namespace midigen
