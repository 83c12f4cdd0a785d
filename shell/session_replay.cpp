/*
 * Drives a scene through a session's runs of held keys and compares the game's checksum with the
 * recorded ones on the way. Runs are cut at the check interval, so that checkpoints fall on exact
 * multiples of it. The recorded checks are walked forward once, so they have to be in frame order.
 */
#include "shell/session_replay.h"

#include <algorithm>

#include "shell/game_checksum.h"
#include "shell/scene_driver.h"

int ReplaySession(const Session& session, const std::string& dataFolder, const std::string& pictureFolder,
                  const std::function<void(const ReplayCheckpoint&)>& onCheckpoint) {
  SceneSetup setup;
  setup.dataFolder = dataFolder;
  setup.pictureFolder = pictureFolder;
  setup.seed = session.seed;
  setup.edition = session.edition;
  StartScene(setup);

  int mismatches = 0;
  size_t nextCheck = 0;
  int64_t played = 0;
  auto checkpoint = [&] {
    ReplayCheckpoint point;
    point.frame = played;
    point.checksum = ChecksumOf(session.edition)();
    // Recorded checksums for this frame (a check line and the end line may
    // both name the last frame); the last one is compared.
    while (nextCheck < session.checks.size() && session.checks[nextCheck].frame <= played) {
      if (session.checks[nextCheck].frame == played) {
        point.recorded = true;
        point.expected = session.checks[nextCheck].checksum;
      }
      ++nextCheck;
    }
    if (point.recorded && point.expected != point.checksum) ++mismatches;
    onCheckpoint(point);
  };

  for (const SessionRun& run : session.runs) {
    const std::vector<uint32_t> keys = SessionKeysHeld(run.keys);
    int64_t left = run.frames;
    while (left > 0) {
      // Frames to the next checkpoint: at an interval of 600 with 500 played, a run of 250 goes as
      // 100, a checkpoint, then 150.
      const int64_t toCheck = kSessionCheckEvery - played % kSessionCheckEvery;
      const int64_t step = std::min(left, toCheck);
      RunSceneFrames(static_cast<int>(step), keys);
      played += step;
      left -= step;
      if (played % kSessionCheckEvery == 0) checkpoint();
    }
  }
  // A session that ends on a multiple was checked in the loop; one without frames still gets a
  // checkpoint, at frame 0.
  if (played % kSessionCheckEvery != 0 || played == 0) checkpoint();
  EndScene();
  return mismatches;
}
