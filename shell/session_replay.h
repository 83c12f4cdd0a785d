#pragma once
// Plays a recorded session again through the scene driver: the same seed,
// the same keys in every frame, from the given data and picture folders.
#include <cstdint>
#include <functional>
#include <string>

#include "shell/session_file.h"

struct ReplayCheckpoint {
  int64_t frame = 0;      // frames played
  uint64_t checksum = 0;  // GameRecordsChecksum after that frame
  bool recorded = false;  // the session holds a checksum for this frame
  uint64_t expected = 0;  // that checksum, when recorded
};

// Runs every frame of the session. After every 600th frame and after the
// last one, calls onCheckpoint; a recorded checksum for the same frame comes
// with it. Returns the number of checkpoints whose checksum differs from the
// recorded one (0: the replay matched the recording throughout).
int ReplaySession(const Session& session, const std::string& dataFolder, const std::string& pictureFolder,
                  const std::function<void(const ReplayCheckpoint&)>& onCheckpoint);
