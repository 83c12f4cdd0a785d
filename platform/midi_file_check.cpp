// Walks a standard MIDI file the way the player reads it: the tracks follow
// the header one chunk after another (the player cannot step over a chunk
// of another kind between them), running status carries over from one
// event to the next (across meta events and from one track into the next,
// as the player keeps it), and a track ends at its end-of-track event or at
// the end of its chunk.
#include "platform/midi_file.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

constexpr uint32_t kDefaultTempo = 500000;  // microseconds per quarter note before any tempo event
constexpr uint64_t kBurstMicroseconds = 10000;

// What the walk gathers for the density check: the tick of every event,
// track after track, and the fastest tempo met.
struct EventTimes {
  std::vector<uint32_t> ticks;
  uint32_t fastestTempo = kDefaultTempo;
};

uint32_t ReadBigEndian(const uint8_t* p, int bytes) {
  uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value = (value << 8) | p[i];
  return value;
}

// One track chunk's bytes, read front to back.
struct TrackReader {
  const uint8_t* data;
  size_t pos;
  size_t end;

  bool Byte(uint32_t& value) {
    if (pos >= end) return false;
    value = data[pos++];
    return true;
  }
  // A variable-length number of at most four bytes.
  bool Number(uint32_t& value) {
    value = 0;
    for (int i = 0; i < 4; ++i) {
      uint32_t byte = 0;
      if (!Byte(byte)) return false;
      value = (value << 7) | (byte & 0x7F);
      if ((byte & 0x80) == 0) return true;
    }
    return false;
  }
  bool Skip(uint32_t bytes) {
    if (bytes > end - pos) return false;
    pos += bytes;
    return true;
  }
};

// Meta events whose length the player insists on.
bool MetaLengthFits(uint32_t type, uint32_t length) {
  switch (type) {
    case 0x2F: return length == 0;  // end of track
    case 0x51: return length == 3;  // tempo
    case 0x54: return length == 5;  // time-code offset
    case 0x58: return length == 4;  // time signature
    case 0x59: return length == 2;  // key signature
    default: return true;
  }
}

MidiFileProblem CheckTrack(TrackReader track, int& runningStatus, EventTimes& times) {
  int64_t ticks = 0;
  while (track.pos < track.end) {
    uint32_t delta = 0;
    if (!track.Number(delta)) return MidiFileProblem::BadEvent;
    ticks += delta;
    if (ticks > kMaxMidiTicks) return MidiFileProblem::TooLong;
    times.ticks.push_back(static_cast<uint32_t>(ticks));

    uint32_t status = 0;
    if (!track.Byte(status)) return MidiFileProblem::BadEvent;
    if (status < 0x80) {
      // A data byte: the previous status applies and this byte is its first data.
      if (runningStatus < 0x80) return MidiFileProblem::BadEvent;
      --track.pos;
      status = static_cast<uint32_t>(runningStatus);
    }
    runningStatus = static_cast<int>(status);

    if (status == 0xF0) {
      uint32_t length = 0;
      if (!track.Number(length) || !track.Skip(length)) return MidiFileProblem::BadEvent;
    } else if (status == 0xFF) {
      uint32_t type = 0, length = 0;
      if (!track.Byte(type) || !track.Number(length)) return MidiFileProblem::BadEvent;
      if (!MetaLengthFits(type, length)) return MidiFileProblem::BadEvent;
      const size_t body = track.pos;
      if (!track.Skip(length)) return MidiFileProblem::BadEvent;
      if (type == 0x51) {
        const uint32_t tempo = ReadBigEndian(track.data + body, 3);
        if (tempo == 0) return MidiFileProblem::BadTempo;
        times.fastestTempo = std::min(times.fastestTempo, tempo);
      }
      if (type == 0x2F) return MidiFileProblem::None;
    } else if (status > 0xF0) {
      // Escaped system-exclusive data and the system messages: the player
      // reads none of them in a file.
      return MidiFileProblem::BadEvent;
    } else {
      const uint32_t kind = status & 0xF0;
      const uint32_t dataBytes = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
      if (!track.Skip(dataBytes)) return MidiFileProblem::BadEvent;
    }
  }
  return MidiFileProblem::None;
}

// The most events among ticks[0, count) (in time order) that lie less than
// `span` ticks apart.
int64_t BusiestStretch(const uint32_t* ticks, size_t count, uint64_t span) {
  size_t most = 0;
  for (size_t first = 0, last = 0; last < count; ++last) {
    while (ticks[last] - ticks[first] >= span) ++first;
    most = std::max(most, last - first + 1);
  }
  return static_cast<int64_t>(most);
}

}  // namespace

MidiFileProblem CheckMidiFile(const uint8_t* data, size_t size) {
  if (size < 14 || !data) return MidiFileProblem::NotMidi;
  if (data[0] != 'M' || data[1] != 'T' || data[2] != 'h' || data[3] != 'd' ||
      ReadBigEndian(data + 4, 4) != 6) {
    return MidiFileProblem::NotMidi;
  }
  const uint32_t format = ReadBigEndian(data + 8, 2);
  const uint32_t trackCount = ReadBigEndian(data + 10, 2);
  if (format > 2 || trackCount == 0) return MidiFileProblem::BadHeader;
  if (trackCount > static_cast<uint32_t>(kMaxMidiTracks)) return MidiFileProblem::TooManyTracks;
  if (data[12] & 0x80) return MidiFileProblem::SmpteTiming;
  if (ReadBigEndian(data + 12, 2) == 0) return MidiFileProblem::BadHeader;

  size_t pos = 14;
  int runningStatus = -1;
  uint32_t tracksRead = 0;
  EventTimes times;
  std::vector<size_t> trackStarts;
  while (tracksRead < trackCount) {
    if (size - pos < 8) return MidiFileProblem::Truncated;
    const uint8_t* name = data + pos;
    if (name[0] != 'M' || name[1] != 'T' || name[2] != 'r' || name[3] != 'k') {
      return MidiFileProblem::BadChunk;
    }
    const uint32_t length = ReadBigEndian(data + pos + 4, 4);
    pos += 8;
    if (length > size - pos) return MidiFileProblem::Truncated;
    trackStarts.push_back(times.ticks.size());
    const MidiFileProblem problem = CheckTrack(TrackReader{data, pos, pos + length}, runningStatus, times);
    if (problem != MidiFileProblem::None) return problem;
    ++tracksRead;
    pos += length;
  }

  // Ticks less than `span` apart may lie within 10 ms of each other.
  const uint64_t division = ReadBigEndian(data + 12, 2);
  const uint64_t span = kBurstMicroseconds * division / times.fastestTempo + 1;
  trackStarts.push_back(times.ticks.size());
  int64_t burst = 0;
  for (size_t t = 0; t + 1 < trackStarts.size(); ++t) {
    burst += BusiestStretch(times.ticks.data() + trackStarts[t], trackStarts[t + 1] - trackStarts[t], span);
    if (burst > kMaxMidiEventsPerBurst) return MidiFileProblem::TooDense;
  }
  return MidiFileProblem::None;
}

}  // namespace platform
