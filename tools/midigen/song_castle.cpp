// The castle theme in D minor: a harpsichord ostinato under trembling
// strings, a horn melody over the falling D minor - C - Bb - A, a darker
// middle through G minor and Eb, and the melody again an octave higher,
// ending on A so the ostinato's return sounds like the next step down.
#include "arrangement.h"
#include "songs.h"

namespace midigen {

std::vector<uint8_t> ComposeCastle() {
  Song song;
  song.title = "castle";
  song.bpm = 92;
  song.lead = {60, 108, 58, 60, 0};  // french horn
  song.second = {44, 104, 80, 60, 0};  // tremolo strings
  song.pad = {52, 86, 48, 70, 0};  // choir
  song.comp = {6, 127, 90, 45, 0};  // harpsichord
  song.bass = {32, 127, 64, 25, 0};  // acoustic bass
  song.drumVolume = 118;

  const char* ostinato = "0121012101210121";
  const DrumBeat toll{"X..x..x.X.......", "........X.......", "o.o.o.o.o.o.o.o.", "....m...m.m.llff"};
  song.sections = {
      {.chords = "Dm | Dm | Bb | A",
       .melody = "r:16 | r:16 | r:16 | r:16",
       .second = "d4:16 | e4:8 f4:8 | d4:16 | c#4:16",
       .bass = "R.......R.......",
       .comp = ostinato,
       .drums = {"X.......X.......", "", "", "........l.l.lllf"},
       .pad = false,
       .crash = false},
      {.chords = "Dm | C | Bb | A | Dm | C | Bb A | Dm",
       .melody = "d5:6 e5:2 f5:4 d5:4 | e5:6 c5:2 g5:8 | f5:6 d5:2 bb4:4 d5:4 | c#5:8 e5:4 a4:4"
                 " | d5:4 f5:4 a5:6 g5:2 | g5:6 e5:2 c5:4 e5:4 | f5:4 d5:4 e5:4 c#5:4 | d5:12 r:4",
       .second = "a4:16 | g4:16 | f4:16 | e4:16 | a4:16 | g4:16 | d4:8 c#4:8 | f4:16",
       .bass = "R..R..R.R..R..5.",
       .comp = ostinato,
       .drums = toll},
      {.chords = "Gm | Dm/F | Eb | Bb | Gm | A/C# | Bb | A7",
       .melody = "g5:4 bb5:4 d6:6 c6:2 | a5:6 f5:2 d5:8 | eb5:4 g5:4 bb5:6 ab5:2 | f5:8 d5:4 bb4:4"
                 " | d5:4 g5:4 bb5:4 a5:4 | e5:6 c#5:2 a4:4 c#5:4 | d5:4 f5:4 bb5:6 a5:2 | a5:4 g5:4 e5:4 c#5:4",
       .second = "d5:16 | c5:16 | g4:16 | f4:16 | d5:16 | c#5:16 | f4:16 | e4:16",
       .bass = "R.R.R.R.R.R.R.R.",
       .comp = "0120012001200120",
       .drums = {"X...X...X...X.x.", "....x.......x...", "o.o.o.o.o.o.o.o.", "SsSsSs.sSsSshmlf"},
       .dynamic = 6},
      {.chords = "Dm | C | Bb | A | Dm | C | Bb | A7",
       .melody = "d5:6 e5:2 f5:4 a5:4 | g5:6 e5:2 c6:8 | bb5:6 a5:2 f5:4 d5:4 | e5:8 c#5:4 e5:4"
                 " | f5:4 a5:4 d6:6 c6:2 | c6:6 g5:2 e5:4 g5:4 | f5:4 d5:4 bb4:4 d5:4 | c#5:8 e5:4 a4:4",
       .second = "f4:16 | e4:16 | d4:16 | c#4:16 | a4:16 | g4:16 | f4:16 | e4:16",
       .bass = "R..R..R.R..R..5.",
       .comp = ostinato,
       .drums = toll,
       .dynamic = 2},
  };
  return Arrange(song);
}

}  // namespace midigen
