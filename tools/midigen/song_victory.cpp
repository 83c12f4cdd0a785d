// The victory song: a C major brass fanfare that turns through Ab and Bb on
// its way home, then a gentle credits theme in F major for flute and
// clarinet over harp, slower, ending on a long F chord.
#include "arrangement.h"
#include "songs.h"

namespace midigen {

// Describes a 26-bar piece in two characters and passes it to Arrange for conversion to bytes. The
// song-wide settings suit the fanfare; the second section then overrides the tempo and both
// melodic instruments, and the sections after it rely on those overrides staying in force.
std::vector<uint8_t> ComposeVictory() {
  Song song;
  song.title = "victory";
  // This tempo covers just the eight fanfare bars, about 15.2 seconds. The other 18 bars at 84
  // take about 51.4, which together gives the 67 seconds in songs.h; restoring 126 after the
  // second section would shorten the song.
  song.bpm = 126;
  song.lead = {56, 127, 60, 55, 0};  // trumpet
  song.second = {60, 107, 74, 55, 0};  // french horn
  song.pad = {48, 66, 50, 65, 20};  // strings
  song.comp = {46, 98, 86, 50, 0};  // harp
  song.bass = {33, 122, 64, 25, 0};  // fingered bass
  song.drumVolume = 117;

  // Designated initializers must follow the order in which the fields are declared, and a field
  // left out takes its default. Each melody bar adds up to 16 sixteenths, as in 2 + 2 + 2 + 2 + 6
  // + 2 for the first.
  song.sections = {
      {.chords = "C | Ab Bb | C | G | C | F | G7 | C",
       .melody = "g4:2 c5:2 e5:2 g5:2 c6:6 g5:2 | ab5:6 c6:2 bb5:6 d6:2 | c6:12 r:4 | g5:2 g5:2 a5:2 b5:2 d6:8"
                 " | e6:4 d6:2 c6:2 g5:4 e5:4 | f5:2 a5:2 c6:2 f6:2 e6:4 c6:4 | d6:4 b5:4 g5:2 a5:2 b5:2 d6:2"
                 " | c6:12 r:4",
       .second = "e4:2 g4:2 c5:2 e5:2 g5:6 e5:2 | c5:6 eb5:2 d5:6 f5:2 | e5:12 r:4 | d5:2 d5:2 f5:2 g5:2 b5:8"
                 " | g5:4 f5:2 e5:2 e5:4 c5:4 | c5:2 f5:2 a5:2 c6:2 c6:4 a5:4 | b5:4 g5:4 d5:2 f5:2 g5:2 b5:2"
                 " | e5:12 r:4",
       .bass = "R.....RRR...5.8.",
       .comp = "0123012301230123",
       .drums = {"X.....x.X.......", "....X.......X...", "", "c.......ssssSSSS"}},
      {.chords = "F | C/E | Dm | Bb | F/A | Gm | C | C7",
       .melody = "a5:6 g5:2 f5:4 c5:4 | g5:6 f5:2 e5:8 | f5:4 a5:4 d6:6 c6:2 | bb5:8 a5:4 f5:4"
                 " | c6:6 a5:2 f5:4 a5:4 | bb5:4 a5:2 g5:2 d5:4 g5:4 | e5:4 g5:4 c6:4 bb5:4 | a5:8 g5:8",
       .second = "c5:16 | c5:16 | a4:16 | d5:16 | c5:16 | d5:16 | c5:8 e5:8 | bb4:16",
       .bass = "R-----5-R-------",
       .comp = "0.1.2.3.2.1.2.3.",
       .drums = {"x.......x.......", "", "o...o...o...o...", nullptr},
       .dynamic = -12,
       .bpm = 84,
       .leadProgram = 73,
       .secondProgram = 71},
      {.chords = "Bb | C | Am | Dm | Gm | C/E | F | C7",
       .melody = "d6:6 c6:2 bb5:4 f5:4 | e5:4 g5:4 c6:8 | c6:6 b5:2 a5:4 e5:4 | f5:4 a5:4 d6:8"
                 " | d6:6 c6:2 bb5:4 g5:4 | g5:4 bb5:4 c6:4 e6:4 | f6:8 c6:4 a5:4 | g5:8 e5:4 c5:4",
       .second = "f5:16 | e5:16 | e5:16 | d5:16 | d5:16 | c5:16 | a4:16 | bb4:16",
       .bass = "R-----5-R-------",
       .comp = "0.1.2.3.2.1.2.3.",
       .drums = {"x.......x.......", "", "o...o...o...o...", "h.......m...l.f."},
       .dynamic = -8},
      {.chords = "F | F",
       .melody = "f5:4 a5:4 c6:8 | f6:12 r:4",
       .second = "c5:8 f5:8 | a5:12 r:4",
       .bass = "R---------------",
       .comp = "0.1.2.3.4.5.....",
       .drums = {"X...............", "", "", nullptr},
       .dynamic = -4},
  };
  // The song table marks this piece as not looping, so the last bar, a 12-step note and a 4-step
  // rest, is a real ending and need not lead back to the fanfare.
  return Arrange(song);
}

}  // namespace midigen
