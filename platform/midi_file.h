#pragma once
// The check a MIDI file passes before it reaches the player: the header,
// each track chunk and every event in it, read strictly inside the bytes
// given and inside its own chunk. A file that passes is read by the player
// event for event as it was checked, so nothing it holds can make the
// player read past its end, divide by a tempo of 0, count ticks past what
// an int holds, or stall the sound device with thousands of events at once.
#include <cstddef>
#include <cstdint>

namespace platform {

// Larger files are not read at all (the largest real songs are far smaller).
constexpr size_t kMaxMidiFileBytes = 2 * 1024 * 1024;
// The player keeps at most this many tracks.
constexpr int kMaxMidiTracks = 128;
// A track may run at most this many ticks from its start.
constexpr int64_t kMaxMidiTicks = int64_t{1} << 30;
// The player handles every event that falls due in a block of rendering in
// that block, on the sound device's thread. At most this many events may
// fall within any 10 ms of the song (adding up each track's busiest 10 ms,
// with every tick taken as short as the file's fastest tempo makes it), so
// that no block takes much longer to render than to play.
constexpr int64_t kMaxMidiEventsPerBurst = 2048;

enum class MidiFileProblem {
  None,
  NotMidi,        // no "MThd" header of 6 bytes
  BadHeader,      // format above 2, no tracks, or a division of 0
  TooManyTracks,  // more than kMaxMidiTracks
  SmpteTiming,    // time-code division, which the player cannot follow
  Truncated,      // a chunk runs past the end of the file, or tracks are missing
  BadChunk,       // a chunk other than a track where a track must follow
  BadEvent,       // an event that runs past its chunk or cannot be read
  BadTempo,       // a tempo of 0 microseconds per quarter note
  TooLong,        // a track longer than kMaxMidiTicks
  TooDense,       // more than kMaxMidiEventsPerBurst events within 10 ms
};

// Checks `size` bytes at `data` (null only with size 0).
MidiFileProblem CheckMidiFile(const uint8_t* data, size_t size);

}  // namespace platform
