#pragma once
// Writing standard MIDI files: tracks of timed events, laid out as a
// format 1 file with one track chunk per track.
#include <cstdint>
#include <vector>

namespace midigen {

struct SmfEvent {
  uint32_t tick = 0;           // from the start of the song
  std::vector<uint8_t> bytes;  // status byte and data, or FF type length data
};

struct SmfTrack {
  std::vector<SmfEvent> events;

  void Add(uint32_t tick, std::vector<uint8_t> bytes);
  // A note on at `tick` and its note off `length` ticks later.
  void Note(uint32_t tick, int channel, int key, int velocity, uint32_t length);
  void Program(uint32_t tick, int channel, int program);
  void Control(uint32_t tick, int channel, int controller, int value);
  void Tempo(uint32_t tick, uint32_t microsecondsPerQuarter);
  void Name(uint32_t tick, const char* name);
};

// The file: header, then each track with its events in time order (events
// at the same tick keep the order they were added in, except that note
// offs go before note ons so a repeated note is not cut) and an end of
// track after the last one.
std::vector<uint8_t> WriteSmf(const std::vector<SmfTrack>& tracks, uint16_t ticksPerQuarter);

}  // namespace midigen
