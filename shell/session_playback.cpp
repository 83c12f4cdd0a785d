/*
 * Turns recorded runs of unchanged keys into one frame's keys at a time. A successful open sets
 * the flag that seeding and holding test, so without a record they do nothing. A run index and a
 * count of its played frames mark the place in the record, which each held frame moves on by one.
 */
#include "shell/session_playback.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/window.h"
#include "shell/session_file.h"

namespace {

struct Playback {
  bool open = false;
  Session session;
  size_t run = 0;          // the run being played
  int64_t runPlayed = 0;   // frames of it played
  std::vector<uint32_t> held;
};
Playback playback;

void Hold(const std::vector<uint32_t>& keys) { HoldScriptedKeys(playback.held, keys); }

}  // namespace

bool OpenSessionPlayback(Edition& edition) {
  const char* path = std::getenv("POKOPOKO_PLAYBACK");
  if (!path || !*path) return false;
  std::string error;
  if (!ReadSessionFile(path, playback.session, error)) {
    std::fprintf(stderr, "pokopoko: cannot play back %s: %s\n", path, error.c_str());
    return false;
  }
  playback.open = true;
  edition = playback.session.edition;
  return true;
}

bool SessionPlaybackOpen() { return playback.open; }

void SeedSessionPlayback() {
  if (playback.open) std::srand(playback.session.seed);
}

void HoldPlaybackKeys() {
  if (!playback.open) return;
  const std::vector<SessionRun>& runs = playback.session.runs;
  // Loops so that runs of no frames are passed over: with runs of 2, 0 and 3 frames, the third
  // call goes straight to the third run.
  while (playback.run < runs.size() && playback.runPlayed >= runs[playback.run].frames) {
    ++playback.run;
    playback.runPlayed = 0;
  }
  if (playback.run >= runs.size()) {
    // The record has run out: the keyboard plays from here on.
    Hold({});
    platform::UseScriptedKeys(false);
    return;
  }
  platform::UseScriptedKeys(true);
  Hold(SessionKeysHeld(runs[playback.run].keys));
  ++playback.runPlayed;
}
