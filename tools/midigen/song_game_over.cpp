// The game-over lament in C minor, played once: a falling oboe line over
// C minor, Ab and G, settling on a held C minor chord.
#include "arrangement.h"
#include "songs.h"

namespace midigen {

std::vector<uint8_t> ComposeGameOver() {
  Song song;
  song.title = "game over";
  song.bpm = 100;
  song.lead = {68, 127, 64, 70, 0};  // oboe
  song.second = {48, 82, 44, 70, 0};  // strings
  song.pad = {49, 85, 84, 80, 0};  // string ensemble
  song.comp = {10, 85, 64, 60, 0};  // music box
  song.bass = {32, 117, 64, 40, 0};  // acoustic bass
  song.drumVolume = 110;

  song.sections = {
      {.chords = "Cm | Ab G | Cm",
       .melody = "g5:2 f5:2 eb5:2 d5:2 c5:4 g4:4 | ab4:4 c5:4 b4:4 d5:4 | c5:12 r:4",
       .second = "eb5:8 c5:8 | c5:8 b4:8 | g4:12 r:4",
       .bass = "R-------R-------",
       .comp = "2.......1.......",
       .drums = {"o.......o.......", "", "", "l..............."},
       .dynamic = 6,
       .crash = false},
  };
  return Arrange(song);
}

}  // namespace midigen
