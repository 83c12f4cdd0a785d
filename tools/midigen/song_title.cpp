// The title theme in D major: a brass call over D - C - G/B - A, a striding
// main theme played twice (the second time climbing to the high D), a
// softer turn through B minor, and a lift over Bb and C that hands back to
// the call.
#include "arrangement.h"
#include "songs.h"

namespace midigen {

std::vector<uint8_t> ComposeTitle() {
  Song song;
  song.title = "title";
  song.bpm = 116;
  song.lead = {56, 127, 60, 50, 0};  // trumpet
  song.second = {60, 88, 76, 50, 0};  // french horn
  song.pad = {49, 93, 44, 60, 20};  // string ensemble
  song.comp = {46, 98, 84, 40, 0};  // harp
  song.bass = {33, 118, 64, 20, 0};  // fingered bass
  song.drumVolume = 122;

  const DrumBeat march{"X...x.....X.x...", "....X.......X...", "x.x.x.x.x.x.x.xO", "....S...S.s.hmlf"};
  // The theme's first three bars open both of its statements.
#define THEME_OPENING "a4:2 d5:2 f#5:6 e5:2 d5:2 e5:2 | g5:6 f#5:2 e5:4 d5:4 | f#5:6 d5:2 b4:4 d5:2 f#5:2"

  song.sections = {
      {.chords = "D | C | G/B | A",
       .melody = "d5:3 d5:1 d5:2 a4:2 d5:4 f#5:4 | e5:3 e5:1 e5:2 c5:2 e5:4 g5:4"
                 " | f#5:3 d5:1 b4:4 d5:2 g5:2 f#5:2 d5:2 | e5:12 r:4",
       .second = "a4:3 a4:1 a4:2 f#4:2 a4:4 d5:4 | c5:3 c5:1 c5:2 g4:2 c5:4 e5:4"
                 " | d5:3 b4:1 g4:4 b4:2 d5:2 d5:2 b4:2 | c#5:12 r:4",
       .bass = "R-----R-R-------",
       .drums = {"X.....x.X.......", "....X.......X...", "", "S..sS..sSsSshmlf"}},
      {.chords = "D | G/D | Bm | A | G | D/F# | Em | A7",
       .melody = THEME_OPENING " | e5:10 c#5:2 a4:4 | b4:2 d5:2 g5:6 f#5:2 g5:2 a5:2 | a5:6 f#5:2 d5:4 a4:4"
                 " | g5:4 f#5:2 e5:2 d5:2 e5:2 f#5:2 g5:2 | a5:6 g5:2 e5:4 c#5:4",
       .second = "f#4:8 a4:8 | b4:8 g4:8 | d4:8 f#4:8 | c#4:8 e4:8 | d4:8 b4:8 | a4:8 f#4:8 | b4:8 g4:8 | c#5:8 a4:8",
       .bass = "R-.RR-.RR-.R5-8-",
       .comp = "0.1.2.3.2.1.2.3.",
       .drums = march},
      {.chords = "D | G/D | Bm | A | G | A/G | F#m Bm | Em A",
       .melody = THEME_OPENING " | e5:8 f#5:2 g5:2 a5:4 | b5:6 a5:2 g5:4 d5:4 | c#6:6 b5:2 a5:4 e5:4"
                 " | f#5:4 a5:4 b5:4 d6:4 | e6:6 d6:2 c#6:8",
       .second = "f#4:8 a4:8 | b4:8 g4:8 | d4:8 f#4:8 | c#4:8 e4:8 | d5:8 b4:8 | e5:8 c#5:8 | c#5:8 f#5:8 | g5:8 e5:8",
       .bass = "R-.RR-.RR-.R5-8-",
       .comp = "0.1.2.3.2.1.2.3.",
       .drums = {march.kick, march.snare, march.hat, "S.s.S.s.SsSshmlf"},
       .dynamic = 4},
      {.chords = "Bm | G | D | A | Bm | G | Em7 | A",
       .melody = "f#5:8 d5:4 b4:4 | d5:8 b4:4 g4:4 | a4:4 d5:4 f#5:4 a5:4 | g5:6 f#5:2 e5:8"
                 " | f#5:8 d5:4 b4:4 | b4:4 d5:4 g5:4 b5:4 | a5:6 g5:2 f#5:4 e5:4 | e5:12 c#5:4",
       .second = "d4:16 | b3:16 | a3:16 | c#4:16 | d4:16 | d4:16 | g4:16 | a4:16",
       .bass = "R-----8-5-----R-",
       .comp = "0.1.2.3.2.1.0.1.",
       .drums = {"X.......x.x.....", "........X.......", "r.r.r.r.r.r.r.r.", "..s.s.s.SsSshhmm"},
       .dynamic = -8},
      {.chords = "G | A | Bb C | A7",
       .melody = "b4:2 b4:2 b4:2 d5:6 g5:4 | c#5:2 c#5:2 c#5:2 e5:6 a5:4 | bb5:6 f5:2 c6:6 g5:2"
                 " | a5:4 e5:2 c#5:2 a4:2 c#5:2 e5:2 g5:2",
       .second = "g4:6 g4:2 g4:8 | a4:6 a4:2 a4:8 | d5:8 e5:8 | c#5:16",
       .bass = "R.R.R.R.R.R.R.R.",
       .comp = "0.1.2.3.0.1.2.3.",
       .drums = {"X.x.X.x.X.x.X.x.", "....X.......X...", "x.x.x.x.x.x.x.x.", "SsSsSsSsSShhmmll"},
       .dynamic = 6},
  };
#undef THEME_OPENING
  return Arrange(song);
}

}  // namespace midigen
