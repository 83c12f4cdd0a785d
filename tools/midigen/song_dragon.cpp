// The dragon battle in E minor at a gallop: brass hits over a pounding
// bass, a guitar riff theme and its higher answer, a half-time stretch of
// long notes over C and D, a climb through A minor and the Neapolitan F,
// and a run that ends on B7 so the opening hits land as the next bar.
#include "arrangement.h"
#include "songs.h"

namespace midigen {

// Builds a loopable 40-bar battle piece as data and hands it to Arrange, which returns the
// finished bytes. Tempo, instruments and drum level are set once for the song; the sections then
// supply chords, two written-out lines, and step patterns for bass, accompaniment and drums.
// Patterns that recur are named first and shared, so an edit to one of them changes each section
// that uses it.
std::vector<uint8_t> ComposeDragon() {
  Song song;
  song.title = "dragon";
  // At 150 beats a minute a four-beat bar lasts 1.6 seconds, so the 40 bars come to the 64 seconds
  // that songs.h states.
  song.bpm = 150;
  // The first number is a General MIDI program counted from 0, so distortion guitar is 30 here and
  // 31 in lists that count from 1.
  song.lead = {30, 127, 60, 40, 0};  // distortion guitar
  song.second = {61, 118, 72, 40, 0};  // brass section
  song.pad = {52, 70, 50, 60, 0};  // choir
  song.comp = {48, 56, 84, 40, 0};  // strings
  song.bass = {38, 104, 64, 10, 0};  // synth bass
  song.drumVolume = 110;

  // Sixteen characters make a bar, four to a beat. The first three beats strike on their first,
  // third and fourth steps, which gives the long-short-short gallop.
  const char* gallop = "R.R8R.R8R.R8R.58";
  const char* ostinato = "0101010101010101";
  // Eight bars of 2 + 6 + 2 + 6 sixteenths. Two sections share these hits, which works because
  // their chords match bar for bar except for B7 against B at the end, and d#5 and f#5 belong to
  // both.
  const char* stabs = "b4:2 r:6 b4:2 r:6 | c5:2 r:6 c5:2 r:6 | a4:2 r:6 a4:2 r:6 | b4:2 r:6 d#5:2 r:6"
                      " | b4:2 r:6 b4:2 r:6 | c5:2 r:6 e5:2 r:6 | c5:2 r:6 e5:2 r:6 | d#5:2 r:6 f#5:2 r:6";
  // Later sections rebuild this beat from its kick, snare and hat and swap in their own last
  // string.
  const DrumBeat drive{"X.x.X.x.X.x.X.x.", "....X.......X...", "x.x.x.x.x.x.x.x.", "....S.S.SsSshmlf"};
  // Melody and second line need one bar per chord bar, each adding up to 16: the theme's first bar
  // is 3 + 1 + 2 + 2 + 2 + 2 + 2 + 2.
  song.sections = {
      {.chords = "Em | Em | C | B",
       .melody = "r:16 | r:16 | r:16 | r:16",
       .second = "e4:2 r:2 e4:2 r:2 e4:2 r:6 | e4:2 r:2 e4:2 r:2 g4:4 f#4:4 | e4:2 r:2 e4:2 r:2 e4:2 r:6"
                 " | b3:4 d#4:4 f#4:4 b4:4",
       .bass = "R.R.R.R.R.R.R.R.",
       .comp = ostinato,
       .drums = {"X...X...X...X...", "", "", "SSSSssssSsSshmlf"}},
      {.chords = "Em | C | D | B | Em | C | Am | B7",
       .melody = "e5:3 e5:1 g5:2 b5:2 a5:2 g5:2 f#5:2 g5:2 | g5:6 e5:2 c5:8"
                 " | d5:3 d5:1 f#5:2 a5:2 g5:2 f#5:2 e5:2 f#5:2 | d#5:8 b4:4 f#5:4"
                 " | e5:3 e5:1 g5:2 b5:2 e6:4 d6:2 b5:2 | c6:6 b5:2 g5:4 e5:4 | a5:4 c6:4 e6:4 c6:4 | b5:8 a5:4 f#5:4",
       .second = stabs,
       .bass = gallop,
       .comp = ostinato,
       .drums = drive},
      {.chords = "Em | C | D | B | Em | C | Am | B",
       .melody = "b5:3 b5:1 e6:2 g6:2 f#6:2 e6:2 d6:2 e6:2 | c6:6 b5:2 g5:8"
                 " | a5:3 a5:1 d6:2 f#6:2 e6:2 d6:2 c6:2 d6:2 | b5:8 f#5:4 d#5:4"
                 " | e5:2 g5:2 b5:2 e6:2 g6:4 f#6:2 e6:2 | e6:4 c6:4 g5:4 c6:4 | a5:2 c6:2 e6:2 a6:2 g6:4 e6:4"
                 " | f#6:8 d#6:4 b5:4",
       .second = stabs,
       .bass = gallop,
       .comp = ostinato,
       .drums = {drive.kick, drive.snare, drive.hat, "SsSs.SsSSsSshmlf"},
       .dynamic = 4},
      {.chords = "C | D | Bm | Em | C | D | B | B7",
       .melody = "e5:8 g5:8 | f#5:8 a5:8 | b5:12 a5:2 f#5:2 | g5:8 e5:8 | c6:8 b5:4 g5:4 | a5:8 f#5:4 d5:4"
                 " | d#5:8 f#5:8 | a5:8 b5:8",
       .second = "g4:4 c5:4 e5:8 | a4:4 d5:4 f#5:8 | f#4:4 b4:4 d5:8 | e4:4 g4:4 b4:8 | g4:4 c5:4 e5:8"
                 " | a4:4 d5:4 f#5:8 | f#4:4 b4:4 d#5:8 | f#4:4 a4:4 d#5:8",
       .bass = "R-.RR-.RR-.RR-.R",
       .comp = "0.1.0.1.0.1.0.1.",
       .drums = {"X.....X...X.....", "........X.......", "x.x.x.x.x.x.x.x.", "........SsSsSSSS"},
       .dynamic = -6},
      {.chords = "Am | B | Em | C | Am | F | B | B7",
       .melody = "a5:2 a5:2 c6:2 e6:2 a6:4 g6:2 e6:2 | f#6:6 d#6:2 b5:8 | e6:2 e6:2 g6:2 e6:2 b5:4 g5:2 b5:2"
                 " | c6:6 e6:2 g6:8 | a6:4 g6:2 e6:2 c6:4 a5:4 | f6:6 e6:2 c6:4 a5:4 | b5:4 d#6:4 f#6:4 a6:4"
                 " | b6:8 a6:4 f#6:4",
       .second = "e5:2 r:6 e5:2 r:6 | d#5:2 r:6 f#5:2 r:6 | e5:2 r:6 g5:2 r:6 | e5:2 r:6 g5:2 r:6"
                 " | e5:2 r:6 c5:2 r:6 | f5:2 r:6 c5:2 r:6 | d#5:2 r:6 f#5:2 r:6 | d#5:4 f#5:4 a5:8",
       .bass = gallop,
       .comp = ostinato,
       .drums = {drive.kick, drive.snare, "x.x.x.x.x.x.x.xO", "SSSSSSSSSsSshmlf"},
       .dynamic = 6},
      {.chords = "Em | C | D | B7",
       .melody = "e5:2 f#5:2 g5:2 a5:2 b5:4 g5:4 | c6:4 b5:4 g5:4 e5:4 | d5:2 e5:2 f#5:2 g5:2 a5:4 f#5:4"
                 " | b5:4 a5:4 f#5:4 d#5:4",
       .second = "b4:16 | c5:16 | a4:16 | d#5:16",
       .bass = gallop,
       .comp = ostinato,
       .drums = {drive.kick, drive.snare, drive.hat, "SsSsSsSsSSSShhll"},
       .dynamic = 2},
  };
  return Arrange(song);
}

}  // namespace midigen
