// The MIDI file check: what passes is what the player reads the same way;
// everything else is refused without reading past the bytes given.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "platform/midi_file.h"
#include "tests/sound/midi_fixture.h"
#include "tools/midigen/smf_writer.h"
#include "tools/midigen/test_song.h"

namespace {

using platform::CheckMidiFile;
using platform::MidiFileProblem;

MidiFileProblem Check(const std::vector<uint8_t>& bytes) { return CheckMidiFile(bytes.data(), bytes.size()); }

// A header and raw track bodies, each wrapped in its chunk.
std::vector<uint8_t> FileWithTracks(uint16_t division, const std::vector<std::vector<uint8_t>>& bodies,
                                    int declaredTracks = -1) {
  // A negative declaredTracks means the true number of bodies; any other value lets the header
  // disagree with the chunks that follow.
  const uint32_t count = declaredTracks < 0 ? static_cast<uint32_t>(bodies.size()) : declaredTracks;
  // The header takes 14 bytes: the low byte of its length is at index 7, the format at 8 and 9,
  // the track count at 10 and 11, the division at 12 and 13. The first track chunk starts at 14
  // with its length at 18 to 21. The tests patch bytes by these positions.
  std::vector<uint8_t> out{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1,
                           static_cast<uint8_t>(count >> 8), static_cast<uint8_t>(count),
                           static_cast<uint8_t>(division >> 8), static_cast<uint8_t>(division)};
  for (const auto& body : bodies) {
    // Only the low two bytes of the length are filled in, so a body must stay below 65536 bytes.
    // The longest one here, 5000 notes after a tempo event, takes 15008.
    out.insert(out.end(), {'M', 'T', 'r', 'k', 0, 0, static_cast<uint8_t>(body.size() >> 8),
                           static_cast<uint8_t>(body.size())});
    out.insert(out.end(), body.begin(), body.end());
  }
  return out;
}

const std::vector<uint8_t> kEndOfTrack{0x00, 0xFF, 0x2F, 0x00};

// A track body of `count` notes (running status), `delta` ticks apart.
std::vector<uint8_t> Notes(int count, uint8_t delta, std::vector<uint8_t> body = {}) {
  // Only the first note carries the status byte 0x90; each later one is just delta, key and
  // velocity. The delta is a single byte and must stay below 128, and i % 128 keeps the key from
  // being read as a status. Events passed in as body come before the notes.
  body.insert(body.end(), {0x00, 0x90, 60, 100});
  for (int i = 1; i < count; ++i) body.insert(body.end(), {delta, static_cast<uint8_t>(i % 128), 100});
  return body;
}

TEST(MidiFileCheck, WrittenSongsPass) {
  EXPECT_EQ(Check(midigen::ComposeTestSong()), MidiFileProblem::None);
  EXPECT_EQ(Check(QuarterNoteSong(4)), MidiFileProblem::None);
  // Running status, a track without an end-of-track event, format 0.
  std::vector<uint8_t> file = FileWithTracks(96, {{0x00, 0x90, 60, 100, 0x60, 60, 0}});
  // The second event reuses the note-on status: 0x60 = 96 ticks later, key 60 with velocity 0,
  // which ends the note.
  EXPECT_EQ(Check(file), MidiFileProblem::None);
  file[9] = 0;
  EXPECT_EQ(Check(file), MidiFileProblem::None);
  // Busy but playable: sixteen tracks that each set up their channel with
  // 100 events at the start, and 5000 notes a sixteenth apart.
  std::vector<std::vector<uint8_t>> setUps(16, std::vector<uint8_t>{0x00, 0xB0, 7, 100});
  for (auto& body : setUps) {
    // Together with the first event this makes 100 per track, or 1600 at tick 0 over the sixteen
    // tracks. That must still pass, while 5000 at one moment must not.
    for (int i = 1; i < 100; ++i) body.insert(body.end(), {0x00, 10, 64});
  }
  EXPECT_EQ(Check(FileWithTracks(96, setUps)), MidiFileProblem::None);
  EXPECT_EQ(Check(FileWithTracks(96, {Notes(5000, 24)})), MidiFileProblem::None);
}

TEST(MidiFileCheck, EveryCutOfASongIsRefused) {
  const std::vector<uint8_t> song = QuarterNoteSong(3);
  // The loop stops one byte short of the full song, which would pass. Any reason is accepted,
  // since it depends on where the cut falls.
  for (size_t size = 0; size < song.size(); ++size) {
    EXPECT_NE(CheckMidiFile(song.data(), size), MidiFileProblem::None) << "cut at " << size;
  }
}

TEST(MidiFileCheck, BrokenFilesAreRefusedWithTheirReason) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    MidiFileProblem expected;
  };
  std::vector<uint8_t> wave{'R', 'I', 'F', 'F', 36, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  std::vector<uint8_t> longHeader = FileWithTracks(96, {kEndOfTrack});
  longHeader[7] = 8;
  std::vector<uint8_t> format3 = FileWithTracks(96, {kEndOfTrack});
  format3[9] = 3;
  std::vector<uint8_t> tenThousandTracks;
  {
    // 10000 still fits the header's 16-bit count and every track is complete, so the number of
    // tracks is the only thing to refuse.
    std::vector<std::vector<uint8_t>> bodies(10000, kEndOfTrack);
    tenThousandTracks = FileWithTracks(96, bodies);
  }
  std::vector<uint8_t> otherChunk = FileWithTracks(96, {kEndOfTrack});
  // Offset 14 is where the first track's "MTrk" name stands; its length and body stay valid.
  std::memcpy(&otherChunk[14], "XFIH", 4);

  // More events at one moment than a block of music can handle in time:
  // at one tick, a tick apart at the fastest tempo, or spread over tracks.
  const std::vector<uint8_t> fastest{0x00, 0xFF, 0x51, 0x03, 0, 0, 1};
  // Each track alone has 500 notes at tick 0; they reach 5000 only when the tracks are counted
  // together.
  const std::vector<std::vector<uint8_t>> crowdedTracks(10, Notes(500, 0));

  // Some numbers behind the cases: at 1 us per quarter note and 0x7FFF = 32767 ticks per quarter,
  // 5000 notes a tick apart all fall within one microsecond. 0xE728 has its top bit set, which
  // marks time-code timing. A delta may take four bytes at most, so the largest is FF FF FF 7F =
  // 268435455 ticks, and five of those add up to 1342177275.
  const std::vector<Case> cases = {
      {"5000 notes at once", FileWithTracks(96, {Notes(5000, 0)}), MidiFileProblem::TooDense},
      {"5000 notes a tick apart at a tempo of 1 us", FileWithTracks(0x7FFF, {Notes(5000, 1, fastest)}),
       MidiFileProblem::TooDense},
      {"10 tracks of 500 notes at once", FileWithTracks(96, crowdedTracks), MidiFileProblem::TooDense},
      {"empty", {}, MidiFileProblem::NotMidi},
      {"a wave file", wave, MidiFileProblem::NotMidi},
      {"text", std::vector<uint8_t>(20, 'a'), MidiFileProblem::NotMidi},
      {"a header of 8 bytes", longHeader, MidiFileProblem::NotMidi},
      {"format 3", format3, MidiFileProblem::BadHeader},
      {"no tracks", FileWithTracks(96, {}), MidiFileProblem::BadHeader},
      {"division 0", FileWithTracks(0, {kEndOfTrack}), MidiFileProblem::BadHeader},
      {"time-code division", FileWithTracks(0xE728, {kEndOfTrack}), MidiFileProblem::SmpteTiming},
      {"10 000 tracks", tenThousandTracks, MidiFileProblem::TooManyTracks},
      {"fewer tracks than declared", FileWithTracks(96, {kEndOfTrack}, 2), MidiFileProblem::Truncated},
      {"another chunk before a track", otherChunk, MidiFileProblem::BadChunk},
      {"tempo 0", FileWithTracks(96, {{0x00, 0xFF, 0x51, 0x03, 0, 0, 0, 0x00, 0xFF, 0x2F, 0x00}}),
       MidiFileProblem::BadTempo},
      {"tempo of 2 bytes", FileWithTracks(96, {{0x00, 0xFF, 0x51, 0x02, 1, 0}}), MidiFileProblem::BadEvent},
      {"data before any status", FileWithTracks(96, {{0x00, 60, 100}}), MidiFileProblem::BadEvent},
      {"a note cut by its chunk's end", FileWithTracks(96, {{0x00, 0x90, 60}}), MidiFileProblem::BadEvent},
      {"a meta event longer than its chunk", FileWithTracks(96, {{0x00, 0xFF, 0x01, 0x7F, 'a'}}),
       MidiFileProblem::BadEvent},
      {"a five-byte delta", FileWithTracks(96, {{0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 60, 1}}),
       MidiFileProblem::BadEvent},
      {"a system message", FileWithTracks(96, {{0x00, 0xF2, 0x00, 0x00}}), MidiFileProblem::BadEvent},
      {"a track of 1.3 billion ticks",
       FileWithTracks(96, {{0xFF, 0xFF, 0xFF, 0x7F, 0x90, 60, 1, 0xFF, 0xFF, 0xFF, 0x7F, 60, 0,
                            0xFF, 0xFF, 0xFF, 0x7F, 60, 1, 0xFF, 0xFF, 0xFF, 0x7F, 60, 0,
                            0xFF, 0xFF, 0xFF, 0x7F, 60, 1}}),
       MidiFileProblem::TooLong},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Check(c.bytes), c.expected) << c.what;
  }
}

TEST(MidiFileCheck, TrackChunkLengthPastTheFileIsTruncated) {
  std::vector<uint8_t> file = FileWithTracks(96, {kEndOfTrack});
  // Byte 18 is the highest of the length's four, so the 4-byte track now claims 0x7F000004 bytes.
  // The check has to compare that with what is left in the file before it steps over the chunk.
  file[18] = 0x7F;  // the track's length now claims about 2 GB
  EXPECT_EQ(Check(file), MidiFileProblem::Truncated);
}

}  // namespace
