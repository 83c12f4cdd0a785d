#pragma once
// The best time of a won run, kept beside the saved game as a short text
// file:
//
//   pokopoko best 1
//   frames 43210      play frames at 60 a second
#include <cstdint>
#include <string>
#include <string_view>

constexpr const char* kBestTimeFileName = "best.txt";

// The frames, or 0 when the text is not a best time of this game.
int32_t ParseBestTime(std::string_view text);
std::string FormatBestTime(int32_t frames);

// The best time kept in folder, 0 when there is none (or it is damaged, or
// the folder is "").
int32_t ReadBestTime(const std::string& folder);
// Keeps `frames` when it beats the kept time (or none is kept); true when
// it did. The file is replaced atomically, never through a link.
bool KeepBestTime(const std::string& folder, int32_t frames);
