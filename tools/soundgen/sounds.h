#pragma once
// The generated sounds, each in a different sample format so that every
// path of the mixer is heard: a tone, a noise burst, a chord, and a
// six-second melody long enough to be streamed.
#include "wav_file.h"

namespace soundgen {

Pcm Tone();    // 440 Hz sine, 0.5 s, 16-bit mono 22 050 Hz
Pcm Noise();   // decaying noise burst, 0.3 s, 8-bit mono 11 025 Hz
Pcm Chord();   // C major triad spread over both sides, 1 s, 16-bit stereo 44 100 Hz
Pcm Melody();  // an arpeggio that loops without a seam, 6 s, 16-bit mono 22 050 Hz

}  // namespace soundgen
