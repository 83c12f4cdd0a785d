#pragma once
// The library's General MIDI test song: eight bars at 120 beats a minute
// (16 seconds, and the last notes' release) for piano, bass, strings, choir,
// lead, brass and drums, with about a hundred notes sounding at its fullest.
#include <cstdint>
#include <vector>

namespace midigen {

constexpr uint16_t kTestSongTicksPerQuarter = 480;
constexpr uint32_t kTestSongQuarterMicroseconds = 500000;
constexpr int kTestSongBars = 8;

std::vector<uint8_t> ComposeTestSong();

}  // namespace midigen
