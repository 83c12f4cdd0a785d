// Standard MIDI file layout: "MThd" with format, track count and division,
// then per track "MTrk", its length and the events with variable-length
// delta times.
#include "smf_writer.h"

#include <algorithm>
#include <cstring>

namespace midigen {
namespace {

// Turns tracks of timed events into the bytes of a MIDI file. The SmfTrack methods append events
// with absolute ticks in whatever order the caller likes, and a note adds its note off at once.
// WriteSmf later sorts a copy of each track and turns the ticks into delta times, so nothing may
// rely on the order of the stored events.
void PutBigEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Splits the value into 7-bit groups, lowest first, then writes them highest first with the top
// bit set on all but the last. 480 gives the groups 0x60 and 3 and is written as 0x83 0x60; zero
// still gives one byte.
void PutNumber(std::vector<uint8_t>& out, uint32_t value) {
  // Five groups of 7 bits are enough for a full 32-bit value.
  uint8_t groups[5];
  int count = 0;
  do {
    groups[count++] = static_cast<uint8_t>(value & 0x7F);
    value >>= 7;
  } while (value != 0);
  while (count > 1) out.push_back(static_cast<uint8_t>(groups[--count] | 0x80));
  out.push_back(groups[0]);
}

// A three-byte note on with velocity 0 counts as a note off, as MIDI defines it. An event without
// bytes is neither.
bool IsNoteOff(const SmfEvent& event) {
  const uint8_t kind = event.bytes.empty() ? 0 : event.bytes[0] & 0xF0;
  return kind == 0x80 || (kind == 0x90 && event.bytes.size() == 3 && event.bytes[2] == 0);
}

}  // namespace

void SmfTrack::Add(uint32_t tick, std::vector<uint8_t> bytes) {
  events.push_back(SmfEvent{tick, std::move(bytes)});
}

void SmfTrack::Note(uint32_t tick, int channel, int key, int velocity, uint32_t length) {
  const auto status = static_cast<uint8_t>(channel & 0x0F);
  Add(tick, {static_cast<uint8_t>(0x90 | status), static_cast<uint8_t>(key & 0x7F),
             static_cast<uint8_t>(velocity & 0x7F)});
  Add(tick + length, {static_cast<uint8_t>(0x80 | status), static_cast<uint8_t>(key & 0x7F), 0});
}

void SmfTrack::Program(uint32_t tick, int channel, int program) {
  Add(tick, {static_cast<uint8_t>(0xC0 | (channel & 0x0F)), static_cast<uint8_t>(program & 0x7F)});
}

void SmfTrack::Control(uint32_t tick, int channel, int controller, int value) {
  Add(tick, {static_cast<uint8_t>(0xB0 | (channel & 0x0F)), static_cast<uint8_t>(controller & 0x7F),
             static_cast<uint8_t>(value & 0x7F)});
}

// The tempo is three bytes, highest first: 500000 is stored as 0x07 0xA1 0x20.
void SmfTrack::Tempo(uint32_t tick, uint32_t microsecondsPerQuarter) {
  Add(tick, {0xFF, 0x51, 0x03, static_cast<uint8_t>(microsecondsPerQuarter >> 16),
             static_cast<uint8_t>(microsecondsPerQuarter >> 8),
             static_cast<uint8_t>(microsecondsPerQuarter)});
}

void SmfTrack::Name(uint32_t tick, const char* name) {
  const size_t length = std::strlen(name) & 0x7F;
  std::vector<uint8_t> bytes{0xFF, 0x03, static_cast<uint8_t>(length)};
  bytes.insert(bytes.end(), name, name + length);
  Add(tick, std::move(bytes));
}

std::vector<uint8_t> WriteSmf(const std::vector<SmfTrack>& tracks, uint16_t ticksPerQuarter) {
  // The 6 is the byte length of the three 16-bit fields that follow.
  std::vector<uint8_t> out{'M', 'T', 'h', 'd', 0, 0, 0, 6};
  PutBigEndian(out, 1, 2);
  PutBigEndian(out, static_cast<uint32_t>(tracks.size()), 2);
  PutBigEndian(out, ticksPerQuarter, 2);
  for (const SmfTrack& track : tracks) {
    std::vector<SmfEvent> events = track.events;
    std::stable_sort(events.begin(), events.end(), [](const SmfEvent& a, const SmfEvent& b) {
      if (a.tick != b.tick) return a.tick < b.tick;
      return IsNoteOff(a) && !IsNoteOff(b);
    });
    // The chunk's length goes before its events, so they are laid out here first and measured.
    std::vector<uint8_t> body;
    uint32_t now = 0;
    for (const SmfEvent& event : events) {
      // The sort keeps this difference from going below zero: ticks 480, 480 and 960 give deltas
      // 480, 0 and 480.
      PutNumber(body, event.tick - now);
      now = event.tick;
      body.insert(body.end(), event.bytes.begin(), event.bytes.end());
    }
    PutNumber(body, 0);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    out.insert(out.end(), {'M', 'T', 'r', 'k'});
    PutBigEndian(out, static_cast<uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
  }
  return out;
}

}  // namespace midigen
