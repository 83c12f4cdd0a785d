/*
 * Drives the adventure scene one frame at a time and records it. The title's wait and the taps all
 * go through AdventureFrame, so each frame run here also reaches the session writer.
 */
#include "adventure_recording.h"

#include <cstdio>

#include "shell/adventure/adventure_checksum.h"
#include "shell/scene_driver.h"

bool StartAdventureRecording(AdventureRecording& rec, const std::string& programFolder, const std::string& path,
                             unsigned seed) {
  SceneSetup setup;
  setup.dataFolder = programFolder;
  setup.pictureFolder = programFolder;
  setup.seed = seed;
  setup.edition = Edition::Adventure;
  StartScene(setup);
  if (!StartSessionFile(rec.writer, path, seed, Edition::Adventure)) {
    std::fprintf(stderr, "sessiongen: cannot write %s\n", path.c_str());
    // The scene is still running here, so the caller must call EndAdventureRecording after a
    // failure too.
    return false;
  }
  for (int i = 0; i < 30; ++i) AdventureFrame(rec, {});  // the title stands a moment
  return true;
}

void AdventureFrame(AdventureRecording& rec, const std::vector<uint32_t>& keys) {
  RunSceneFrames(1, keys);
  AddSessionFrame(rec.writer, SessionKeyBits(keys), AdventureRecordsChecksum);
}

void AdventurePress(AdventureRecording& rec, uint32_t vk) {
  AdventureFrame(rec, {vk});
  // The empty frame makes two taps in a row two presses rather than one long hold.
  AdventureFrame(rec, {});
}

void EndAdventureRecording(AdventureRecording& rec) {
  EndSessionFile(rec.writer, AdventureRecordsChecksum());
  EndScene();
}
