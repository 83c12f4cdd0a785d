// The outdoor theme in G major at a walking pace: a flute tune over a
// strummed guitar, heard twice (the second time reaching up through A minor),
// a turn to the subdominant, and a high climb over E minor and C whose D7
// leads back to the start.
#include "arrangement.h"
#include "songs.h"

namespace midigen {

std::vector<uint8_t> ComposeField() {
  Song song;
  song.title = "field";
  song.bpm = 108;
  song.lead = {73, 127, 64, 50, 10};  // flute
  song.second = {71, 96, 44, 45, 0};  // clarinet
  song.pad = {48, 62, 72, 60, 20};  // strings
  song.comp = {25, 127, 88, 35, 10};  // steel-string guitar
  song.bass = {33, 122, 64, 15, 0};  // fingered bass
  song.drumVolume = 115;
  song.compOctave = 0;

  const char* walk = "R...5.R.R...5.8.";
  const char* strum = "x..x..x...x..x..";
  song.sections = {
      {.chords = "G | D/F# | Em | C | G | D/F# | C | D",
       .melody = "g5:3 a5:1 b5:4 d6:4 b5:4 | a5:6 f#5:2 d5:8 | e5:3 f#5:1 g5:4 b5:4 g5:4 | e5:6 d5:2 c5:4 e5:4"
                 " | d5:3 g5:1 g5:4 a5:2 b5:2 g5:4 | f#5:4 a5:4 d6:6 c6:2 | b5:4 a5:2 g5:2 e5:4 g5:4 | a5:12 r:4",
       .second = "r:8 d5:4 g5:4 | f#5:8 a4:8 | b4:8 e5:8 | g4:8 c5:8 | b4:8 d5:8 | d5:8 f#5:8 | e5:8 c5:8"
                 " | f#5:4 e5:4 d5:4 c5:4",
       .bass = walk,
       .comp = strum,
       .drums = {"x.......x.......", "....x.......x...", "o.o.o.o.o.o.o.o.", "....s...s.s.s.mm"}},
      {.chords = "G | D/F# | Em | C | Am | D | G | G7",
       .melody = "g5:3 a5:1 b5:4 d6:4 b5:4 | a5:6 f#5:2 d5:8 | e5:3 f#5:1 g5:4 b5:4 e6:4 | d6:6 c6:2 b5:4 g5:4"
                 " | a5:3 b5:1 c6:4 e6:4 c6:4 | d6:6 c6:2 a5:4 f#5:4 | g5:4 b5:4 d6:4 b5:4 | g5:8 f5:4 d5:4",
       .second = "b4:8 d5:8 | d5:8 a4:8 | b4:8 g4:8 | e5:8 c5:8 | e5:8 a4:8 | f#5:8 c5:8 | d5:8 g5:8 | b4:8 f4:8",
       .bass = walk,
       .comp = strum,
       .drums = {"x.......x.x.....", "....x.......x...", "x.o.x.o.x.o.x.oO", "....S...S.s.hmlf"},
       .dynamic = 3},
      {.chords = "C | G/B | Am | Em | F | C/E | D | D7",
       .melody = "e5:4 g5:4 c6:6 b5:2 | b5:4 a5:2 g5:2 d5:8 | c5:4 e5:4 a5:6 g5:2 | g5:8 e5:8"
                 " | f5:4 a5:4 c6:6 a5:2 | g5:4 e5:4 c5:8 | d5:2 e5:2 f#5:2 g5:2 a5:4 d6:4 | c6:6 b5:2 a5:4 f#5:4",
       .second = "c5:16 | b4:16 | a4:16 | b4:16 | a4:16 | g4:16 | f#4:16 | a4:16",
       .bass = walk,
       .comp = "0.2.1.2.0.2.1.2.",
       .drums = {"x.......x.x.....", "....x.......x...", "o.o.o.o.o.o.o.o.", "....s.s.s.ss.smm"},
       .dynamic = -4},
      {.chords = "Em | C | G | D | Em | C | Am7 | D7",
       .melody = "b5:4 g5:2 e5:2 b5:4 e6:4 | e6:6 d6:2 c6:4 g5:4 | b5:4 d6:4 g6:6 f#6:2 | f#6:4 e6:2 d6:2 a5:8"
                 " | g5:4 b5:4 e6:4 b5:4 | c6:4 e6:4 g6:4 e6:4 | e6:4 d6:4 c6:4 a5:4 | c6:4 a5:4 f#5:4 d5:4",
       .second = "g5:8 e5:8 | g5:8 e5:8 | d5:8 b5:8 | a5:8 f#5:8 | e5:8 g5:8 | e5:8 g5:8 | c5:8 e5:8 | a4:8 c5:8",
       .bass = "R.R.5.R.8.R.5.R.",
       .comp = strum,
       .drums = {"x...x...x...x...", "....x.......x...", "x.x.x.x.x.x.x.xO", "S...S...SsSshmlf"},
       .dynamic = 5},
  };
  return Arrange(song);
}

}  // namespace midigen
