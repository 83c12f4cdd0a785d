#pragma once
// A recording of the adventure edition: the scene started from its title
// and every frame's keys and checksum written to the session file.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/session_file.h"

struct AdventureRecording {
  SessionWriter writer;
  bool ok = true;
};

// Starts the adventure scene with `seed` from the program folder's map and
// the session file at `path`, and lets the title stand 30 frames; false
// (with a message) when the file cannot be written.
bool StartAdventureRecording(AdventureRecording& rec, const std::string& programFolder, const std::string& path,
                             unsigned seed);
// Runs and records one frame holding `keys`.
void AdventureFrame(AdventureRecording& rec, const std::vector<uint32_t>& keys);
// A tap: one frame holding the key, one frame with none.
void AdventurePress(AdventureRecording& rec, uint32_t vk);
// Ends the session file and the scene.
void EndAdventureRecording(AdventureRecording& rec);
